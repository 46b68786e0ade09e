// The test window, where the learner takes a test: a run of sentences answered without
// feedback and scored at the end, with every item answered wrongly kept for the review.
// Here the window is built, loaded and localized, and shows its phase; the settings, the
// run and the evaluation have files of their own.

#include "testmode/testwindow.h"

#include "data/recordsource.h"
#include "data/runvalues.h"
#include "data/texttable.h"
#include "shell/accessibility.h"
#include "shell/accesskeys.h"
#include "shell/appearance.h"
#include "shell/clicklabel.h"
#include "shell/designlabels.h"
#include "shell/focus.h"
#include "shell/geometry.h"
#include "shell/menus.h"
#include "shell/questionpanel.h"
#include "testmode/timeleft.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace zv {

namespace {

const QColor background = bgrColor(0x00004080);
const QColor darkRed = bgrColor(0x00000080);
const QColor deepRed = bgrColor(0x00000040);

// The captions of the Starting point items, fixed in every language.
constexpr std::array<const char*, startingPointCount> startingPointCaptions {
    "&1", "&51", "&101", "&151", "&201", "&251", "&301"};

constexpr LocalizedText scorePanelName {u"Score", u"Eredmény", u"Puntuación", u"Score"};

} // namespace

TestWindow::TestWindow()
    : TaskWindow(designName, {u"Test", u"Teszt", u"Test", u"Test"})
{
    setBackground(background);
    setFont(designFont("MS Sans Serif", 9.75, true));
    // Labels without a colour of their own, such as the "." after the item number, are white here.
    QPalette palette = clientArea()->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    clientArea()->setPalette(palette);
    buildButtons();
    m_question = new QuestionPanel(clientArea(), QuestionPanel::Options::OneToFour);
    buildSettingsLabels();
    buildScorePanel();
    m_itemTimer = new QTimer(this);
    m_itemTimer->setObjectName("Timer1");
    // Each item of a timed run stays exactly one interval.
    m_itemTimer->setTimerType(Qt::PreciseTimer);
    m_timeLeft = new TimeLeftDisplay(clientArea(), twipsRect(120, 1035, 615, 300), m_itemTimer);

    m_questions = new RecordSource("test1", this);
    m_questions->setObjectName("Data1");
    m_questions->setReadOnly(true);
    // In the presentation order, as practice shows it: the starting points and the ordered and
    // timed runs follow the order that the reshuffle changes.
    m_questions->setSort("sorrend2");
    // The item on show is Data1's current record until a random draw replaces it.
    m_questions->bindRow([this](const RecordSet& row) {
        m_question->showItem(ShownItem::ofQuestion(row), QuestionPanel::Texts::AsStored);
    });
    m_failedItems = new RecordSource("hiba1", this);
    m_failedItems->setObjectName("Data2");

    buildMenus();
    setClientSize(twipsSize(9630, 6015));
    setKeyPreview(true);
    orderTabStops();
    connectControls();
    showPhase(Phase::Ready);
}

TestWindow::~TestWindow() = default;

void TestWindow::showPhase(Phase phase)
{
    m_phase = phase;
    const bool running = isRunning();
    m_question->setAnswerPanelVisible(running);
    m_question->setQuestionVisible(running);
    m_nextButton->setVisible(phase == Phase::Ordered);
    m_randomNextButton->setVisible(phase == Phase::Random);
    m_evaluationButton->setVisible(running && m_run.sentenceCount <= 0);
    m_scorePanel->setVisible(phase == Phase::Evaluated);
    // By what was kept, not by the score: 199 right of 200 rounds to 100 % and still has an item to review.
    m_reviewLink->setVisible(phase == Phase::Evaluated && m_failedItemsKept > 0);
    m_startMenu->menuAction()->setEnabled(phase != Phase::Random);
    m_startButton->setVisible(!running);
}

// The reading order: Start, the answer, the button that moves on, Evaluation, the link to the
// failed items beside the score, Close.
void TestWindow::orderTabStops()
{
    const auto& answers = m_question->answerButtons();
    setReadingOrder({m_startButton, answers[0], answers[1], answers[2], answers[3], m_nextButton,
        m_randomNextButton, m_evaluationButton, m_reviewLink, m_closeButton});
}

void TestWindow::buildButtons()
{
    QWidget* client = clientArea();
    m_startButton = designButton(client, "Command3", twipsRect(3720, 1200, 2055, 1095));
    m_startButton->setFont(designFont("MS Sans Serif", 13.5, true));
    // The random Next stands just below the ordered one; only one of them is ever shown.
    m_nextButton = designButton(client, "Command2", twipsRect(3960, 2640, 1575, 495));
    m_randomNextButton = designButton(client, "Command4", twipsRect(3960, 2760, 1575, 495));
    m_evaluationButton = designButton(client, "Command5", twipsRect(120, 5400, 1815, 495));
    m_closeButton = designButton(client, "Command6", twipsRect(8160, 5400, 1335, 495));
}

