// The practice window, where the learner works through the sentences one at a time and
// sees at once whether the chosen answer is right: by level, topic or starting point in
// order, or drawn at random. Here the window is built, loaded and localized, and shows its
// phase; answering, choosing the sentences and moving through them have files of their own.

#include "practice/practicewindow.h"

#include "data/datafilecheck.h"
#include "data/runvalues.h"
#include "data/texttable.h"
#include "shell/accessibility.h"
#include "shell/appearance.h"
#include "shell/clicklabel.h"
#include "shell/designlabels.h"
#include "shell/explanationdisplay.h"
#include "shell/focus.h"
#include "shell/geometry.h"
#include "shell/listenbutton.h"
#include "shell/menus.h"
#include "shell/positiondisplay.h"
#include "shell/questionpanel.h"
#include "shell/solutiondisplay.h"

#include <QAction>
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

} // namespace

// The steps depend on each other: orderTabStops() and connectControls() use the buttons, the
// question panel and the menu items, and showPhase() shows or hides some of them, so these three
// come last. Opening the data file is left to load().
PracticeWindow::PracticeWindow()
    : TaskWindow(designName, {u"Practice", u"Gyakorlás", u"Ejercicio", u"Exercice"})
{
    setBackground(background);
    setFont(designFont("MS Sans Serif", 8.25));
    buildButtons();
    m_question = new QuestionPanel(clientArea(), QuestionPanel::Options::TwoToFive);
    m_question->addVerdict("Label19", "Label20", twipsRect(1200, 3240, 1575, 375));
    m_solution = new SolutionDisplay(clientArea(), "Label18", "Label17", teal);
    buildStatusLabels();
    buildMenus();
    constexpr int designHeight = 6015;
    m_explanation = new ExplanationDisplay(clientArea(), "Command11", "Label33", designHeight);
    m_listen = new ListenButton(clientArea(), "Command12", twipsRect(120, designHeight + 600, 1455, 375));
    // The designed area ends at 6015 twips; the window is made taller by stripHeight to hold the
    // explanation. Listen stands below that edge too, its top at 6015 + 600 = 6615.
    setClientSize(twipsSize(9630, designHeight + ExplanationDisplay::stripHeight));
    setKeyPreview(true);
    orderTabStops();
    connectControls();
    showPhase(Phase::Loaded);
}

// Defaulted here, where ParametersMenu is a complete type: the unique_ptr in m_parameters has to
// see the whole type to delete it.
PracticeWindow::~PracticeWindow() = default;

void PracticeWindow::buildButtons()
{
    QWidget* client = clientArea();
    m_startButton = designButton(client, "Command3", twipsRect(3720, 1200, 2055, 1095));
    m_startButton->setFont(designFont("MS Sans Serif", 13.5, true));
    m_solutionButton = designButton(client, "Command1", twipsRect(960, 3840, 2055, 375));
    m_nextButton = designButton(client, "Command2", twipsRect(3960, 2640, 1575, 495));
    // Overlaps the ordered Next, which reaches down to 2640 + 495 = 3135, past this button's top
    // at 2760. The two must not be visible together; showPhase() keeps them to different phases.
    m_randomNextButton = designButton(client, "Command10", twipsRect(3960, 2760, 1575, 495));
    // The row asks for its set through a function because m_practiceSet is still empty when the
    // row is built and is replaced by later choices. Without a set, selection() throws.
    // Neighbouring buttons share 15 twips: First ends at 2040 + 1455 = 3495, Previous begins at
    // 3480.
    m_browser = new RecordBrowser(
        client,
        {.first = {"Command5", twipsRect(2040, 5520, 1455, 375)},
            .previous = {"Command7", twipsRect(3480, 5520, 1455, 375)},
            .next = {"Command8", twipsRect(4920, 5520, 1455, 375)},
            .last = {"Command9", twipsRect(6360, 5520, 1455, 375)}},
        [this]() -> RecordSet& { return selection(); }, stopAtEnds);
    m_closeButton = designButton(client, "Command6", twipsRect(8160, 5400, 1335, 495));
}

