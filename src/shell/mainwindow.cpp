// The main window, the hub of a session: from it the learner opens a task (practice
// or test, and the database editor for a maintainer) and the how-to and about
// windows, switches the working language, gives the sentences a new order, and
// ends the program.

#include "shell/mainwindow.h"

#include "data/paths.h"
#include "data/recordsource.h"
#include "data/reshuffle.h"
#include "data/runvalues.h"
#include "data/texttable.h"
#include "shell/accessibility.h"
#include "shell/accesskeys.h"
#include "shell/appearance.h"
#include "shell/clicklabel.h"
#include "shell/dialogs.h"
#include "shell/focus.h"
#include "shell/geometry.h"
#include "shell/menus.h"
#include "shell/taskwindow.h"
#include "shell/workinglanguage.h"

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
    // Override cursors form a stack, so this push needs exactly one matching restore. The
    // destructor gives it on every way out of the scope, an exception included.
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    // A copy would restore a second time and take away a cursor it had not set.
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// The options share a column and a size and differ only in their top. They stand 900 twips apart
// and are 495 high, which leaves 405 between them.
QRadioButton* optionButton(QFrame* frame, const char* name, int top)
{
    return designOptionButton(frame, name, twipsRect(480, top, 2880, 495));
}

// A focused button takes Enter itself; elsewhere Enter means OK.
constexpr LocalizedText taskFrameName {u"Tasks", u"Feladatok", u"Tareas", u"Tâches"};

// The two buttons line up with the edges of the task frame: OK starts at its left edge, 742, and
// EXIT ends at 2782 + 1575 = 4357, which is the frame's right edge, 742 + 3615.
QPushButton* commandButton(QWidget* parent, const char* name, int left)
{
    return designButton(parent, name, twipsRect(left, 4050, 1575, 555));
}

} // namespace

// Members are initialised in the order the class declares them, whatever the order here. The task
// frame must therefore be declared before the options built in it, the help menu before the
// language menu and the entries added to it, and the language menu before its items.
MainWindow::MainWindow()
    : Window(designName)
    , m_taskFrame(new GroupingFrame(clientArea()))
    , m_tasksCaption(new QLabel(m_taskFrame))
    , m_practiceOption(optionButton(m_taskFrame, "practice", 1140))
    , m_testOption(optionButton(m_taskFrame, "test", 2040))
    , m_databaseOption(optionButton(m_taskFrame, "database", 2940))
    , m_okButton(commandButton(clientArea(), "ok", 742))
    , m_exitButton(commandButton(clientArea(), "Exi", 2782))
    , m_reorderLabel(new ClickLabel(clientArea()))
    , m_helpMenu(menuBar()->addMenu(QString()))
    , m_languageMenu(m_helpMenu->addMenu(QString()))
    , m_languageItems {m_languageMenu->addAction("&English"), m_languageMenu->addAction("&Magyar"),
          m_languageMenu->addAction(QString::fromUtf16(u"&Français")),
          m_languageMenu->addAction(QString::fromUtf16(u"E&spańol"))}
    , m_howToItem(m_helpMenu->addAction(QString()))
    , m_aboutItem(m_helpMenu->addAction(QString()))
    , m_progressItem(menuBar()->addAction(QString()))
    , m_questions(new RecordSource("test1", this))
{
    setWindowTitle("ZELVANO HUNGARIAN");
    setFont(designFont("MS Sans Serif", 13.5, true));
    setBackground(bgrColor(0x00808080));

    m_taskFrame->setObjectName("Frame3D1");
    m_taskFrame->setGeometry(twipsRect(742, 120, 3615, 3750));
    paintRaisedPanel(m_taskFrame);

    m_tasksCaption->setObjectName("activities");
    m_tasksCaption->move(twips(240), twips(240));
    paintLabel(m_tasksCaption, bgrColor(0x00C0C0C0), Qt::black, false);
    // Only a maintainer's program offers the database editor.
    m_databaseOption->setVisible(maintainerMode);

    m_okButton->setDefault(true);

    m_reorderLabel->setObjectName("change");
    m_reorderLabel->setActsAsLink(true);
    // Only the width of 4620 lasts. The height is a start that setReorderCaption replaces with
    // what the wrapped caption needs, which relies on word wrap being on by then.
    m_reorderLabel->setGeometry(twipsRect(240, 4800, 4620, 600));
    m_reorderLabel->setFont(designFont("MS Sans Serif", 9.75, true));
    m_reorderLabel->setAlignment(Qt::AlignCenter);
    m_reorderLabel->setWordWrap(true);
    // The text keeps clear of the border.
    m_reorderLabel->setMargin(twips(45));
    paintLabel(m_reorderLabel, bgrColor(0x00404040), Qt::white, true);
    // It acts, so Tab reaches it, after EXIT, and Enter or Space clicks it.
    m_reorderLabel->setFocusPolicy(Qt::StrongFocus);

    m_helpMenu->setObjectName("mnuhelp");
    m_languageMenu->setObjectName("mnuworklang");
    for (size_t i = 0; i < m_languageItems.size(); ++i) {
        // The index in the name is the one chooseWorkingLanguage receives: 0 is English, 1 is
        // Magyar.
        m_languageItems[i]->setObjectName(QStringLiteral("worklang(%1)").arg(i));
        m_languageItems[i]->setCheckable(true);
        m_languageItems[i]->setEnabled(i < 2);
    }
    m_howToItem->setObjectName("mnuhow");
    m_aboutItem->setObjectName("mnuabout");
    m_progressItem->setObjectName("mnuprogress");
    m_questions->setObjectName("Data1");
    // At 96 dots to the inch this is 340 by 390 pixels. The reorder label starts at 4800 twips, so
    // 1050 twips, or 70 pixels, are left below that point for its caption to wrap into.
    setClientSize(twipsSize(5100, 5850));

    connect(m_okButton, &QPushButton::clicked, this, &MainWindow::openTask);
    connect(m_exitButton, &QPushButton::clicked, this, &MainWindow::exitProgram);
    // Each lambda captures its index by value, since the loop variable is gone when an item is
    // triggered.
    for (size_t i = 0; i < m_languageItems.size(); ++i)
        connect(m_languageItems[i], &QAction::triggered, this, [this, i] { chooseWorkingLanguage(int(i)); });
    connect(m_howToItem, &QAction::triggered, this, &MainWindow::showHowTo);
    connect(m_aboutItem, &QAction::triggered, this, &MainWindow::showAbout);
    connect(m_progressItem, &QAction::triggered, this, [this] { emit moveRequested(Move::ToProgress); });
    connect(m_reorderLabel, &ClickLabel::clicked, this, &MainWindow::changeOrder);
}