// The chosen number of sentences and delay, along the top.
void TestWindow::buildSettingsLabels()
{
    QWidget* client = clientArea();
    m_sentenceCountCaption = captionLabel(client, "Label19", twipsRect(120, 120, 3015, 375), background);
    m_chosenSentenceCount = valueLabel(client, "Label25", twipsRect(3120, 120, 615, 375), darkRed, 9.75);
    m_delayCaption = captionLabel(client, "Label20", twipsRect(3840, 120, 1695, 375), background);
    m_chosenDelay = valueLabel(client, "Label23", twipsRect(5520, 120, 735, 375), darkRed, 9.75);
}

// The score where the answer panel stood, and beside it the link to the failed items.
void TestWindow::buildScorePanel()
{
    QWidget* client = clientArea();
    m_scorePanel = new GroupingFrame(client);
    m_scorePanel->setObjectName("Frame3D2");
    m_scorePanel->setGeometry(twipsRect(3480, 3360, 2415, 1350));
    paintRaisedPanel(m_scorePanel);
    m_fraction = valueLabel(m_scorePanel, "Label18", twipsRect(120, 120, 2175, 495), darkRed, 13.5);
    m_percentage = valueLabel(m_scorePanel, "Label21", twipsRect(120, 735, 2175, 495), deepRed, 13.5);
    m_fraction->show();
    m_percentage->show();

    m_reviewLink = hiddenLabel<ClickLabel>(client, "Label17", twipsRect(6240, 3360, 3255, 1350));
    paintLabel(m_reviewLink, deepRed, Qt::white, true);
    m_reviewLink->setWordWrap(true);
    m_reviewLink->setAlignment(Qt::AlignCenter);
    m_reviewLink->setCursor(Qt::PointingHandCursor);
    // The only way to the review: Tab reaches it as it reaches the buttons.
    m_reviewLink->setFocusPolicy(Qt::StrongFocus);
    m_reviewLink->setActsAsLink(true);
}

void TestWindow::buildMenus()
{
    buildTasksMenu(Move::ToTest);
    m_settingsMenu = newMenu(this, "mnuSettings");
    m_parameters = std::make_unique<ParametersMenu>(
        m_settingsMenu, std::array<const char*, 3> {"10sec", "20sec", "30sec"});
    m_startMenu = newMenu(m_settingsMenu, "mnuStart");
    fillArray(m_startItems, m_startMenu, "beg");
    setCaptions(m_startItems, startingPointCaptions);
    m_startItems[0]->setChecked(true);
    m_settingsMenu->addMenu(m_startMenu);
    menuBar()->addMenu(m_settingsMenu);
}

void TestWindow::connectControls()
{
    connect(m_closeButton, &QPushButton::clicked, this, [this] { leaveFor(Move::ToMainWindow); });
    connect(m_startButton, &QPushButton::clicked, this, &TestWindow::start);
    connect(m_nextButton, &QPushButton::clicked, this, &TestWindow::nextInOrder);
    connect(m_randomNextButton, &QPushButton::clicked, this, &TestWindow::nextAtRandom);
    connect(m_evaluationButton, &QPushButton::clicked, this, &TestWindow::evaluate);
    connect(m_itemTimer, &QTimer::timeout, this, &TestWindow::timerTick);
    connect(m_reviewLink, &ClickLabel::clicked, this, &TestWindow::openReview);
    connect(m_question, &QuestionPanel::chosen, this, &TestWindow::focusNextButton);

    for (int i = 0; i < int(m_parameters->numberItems.size()); ++i)
        connect(
            m_parameters->numberItems[i], &QAction::triggered, this, [this, i] { chooseSentenceCount(i); });
    for (int i = 0; i < int(m_parameters->delayItems.size()); ++i)
        connect(m_parameters->delayItems[i], &QAction::triggered, this, [this, i] { chooseDelay(i); });
    for (int i = 0; i < int(m_startItems.size()); ++i)
        connect(m_startItems[i], &QAction::triggered, this, [this, i] { chooseStartingPoint(i); });
}

void TestWindow::load()
{
    placeOnLoad();
    localizeTestWindow();
    m_questions->setDatabaseName(dbPath);
    m_failedItems->setDatabaseName(dbPath);
}

void TestWindow::localizeTestWindow()
{
    const std::pair<QPushButton*, int> buttons[] = {{m_nextButton, 5}, {m_startButton, 2},
        {m_randomNextButton, 5}, {m_evaluationButton, 11}, {m_closeButton, 4}};
    for (const auto& [button, offset] : buttons)
        button->setText(uiText(offset));
    localizeTasksMenu();
    m_settingsMenu->setTitle(uiText(27));
    m_parameters->localize();
    m_startMenu->setTitle(uiText(38));
    showWithoutAccessKeys(m_delayCaption, uiText(36));
    showWithoutAccessKeys(m_sentenceCountCaption, uiText(35));
    m_reviewLink->setText(uiText(83));
    m_nextButton->setAccessibleName(localized(nextSentenceName));
    m_randomNextButton->setAccessibleName(localized(nextRandomSentenceName));
    m_scorePanel->setAccessibleName(localized(scorePanelName));
    localizeCaption();
}

void TestWindow::previewKey(QKeyEvent* event)
{
    m_question->previewKey(event);
}

void TestWindow::unloadHandling()
{
    // The window is destroyed only once the event loop comes round; no tick may record an item before.
    m_itemTimer->stop();
    m_timeLeft->stop();
}

} // namespace zv
