#include "practice/practicewindow.h"

#include "data/runvalues.h"
#include "data/texttable.h"
#include "shell/clicklabel.h"
#include "shell/dialogs.h"
#include "shell/look.h"

#include <QAction>
#include <QButtonGroup>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

namespace zv {

namespace {

const QColor background(0, 192, 192);
const QColor teal(0, 128, 128);
const QColor darkTeal(0, 64, 64);
const QColor grey(192, 192, 192);

// Display labels start hidden: Start and the menu choices show them.
template<class Label = QLabel>
Label* newLabel(QWidget* parent, const char* name, const QRect& place, const QString& text = {})
{
    auto* label = new Label(parent);
    label->setText(text);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setTextFormat(Qt::PlainText);
    label->hide();
    return label;
}

QLabel* letterLabel(QWidget* parent, const char* name, const QRect& place, const QString& letter)
{
    QLabel* label = newLabel(parent, name, place, letter);
    paintLabel(label, teal, Qt::white, true);
    label->setFont(designFont("MS Sans Serif", 12, true));
    return label;
}

QLabel* textLabel(QWidget* parent, const char* name, const QRect& place)
{
    QLabel* label = newLabel(parent, name, place);
    paintLabel(label, Qt::white, Qt::black, true);
    label->setWordWrap(true);
    label->setFont(designFont("Times New Roman", 12, true));
    return label;
}

QLabel* valueLabel(QWidget* parent, const char* name, const QRect& place, const QColor& colour, qreal points)
{
    QLabel* label = newLabel(parent, name, place);
    paintLabel(label, colour, Qt::white, true);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(designFont("MS Sans Serif", points, true));
    return label;
}

QMenu* newMenu(QWidget* parent, const char* name)
{
    auto* menu = new QMenu(parent);
    menu->setObjectName(name);
    return menu;
}

QAction* newItem(QMenu* menu, const QString& name, const QString& caption = {})
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    return action;
}

// An item of a menu control array, "name(index)". Only the program sets its check
// mark: Qt's own toggle when the item is chosen is undone at once.
QAction* newArrayItem(QMenu* menu, const char* name, int index)
{
    QAction* action = newItem(menu, QStringLiteral("%1(%2)").arg(QString::fromUtf8(name)).arg(index));
    action->setCheckable(true);
    QObject::connect(
        action, &QAction::triggered, action, [action](bool checked) { action->setChecked(!checked); });
    return action;
}

template<size_t N> void fillArray(std::array<QAction*, N>& items, QMenu* menu, const char* name)
{
    for (size_t i = 0; i < N; ++i)
        items[i] = newArrayItem(menu, name, int(i));
}

} // namespace

PracticeWindow::PracticeWindow()
    : Window(designName)
{
    setBackground(background);
    setFont(designFont("MS Sans Serif", 8.25));
    buildButtons();
    buildAnswerFrame();
    buildSentenceLabels();
    buildStatusLabels();
    buildMenus();
    setClientSize(twipsSize(9630, 6015));
    setKeyPreview(true);
    connectControls();
}

void PracticeWindow::buildButtons()
{
    QWidget* client = clientArea();
    Command3 = designButton(client, "Command3", twipsRect(3720, 1200, 2055, 1095));
    Command3->setFont(designFont("MS Sans Serif", 13.5, true));
    Command1 = designButton(client, "Command1", twipsRect(960, 3840, 2055, 375));
    Command2 = designButton(client, "Command2", twipsRect(3960, 2640, 1575, 495));
    Command10 = designButton(client, "Command10", twipsRect(3960, 2760, 1575, 495));
    Command5 = designButton(client, "Command5", twipsRect(2040, 5520, 1455, 375));
    Command7 = designButton(client, "Command7", twipsRect(3480, 5520, 1455, 375));
    Command8 = designButton(client, "Command8", twipsRect(4920, 5520, 1455, 375));
    Command9 = designButton(client, "Command9", twipsRect(6360, 5520, 1455, 375));
    Command6 = designButton(client, "Command6", twipsRect(8160, 5400, 1335, 495));
    for (QPushButton* hidden : {Command1, Command2, Command10, Command5, Command7, Command8, Command9})
        hidden->hide();
}