void PracticeWindow::buildStatusLabels()
{
    QWidget* client = clientArea();
    // White on teal is bold, in the window's font.
    const QFont boldFont = designFont("MS Sans Serif", 8.25, true);
    m_recordNumberHint = hiddenLabel<ClickLabel>(client, "Label24", twipsRect(6120, 3720, 3375, 855));
    paintLabel(m_recordNumberHint, teal, Qt::white, true);
    m_recordNumberHint->setFont(boldFont);
    m_recordNumberHint->setAlignment(Qt::AlignCenter);
    m_recordNumberHint->setWordWrap(true);
    m_recordNumberHint->setFocusPolicy(Qt::StrongFocus);
    m_recordNumberHint->setActsAsLink(true);
    // Only a starting width: 8760 + 120 = 8880, exactly where the number label begins.
    // showRecordNumber() widens the caption to the left and holds this right edge, so moving one
    // label means moving the other.
    m_recordNumberCaption = hiddenLabel(client, "Label25", twipsRect(8760, 4680, 120, 375));
    paintLabel(m_recordNumberCaption, darkTeal, Qt::white, true);
    m_recordNumberCaption->setFont(boldFont);
    m_recordNumberCaption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_recordNumber = hiddenLabel(client, "Label26", twipsRect(8880, 4680, 615, 375));
    paintLabel(m_recordNumber, darkTeal, Qt::white, true);
    m_recordNumber->setFont(designFont("MS Sans Serif", 13.5, true));

    m_rowCaption = hiddenLabel(client, "Label23", twipsRect(120, 5520, 1815, 375));
    m_rowCaption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The captions of the top row are as high as the fields they name, their text level with the fields'
    // text.
    m_levelCaption = hiddenLabel<ClickLabel>(client, "Label28", twipsRect(120, 120, 855, 375));
    paintLabel(m_levelCaption, background, Qt::black, false);
    m_levelCaption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The caption can be clicked to run selectSpecial(), so it takes the keyboard focus as well;
    // the topic caption has no action and takes none.
    m_levelCaption->setFocusPolicy(Qt::StrongFocus);
    m_level = valueLabel(client, "Label27", twipsRect(960, 120, 495, 375), teal, 12);
    m_topicCaption = hiddenLabel(client, "Label29", twipsRect(1560, 120, 855, 375));
    m_topicCaption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_topic = hiddenLabel(client, "Label21", twipsRect(2400, 120, 5055, 375));
    paintLabel(m_topic, teal, Qt::white, true);
    m_topic->setAlignment(Qt::AlignCenter);
    m_topic->setFont(boldFont);
    m_position = new PositionDisplay(client, QColor(128, 64, 64), QColor(64, 0, 0));
}

// An item's place in its array is its only link to what it selects: chooseLevel() and
// chooseTopic() use the same index in levelChoices and topicCatalogue(). Level and starting point
// captions are the same in every language and are set here; topic captions wait for
// localizePracticeWindow().
void PracticeWindow::buildMenus()
{
    buildTasksMenu(Move::ToPractice);
    m_settingsMenu = newMenu(this, "mnuSettings");
    m_parameters = std::make_unique<ParametersMenu>(
        m_settingsMenu, std::array<const char*, 3> {"&10sec", "&20sec", "&30sec"});
    m_parameters->parameters->menuAction()->setEnabled(false);

    m_levelMenu = newMenu(m_settingsMenu, "mnuLevel");
    fillArray(m_levelItems, m_levelMenu, "mnuNivelItem");
    for (std::size_t i = 0; i < levelChoices.size(); ++i)
        m_levelItems[i]->setText(levelChoices[i].caption);
    m_topicMenu = newMenu(m_settingsMenu, "mnuTopic");
    fillArray(m_topicItems, m_topicMenu, "mnuTopicItem");
    m_startMenu = newMenu(m_settingsMenu, "mnustart");
    fillArray(m_startItems, m_startMenu, "beg");
    setCaptions(m_startItems, startingPointCaptions);
    for (QAction* ticked : {m_levelItems[0], m_topicItems[0], m_startItems[0]})
        ticked->setChecked(true);

    // addMenu() appends, so the order of these calls is the order on show: Level, Topic, Starting
    // point.
    m_settingsMenu->addMenu(m_levelMenu);
    m_settingsMenu->addMenu(m_topicMenu);
    m_settingsMenu->addMenu(m_startMenu);
    m_dueItem = newItem(m_settingsMenu, "mnuDue");
    menuBar()->addMenu(m_settingsMenu);
}

