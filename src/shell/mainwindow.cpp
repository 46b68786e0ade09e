#include "shell/mainwindow.h"

#include "data/paths.h"
#include "data/recordsource.h"
#include "data/reshuffle.h"
#include "data/runvalues.h"
#include "data/texttable.h"
#include "shell/appearance.h"
#include "shell/clicklabel.h"
#include "shell/dialogs.h"
#include "shell/focus.h"
#include "shell/geometry.h"
#include "shell/menus.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

namespace zv {

namespace {

// The hourglass over every window while the reshuffle runs.
class WaitCursor {
public:
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

QRadioButton* optionButton(QFrame* frame, const char* name, int top)
{
    auto* button = new QRadioButton(frame);
    button->setObjectName(name);
    button->setGeometry(twipsRect(480, top, 2880, 495));
    return button;
}

// A focused button takes Enter itself; elsewhere Enter means OK.
QPushButton* commandButton(QWidget* parent, const char* name, int left)
{
    return designButton(parent, name, twipsRect(left, 4050, 1575, 555));
}

} // namespace

MainWindow::MainWindow()
    : Window(designName)
    , Frame3D1(new QFrame(clientArea()))
    , activities(new QLabel(Frame3D1))
    , practice(optionButton(Frame3D1, "practice", 1140))
    , test(optionButton(Frame3D1, "test", 2040))
    , database(optionButton(Frame3D1, "database", 2940))
    , ok(commandButton(clientArea(), "ok", 742))
    , Exi(commandButton(clientArea(), "Exi", 2782))
    , change(new ClickLabel(clientArea()))
    , mnuhelp(menuBar()->addMenu(QString()))
    , mnuworklang(mnuhelp->addMenu(QString()))
    , worklang {mnuworklang->addAction("&English"), mnuworklang->addAction("&Magyar"),
          mnuworklang->addAction(QString::fromUtf16(u"&Français")),
          mnuworklang->addAction(QString::fromUtf16(u"E&spańol"))}
    , mnuhow(mnuhelp->addAction(QString()))
    , mnuabout(mnuhelp->addAction(QString()))
    , Data1(new RecordSource("test1", this))
{
    setWindowTitle("ZELVANO HUNGARIAN");
    setFont(designFont("MS Sans Serif", 13.5, true));
    setBackground(bgrColor(0x00808080));

    Frame3D1->setObjectName("Frame3D1");
    Frame3D1->setGeometry(twipsRect(742, 120, 3615, 3750));
    paintRaisedPanel(Frame3D1);

    activities->setObjectName("activities");
    activities->move(twips(240), twips(240));
    paintLabel(activities, bgrColor(0x00C0C0C0), Qt::black, false);
    // Only a maintainer's program offers the database editor.
    database->setVisible(maintainerMode);

    ok->setDefault(true);

    change->setObjectName("change");
    change->setGeometry(twipsRect(240, 4800, 4620, 600));
    change->setFont(designFont("MS Sans Serif", 9.75, true));
    change->setAlignment(Qt::AlignCenter);
    change->setWordWrap(true);
    // The text keeps clear of the border.
    change->setMargin(twips(45));
    paintLabel(change, bgrColor(0x00404040), Qt::white, true);

    mnuhelp->setObjectName("mnuhelp");
    mnuworklang->setObjectName("mnuworklang");
    for (size_t i = 0; i < worklang.size(); ++i) {
        worklang[i]->setObjectName(QStringLiteral("worklang(%1)").arg(i));
        worklang[i]->setCheckable(true);
        worklang[i]->setEnabled(i < 2);
    }
    mnuhow->setObjectName("mnuhow");
    mnuabout->setObjectName("mnuabout");
    Data1->setObjectName("Data1");
    setClientSize(twipsSize(5100, 5850));

    connect(ok, &QPushButton::clicked, this, &MainWindow::openTask);
    connect(Exi, &QPushButton::clicked, this, &MainWindow::exitProgram);
    for (size_t i = 0; i < worklang.size(); ++i)
        connect(worklang[i], &QAction::triggered, this, [this, i] { chooseWorkingLanguage(int(i)); });
    connect(mnuhow, &QAction::triggered, this, &MainWindow::showHowTo);
    connect(mnuabout, &QAction::triggered, this, &MainWindow::showAbout);
    connect(change, &ClickLabel::clicked, this, &MainWindow::changeOrder);
}

void MainWindow::load()
{
    centerOnScreen(this);
    makeTopmost(this);
    practice->setChecked(true);
    localizeMainWindow();
    checkWorkingLanguage(langBase == hungarianBase ? 1 : 0);
    unsetCursor();
    emit moveRequested(Move::CloseLanguageWindow);
    dbPath = dataFilePlace().fileInUse;
    Data1->setDatabaseName(dbPath);
}

void MainWindow::localizeMainWindow()
{
    setAccessKeyCaption(activities, uiText(60));
    sizeToText(activities);
    practice->setText(uiText(31));
    test->setText(uiText(32));
    database->setText(uiText(33));
    setChangeCaption(uiText(74));
    ok->setText(uiText(0));
    Exi->setText(uiText(1));
    mnuhelp->setTitle(uiText(25));
    mnuworklang->setTitle(uiText(28));
    mnuhow->setText(uiText(29));
    mnuabout->setText(uiText(30));
}

void MainWindow::checkWorkingLanguage(int index)
{
    tickOnly(worklang, std::size_t(index));
}

void MainWindow::setChangeCaption(const QString& caption)
{
    setAccessKeyCaption(change, caption);
    sizeToText(change);
}

void MainWindow::openTask()
{
    // The options are exclusive and the practice option is selected at load.
    if (test->isChecked())
        emit moveRequested(Move::ToTest);
    else if (database->isChecked())
        emit moveRequested(Move::ToEditor);
    else
        emit moveRequested(Move::ToPractice);
}

void MainWindow::exitProgram()
{
    emit moveRequested(Move::ExitProgram);
}

void MainWindow::chooseWorkingLanguage(int index)
{
    // Only English and Magyar are enabled; the other two items never arrive.
    langBase = index == 1 ? hungarianBase : englishBase;
    checkWorkingLanguage(index);
    localizeMainWindow();
}

void MainWindow::showHowTo()
{
    emit moveRequested(Move::ShowHowTo);
}

void MainWindow::showAbout()
{
    emit moveRequested(Move::ShowAbout);
}

void MainWindow::changeOrder()
{
    const ReshuffleOutcome outcome = [this] {
        WaitCursor wait;
        return reshuffleOrder(*Data1);
    }();
    if (outcome.result == ReshuffleResult::Changed) {
        // The same English text in every working language.
        setChangeCaption("The order of the sentences has been changed.");
        return;
    }
    const bool nothingToDo = outcome.result == ReshuffleResult::NoSentences
        || outcome.result == ReshuffleResult::TooManySentences;
    dialogs().message(this, reshuffleFailureText(outcome), windowTitle(),
        nothingToDo ? MessageIcon::Exclamation : MessageIcon::Critical);
}

} // namespace zv