void PracticeWindow::buildAnswerFrame()
{
    Frame3D1 = new QFrame(clientArea());
    Frame3D1->setObjectName("Frame3D1");
    Frame3D1->setGeometry(twipsRect(3480, 3360, 2415, 1350));
    paintRaisedPanel(Frame3D1);
    Frame3D1->hide();

    answerGroup = new QButtonGroup(this);
    const auto option = [this](const char* name, int left, int top) {
        auto* button = new QRadioButton(Frame3D1);
        button->setObjectName(name);
        button->setGeometry(twipsRect(left, top, 375, 375));
        answerGroup->addButton(button);
        return button;
    };
    answerOptions = {option("Option3D2", 600, 240), option("Option3D3", 600, 720),
        option("Option3D4", 1920, 240), option("Option3D5", 1920, 720)};
    Option3D1 = option("Option3D1", 1080, 720);
    Option3D1->hide();

    const auto letter = [this](const char* name, int left, int top, const char* text) {
        auto* label = new QLabel(QString::fromLatin1(text), Frame3D1);
        label->setObjectName(name);
        label->setGeometry(twipsRect(left, top, 360, 375));
        label->setFont(designFont("MS Sans Serif", 13.5, true));
        paintLabel(label, grey, Qt::black, false);
        return label;
    };
    Label5 = letter("Label5", 240, 240, "A");
    Label6 = letter("Label6", 240, 720, "B");
    Label7 = letter("Label7", 1560, 240, "C");
    Label8 = letter("Label8", 1560, 720, "D");
}

void PracticeWindow::buildSentenceLabels()
{
    QWidget* client = clientArea();
    Label22 = valueLabel(client, "Label22", twipsRect(120, 600, 615, 375), teal, 13.5);
    Label11 = newLabel(client, "Label11", twipsRect(720, 600, 135, 375), ".");
    Label11->setFont(designFont("MS Sans Serif", 13.5, true));
    Label13 = textLabel(client, "Label13", twipsRect(840, 600, 8535, 735));

    Label1 = letterLabel(client, "Label1", twipsRect(120, 1680, 375, 375), "A");
    Label14 = textLabel(client, "Label14", twipsRect(600, 1680, 4095, 375));
    Label2 = letterLabel(client, "Label2", twipsRect(120, 2160, 375, 375), "B");
    Label12 = textLabel(client, "Label12", twipsRect(600, 2160, 4095, 375));
    Label3 = letterLabel(client, "Label3", twipsRect(4800, 1680, 375, 375), "C");
    Label15 = textLabel(client, "Label15", twipsRect(5280, 1680, 4215, 375));
    Label4 = letterLabel(client, "Label4", twipsRect(4800, 2160, 375, 375), "D");
    Label16 = textLabel(client, "Label16", twipsRect(5280, 2160, 4215, 375));

    Label19 = newLabel(client, "Label19", twipsRect(1200, 3240, 1575, 375));
    paintLabel(Label19, QColor(0, 255, 0), Qt::black, true);
    Label20 = newLabel(client, "Label20", twipsRect(1200, 3240, 1575, 375));
    paintLabel(Label20, QColor(255, 0, 0), Qt::black, true);
    Label18 = valueLabel(client, "Label18", twipsRect(1800, 4320, 495, 375), teal, 13.5);
    Label17 = textLabel(client, "Label17", twipsRect(120, 4800, 4695, 375));
    paintLabel(Label17, QColor(255, 255, 192), Qt::black, true);
    Label17->setWordWrap(false);
    Label17->setAlignment(Qt::AlignCenter);
    Label9 = newLabel(client, "Label9", twipsRect(6000, 4080, 375, 255));
    Label10 = newLabel(client, "Label10", twipsRect(6000, 3240, 375, 255));
}

void PracticeWindow::buildStatusLabels()
{
    QWidget* client = clientArea();
    Label24 = newLabel<ClickLabel>(client, "Label24", twipsRect(6120, 3720, 3375, 855));
    paintLabel(Label24, teal, Qt::white, true);
    Label24->setAlignment(Qt::AlignCenter);
    Label24->setWordWrap(true);
    Label25 = newLabel(client, "Label25", twipsRect(8760, 4680, 120, 375));
    paintLabel(Label25, darkTeal, Qt::white, true);
    Label25->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label26 = newLabel(client, "Label26", twipsRect(8880, 4680, 615, 375));
    paintLabel(Label26, darkTeal, Qt::white, true);
    Label26->setFont(designFont("MS Sans Serif", 13.5, true));

    Label23 = newLabel(client, "Label23", twipsRect(120, 5520, 1815, 375));
    Label23->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label28 = newLabel<ClickLabel>(client, "Label28", twipsRect(120, 120, 855, 255));
    paintLabel(Label28, background, Qt::black, false);
    Label27 = valueLabel(client, "Label27", twipsRect(960, 120, 495, 375), teal, 12);
    Label29 = newLabel(client, "Label29", twipsRect(1560, 120, 855, 255));
    Label21 = newLabel(client, "Label21", twipsRect(2400, 120, 5055, 375));
    paintLabel(Label21, teal, Qt::white, true);
    Label21->setAlignment(Qt::AlignCenter);
    Label30 = valueLabel(client, "Label30", twipsRect(7560, 120, 855, 375), QColor(128, 64, 64), 12);
    Label32 = newLabel(client, "Label32", twipsRect(8400, 120, 255, 375), "/");
    Label32->setAlignment(Qt::AlignCenter);
    Label32->setFont(designFont("MS Sans Serif", 13.5, true));
    Label31 = valueLabel(client, "Label31", twipsRect(8640, 120, 855, 375), QColor(64, 0, 0), 12);
}