void MainWindow::load()
{
    centerOnScreen(this);
    makeTopmost(this);
    m_practiceOption->setChecked(true);
    localizeMainWindow();
    // Turns the language base into a menu index; a base other than the Hungarian one ticks
    // English.
    checkWorkingLanguage(langBase == hungarianBase ? 1 : 0);
    unsetCursor();
    // Sent only once this window has its texts and its language tick.
    emit moveRequested(Move::CloseLanguageWindow);
    dbPath = dataFilePlace().fileInUse;
    m_questions->setDatabaseName(dbPath);
}

// Runs at load and again at each choice of language, so a caption that depends on the language has
// to be set here to follow a switch. The language items are left out, as each keeps its name in
// its own language. The reorder label goes back to text 74 even if a reshuffle had changed it to
// 75.
void MainWindow::localizeMainWindow()
{
    showWithoutAccessKeys(m_tasksCaption, uiText(60));
    // Measured after the text is set, so the label fits the new language.
    sizeToText(m_tasksCaption);
    m_taskFrame->setAccessibleName(localized(taskFrameName));
    m_practiceOption->setText(uiText(31));
    m_testOption->setText(uiText(32));
    m_databaseOption->setText(uiText(33));
    setReorderCaption(uiText(74));
    m_okButton->setText(uiText(0));
    m_exitButton->setText(uiText(1));
    m_helpMenu->setTitle(uiText(25));
    m_languageMenu->setTitle(uiText(28));
    m_howToItem->setText(uiText(29));
    m_aboutItem->setText(uiText(30));
    m_progressItem->setText(progressEntryCaption());
}

void MainWindow::checkWorkingLanguage(int index)
{
    // A checkable action flips its own tick when triggered, so picking the language already in
    // force would clear its tick if it were not set again here.
    tickOnly(m_languageItems, std::size_t(index));
}

void MainWindow::setReorderCaption(const QString& caption)
{
    showWithoutAccessKeys(m_reorderLabel, caption);
    sizeToText(m_reorderLabel);
}

// Makes the checked option into a move request. The database option is hidden outside maintainer
// mode and cannot be clicked there.
void MainWindow::openTask()
{
    // The options are exclusive and the practice option is selected at load.
    if (m_testOption->isChecked())
        emit moveRequested(Move::ToTest);
    else if (m_databaseOption->isChecked())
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
    setWorkingLanguage(index == 1 ? hungarianBase : englishBase);
    checkWorkingLanguage(index);
    // Needs the new working language in place, because the captions are looked up again here.
    localizeMainWindow();
    // Comes last, since the relabelling has just replaced the menu captions.
    giveMenusTheirAccessKeys(this);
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
    // The lambda is called on the spot to bound the life of the hourglass: it is gone before a
    // message below can open, and the outcome can still be const.
    const ReshuffleOutcome outcome = [this] {
        WaitCursor wait;
        return reshuffleOrder(*m_questions);
    }();
    if (outcome.result == ReshuffleResult::Changed) {
        // Success is told in the label itself, without a dialog.
        setReorderCaption(uiText(75));
        return;
    }
    // These two outcomes concern the number of sentences and get the milder icon; any other
    // failure is shown as critical.
    const bool nothingToDo = outcome.result == ReshuffleResult::NoSentences
        || outcome.result == ReshuffleResult::TooManySentences;
    dialogs().message(this, reshuffleFailureText(outcome), windowTitle(),
        nothingToDo ? MessageIcon::Exclamation : MessageIcon::Critical);
}

} // namespace zv