// The reading order: Start, the answer, the button that moves on, Solution, the record-number
// hint, Why?, Listen, the First…Last row, Close, and from there round to "Level:" at the top.
void PracticeWindow::orderTabStops()
{
    // Both Next buttons can stand in the list, as Qt passes over hidden widgets when Tab moves the
    // focus.
    const auto& answers = m_question->answerButtons();
    setReadingOrder({m_startButton, answers[0], answers[1], answers[2], answers[3], m_nextButton,
        m_randomNextButton, m_solutionButton, m_recordNumberHint, m_explanation->button(), m_listen->button(),
        m_browser->firstButton(), m_browser->previousButton(), m_browser->nextButton(),
        m_browser->lastButton(), m_closeButton, m_levelCaption});
}

void PracticeWindow::connectControls()
{
    connect(m_closeButton, &QPushButton::clicked, this, [this] { leaveFor(Move::ToMainWindow); });
    connect(m_startButton, &QPushButton::clicked, this, &PracticeWindow::start);
    connect(m_solutionButton, &QPushButton::clicked, this, &PracticeWindow::showSolution);
    connect(m_explanation, &ExplanationDisplay::shown, this, &PracticeWindow::focusNextButton);
    connect(m_listen, &ListenButton::pressed, this, &PracticeWindow::focusNextButton);
    connect(m_nextButton, &QPushButton::clicked, this, &PracticeWindow::nextInOrder);
    connect(m_randomNextButton, &QPushButton::clicked, this, &PracticeWindow::drawRandomSentence);
    // The two signals divide the work on the position: followRowMove() shows the sentence and
    // counts a Previous or Next by one, while showRowPosition() sets the counter for First and
    // Last and puts it on display.
    connect(m_browser, &RecordBrowser::moved, this, &PracticeWindow::followRowMove);
    connect(m_browser, &RecordBrowser::stepEnded, this, &PracticeWindow::showRowPosition);
    connect(m_question, &QuestionPanel::chosen, this, &PracticeWindow::showVerdict);
    connect(m_recordNumberHint, &ClickLabel::clicked, this, &PracticeWindow::showRecordNumber);
    connect(m_levelCaption, &ClickLabel::clicked, this, &PracticeWindow::selectSpecial);

    // The index is captured by value because the lambda outlives the loop; a reference to i would
    // dangle by the time an item is chosen.
    for (int i = 0; i < int(m_levelItems.size()); ++i)
        connect(m_levelItems[i], &QAction::triggered, this, [this, i] { chooseLevel(i); });
    for (int i = 0; i < int(m_topicItems.size()); ++i)
        connect(m_topicItems[i], &QAction::triggered, this, [this, i] { chooseTopic(i); });
    for (int i = 0; i < int(m_startItems.size()); ++i)
        connect(m_startItems[i], &QAction::triggered, this, [this, i] { chooseStartingPoint(i); });
    connect(m_dueItem, &QAction::triggered, this, &PracticeWindow::chooseDueItems);
    // Counted again at each opening, since sentences fall due as time passes and answers are
    // recorded.
    connect(m_settingsMenu, &QMenu::aboutToShow, this, &PracticeWindow::showDueCount);
}