void PracticeWindow::buildMenus()
{
    mnuTasks = newMenu(this, "mnuTasks");
    mnuZelvano = newItem(mnuTasks, "mnuZelvano", "&Zelvano");
    mnuDatabase = newItem(mnuTasks, "mnuDatabase");
    mnuPractice = newItem(mnuTasks, "mnuPractice");
    mnuTest = newItem(mnuTasks, "mnuTest");
    mnuDatabase->setEnabled(false);
    mnuPractice->setEnabled(false);

    mnuSettings = newMenu(this, "mnuSettings");
    mnuParameters = newMenu(mnuSettings, "mnuParameters");
    mnuNumber = newMenu(mnuParameters, "mnuNumber");
    fillArray(mnuNumeroItem, mnuNumber, "mnuNúmeroItem");
    mnuDelay = newMenu(mnuParameters, "mnuDelay");
    fillArray(mnuTiempoItem, mnuDelay, "mnuTiempoItem");
    mnuLevel = newMenu(mnuSettings, "mnuLevel");
    fillArray(mnuNivelItem, mnuLevel, "mnuNivelItem");
    mnuTopic = newMenu(mnuSettings, "mnuTopic");
    fillArray(mnuTopicItem, mnuTopic, "mnuTopicItem");
    mnustart = newMenu(mnuSettings, "mnustart");
    fillArray(beg, mnustart, "beg");

    const char* const numbers[] = {"20", "30", "40", "50"};
    for (size_t i = 0; i < mnuNumeroItem.size(); ++i)
        mnuNumeroItem[i]->setText(numbers[i]);
    const char* const delays[] = {"&10sec", "&20sec", "&30sec"};
    for (size_t i = 0; i < mnuTiempoItem.size(); ++i)
        mnuTiempoItem[i]->setText(delays[i]);
    for (size_t i = 0; i < levelChoices.size(); ++i)
        mnuNivelItem[i]->setText(levelChoices[i].caption);
    for (size_t i = 0; i < beg.size(); ++i)
        beg[i]->setText(startingPointCaptions[i]);
    for (QAction* ticked : {mnuNumeroItem[0], mnuTiempoItem[0], mnuNivelItem[0], mnuTopicItem[0], beg[0]})
        ticked->setChecked(true);

    mnuSettings->addMenu(mnuParameters);
    mnuParameters->addMenu(mnuNumber);
    mnuParameters->addMenu(mnuDelay);
    mnuSettings->addMenu(mnuLevel);
    mnuSettings->addMenu(mnuTopic);
    mnuSettings->addMenu(mnustart);
    // The run's number of sentences and delay belong to the test window.
    mnuParameters->menuAction()->setEnabled(false);
    menuBar()->addMenu(mnuTasks);
    menuBar()->addMenu(mnuSettings);
}

void PracticeWindow::connectControls()
{
    connect(Command6, &QPushButton::clicked, this, &PracticeWindow::returnToMainWindow);
    connect(mnuZelvano, &QAction::triggered, this, &PracticeWindow::returnToMainWindow);
    connect(mnuTest, &QAction::triggered, this, &PracticeWindow::switchToTest);
    connect(mnuDatabase, &QAction::triggered, this, &PracticeWindow::switchToDatabase);

    connect(Command3, &QPushButton::clicked, this, &PracticeWindow::start);
    connect(Command1, &QPushButton::clicked, this, &PracticeWindow::showSolution);
    connect(Command2, &QPushButton::clicked, this, &PracticeWindow::nextInOrder);
    connect(Command10, &QPushButton::clicked, this, &PracticeWindow::drawRandomSentence);
    connect(Command5, &QPushButton::clicked, this, &PracticeWindow::moveToFirst);
    connect(Command7, &QPushButton::clicked, this, &PracticeWindow::moveToPrevious);
    connect(Command8, &QPushButton::clicked, this, &PracticeWindow::moveToNext);
    connect(Command9, &QPushButton::clicked, this, &PracticeWindow::moveToLast);
    for (int i = 0; i < int(answerOptions.size()); ++i)
        connect(answerOptions[i], &QRadioButton::clicked, this, [this, i] { chooseAnswer(i); });
    connect(Label24, &ClickLabel::clicked, this, &PracticeWindow::showRecordNumber);
    connect(Label28, &ClickLabel::clicked, this, &PracticeWindow::selectSpecial);

    for (int i = 0; i < int(mnuNivelItem.size()); ++i)
        connect(mnuNivelItem[i], &QAction::triggered, this, [this, i] { chooseLevel(i); });
    for (int i = 0; i < int(mnuTopicItem.size()); ++i)
        connect(mnuTopicItem[i], &QAction::triggered, this, [this, i] { chooseTopic(i); });
    for (int i = 0; i < int(beg.size()); ++i)
        connect(beg[i], &QAction::triggered, this, [this, i] { chooseStartingPoint(i); });
}

void PracticeWindow::load()
{
    centerOnScreen(this);
    makeTopmost(this);
    localizePracticeWindow();
    try {
        m_practiceDb = Database::open(dbPath);
        m_practiceSet = orderedSelection(*m_practiceDb, allLevelsFilter);
        m_practiceSet->moveFirst();
    } catch (const StoreError& error) {
        // An empty selection is not reported: Start shows empty labels, and a level or topic
        // choice tells the learner that it has no sentences.
        reportUnreadableFile(error);
    }
}

void PracticeWindow::localizePracticeWindow()
{
    const std::pair<QPushButton*, int> buttons[] = {{Command1, 6}, {Command2, 5}, {Command10, 5},
        {Command3, 2}, {Command5, 7}, {Command6, 4}, {Command7, 8}, {Command8, 9}, {Command9, 10}};
    for (const auto& [button, offset] : buttons)
        button->setText(uiText(offset));
    const std::pair<QMenu*, int> menus[] = {{mnuTasks, 26}, {mnuSettings, 27}, {mnuParameters, 34},
        {mnuNumber, 35}, {mnuDelay, 36}, {mnuLevel, 37}, {mnustart, 38}, {mnuTopic, 41}};
    for (const auto& [menu, offset] : menus)
        menu->setTitle(uiText(offset));
    mnuPractice->setText(uiText(31));
    mnuTest->setText(uiText(32));
    mnuDatabase->setText(uiText(33));
    for (int i = 0; i < topicCount; ++i)
        mnuTopicItem[i]->setText(uiText(topicCatalogue()[i].captionOffset));
    Label28->setText(uiText(61));
    Label29->setText(uiText(62));
    Label23->setText(uiText(68));
    Label24->setText(uiText(76));

    switch (langBase) {
    case englishBase:
        m_windowTitle = "Practice";
        break;
    case hungarianBase:
        m_windowTitle = QStringLiteral("Gyakorlás");
        break;
    case spanishBase:
        m_windowTitle = "Ejercicio";
        break;
    case frenchBase:
        m_windowTitle = "Exercice";
        break;
    }
    setWindowTitle(taskWindowCaption(m_windowTitle));
}

void PracticeWindow::returnToMainWindow()
{
    windowRegistry().show(windows::mainform);
    windowRegistry().unload(objectName());
}

void PracticeWindow::switchToTest()
{
    windowRegistry().hide(windows::hibatst);
    windowRegistry().show(windows::sptest);
    windowRegistry().unload(objectName());
}

void PracticeWindow::switchToDatabase()
{
    windowRegistry().show(windows::form1);
    windowRegistry().unload(objectName());
}

void PracticeWindow::keyPressEvent(QKeyEvent* event)
{
    // A key no control took: Enter then means the default button, once Start has made Next one.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (enter && plain && Command2->isDefault() && Command2->isVisible()) {
        Command2->click();
        return;
    }
    Window::keyPressEvent(event);
}

bool PracticeWindow::reportUnreadableFile(const StoreError& error)
{
    if (error.kind() != StoreError::Kind::CannotOpen)
        return false;
    dialogs().message(this, error.message(), m_windowTitle, MessageIcon::Critical);
    return true;
}

const Database& PracticeWindow::database()
{
    // After a failed open at load the file is tried again rather than leaving the window without a handle.
    if (!m_practiceDb)
        m_practiceDb = Database::open(dbPath);
    return *m_practiceDb;
}

RecordSet& PracticeWindow::selection()
{
    if (!m_practiceSet)
        throw StoreError(StoreError::Kind::NoCurrentRow, QStringLiteral("No sentences are selected."));
    return *m_practiceSet;
}

} // namespace zv