// Captions are set before the file is opened, so the window is readable even when the opening
// fails. In that case m_practiceSet stays empty, and haveSentences() builds it when Start is
// pressed.
void PracticeWindow::load()
{
    placeOnLoad();
    localizePracticeWindow();
    try {
        m_practiceDb = Database::open(dbPath);
        m_practiceSet = orderedSelection(*m_practiceDb, allLevelsFilter);
        // The set is stored before this move, so a selection without rows is kept although the
        // move throws.
        m_practiceSet->moveFirst();
    } catch (const StoreError& error) {
        // An empty selection is not reported: Start shows empty labels, and a level or topic
        // choice tells the learner that it has no sentences.
        reportUnreadableFile(error);
    }
    // Stands after the try block to use the handle just opened. If that failed, database() tries
    // once more, and a second failure quietly counts as nothing due.
    showDueCount();
}

void PracticeWindow::localizePracticeWindow()
{
    const std::pair<QPushButton*, int> buttons[] = {{m_solutionButton, 6}, {m_nextButton, 5},
        {m_randomNextButton, 5}, {m_startButton, 2}, {m_closeButton, 4}};
    for (const auto& [button, offset] : buttons)
        button->setText(uiText(offset));
    m_browser->localize();
    localizeTasksMenu();
    m_parameters->localize();
    const std::pair<QMenu*, int> menus[]
        = {{m_settingsMenu, 27}, {m_levelMenu, 37}, {m_startMenu, 38}, {m_topicMenu, 41}};
    for (const auto& [menu, offset] : menus)
        menu->setTitle(uiText(offset));
    // Runs to topicCount and indexes the catalogue as chooseTopic() does, so a caption and the
    // filter behind it come from the same entry.
    for (int i = 0; i < topicCount; ++i)
        m_topicItems[i]->setText(uiText(topicCatalogue()[i].captionOffset));
    m_levelCaption->setText(uiText(61));
    m_topicCaption->setText(uiText(62));
    m_rowCaption->setText(uiText(68));
    m_recordNumberHint->setText(uiText(76));
    // Both Next buttons carry the same text, number 5; the accessible names let a screen reader
    // tell the ordered one from the random one.
    m_nextButton->setAccessibleName(localized(nextSentenceName));
    m_randomNextButton->setAccessibleName(localized(nextRandomSentenceName));
    m_explanation->localize();
    m_listen->localize();
    localizeCaption();
}

// Start hides itself last, so that the focus it had moves on to a control already shown.
void PracticeWindow::showPhase(Phase phase)
{
    // Loaded offers Start without a Next button, and Chosen puts the ordered Next beside it.
    // Ordered and Random take Start away and bring the question, the answers and Solution, each
    // with its own Next.
    m_phase = phase;
    const bool started = isStarted();
    m_solutionButton->setVisible(started);
    m_question->setAnswerPanelVisible(started);
    m_question->setQuestionVisible(started);
    m_nextButton->setVisible(phase == Phase::Chosen || phase == Phase::Ordered);
    m_randomNextButton->setVisible(phase == Phase::Random);
    m_startButton->setVisible(!started);
}

// Returns whether a message was shown. reportSelectionFailure() relies on false to show its own
// text instead; load() and drawRandomSentence() ignore the result, so other faults pass there in
// silence.
bool PracticeWindow::reportUnreadableFile(const StoreError& error)
{
    if (!isDataFileError(error))
        return false;
    showMessage(dataFileErrorText(error), MessageIcon::Critical);
    return true;
}

// Can throw StoreError when the file cannot be opened, so calls belong inside a try block. Don't
// hold the reference across drawRandomSentence() or selectSpecial(), which replace m_practiceDb.
const Database& PracticeWindow::database()
{
    // After a failed open at load the file is tried again rather than leaving the window without a handle.
    if (!m_practiceDb)
        m_practiceDb = Database::open(dbPath);
    return *m_practiceDb;
}

// Throws the same error type as a failed store call, so callers handle a missing set in the catch
// they already have. A returned set may still be empty or stand off either end: having a set does
// not mean having a current row.
RecordSet& PracticeWindow::selection()
{
    if (!m_practiceSet)
        throw StoreError(StoreError::Kind::NoCurrentRow, QStringLiteral("No sentences are selected."));
    return *m_practiceSet;
}

} // namespace zv
