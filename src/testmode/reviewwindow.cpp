// The review window, opened from a test's score: it replays the failed items with the
// learner's letter, lets the learner answer them again with a green or red verdict, shows
// the solutions, and deletes the failed items when it closes. Here the window is built,
// loaded and closed, and shows its phase, an item and the verdict on it; a pass over the
// items (Start, Next and the browsing bar) has a file of its own.

#include "testmode/reviewwindow.h"

#include "data/datafilecheck.h"
#include "data/explanations.h"
#include "data/recordsource.h"
#include "data/runvalues.h"
#include "data/texttable.h"
#include "shell/accessibility.h"
#include "shell/appearance.h"
#include "shell/designlabels.h"
#include "shell/explanationdisplay.h"
#include "shell/focus.h"
#include "shell/geometry.h"
#include "shell/listenbutton.h"
#include "shell/positiondisplay.h"
#include "shell/questionpanel.h"
#include "shell/solutiondisplay.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace zv {

namespace {

const QColor background = bgrColor(0x00004080);
const QColor darkGreen = bgrColor(0x00004000);
const QColor darkRed = bgrColor(0x00000080);

constexpr LocalizedText cannotDeleteText {
    u"The failed items could not be deleted from the data file %1. They stay there and will be shown "
    u"again in the next review.",
    u"Az adatfájlból (%1) nem sikerült törölni a hibás válaszokat. Ott maradnak, és a következő "
    u"áttekintéskor újra megjelennek.",
    u"No se han podido borrar las respuestas erróneas del archivo de datos %1. Se quedan en él y se "
    u"mostrarán de nuevo en la próxima revisión.",
    u"Les erreurs n'ont pas pu être supprimées du fichier de données %1. Elles y restent et seront "
    u"montrées de nouveau à la prochaine révision.",
};

} // namespace

ReviewWindow::ReviewWindow()
    : TaskWindow(designName, {u"Failed items", u"Hibás feleletek", u"Soluciones erróneas", u"Erreurs"})
{
    setBackground(background);
    // Captions straight on the dark background (the item number's ".", "/", "Your guess was:") are white.
    QPalette captions = palette();
    captions.setColor(QPalette::WindowText, Qt::white);
    setPalette(captions);
    setFont(designFont("MS Sans Serif", 8.25, true));
    buildButtons();
    m_question = new QuestionPanel(clientArea(), QuestionPanel::Options::OneToFour);
    m_question->addVerdict("Label17", "Label18", twipsRect(1200, 3240, 1575, 375));
    buildLabels();

    m_failedItems = new RecordSource("hiba1", this);
    m_failedItems->setObjectName("Data1");
    m_failedItems->bindRow([this](const RecordSet& row) { showFailedItem(row); });

    constexpr int designHeight = 6015;
    m_explanation = new ExplanationDisplay(clientArea(), "Command9", "Label24", designHeight);
    m_listen = new ListenButton(clientArea(), "Command10", twipsRect(120, designHeight + 600, 1455, 375));
    setClientSize(twipsSize(9630, designHeight + ExplanationDisplay::stripHeight));
    setKeyPreview(true);
    orderTabStops();
    connectControls();
    showPhase(Phase::Ready);
}

// Enter moves on: to the next item while the items are on show, to a new pass between passes.
// Back in Ready the solution and the verdict wait for the next pass, and so does the position
// display: past the last row there is no position to show.
void ReviewWindow::showPhase(Phase phase)
{
    m_phase = phase;
    const bool reviewing = phase == Phase::Reviewing;
    m_browser->setVisible(reviewing);
    for (QWidget* control :
        std::initializer_list<QWidget*> {m_nextButton, m_solutionButton, m_guessCaption, m_guess})
        control->setVisible(reviewing);
    m_nextButton->setDefault(reviewing);
    m_question->setAnswerPanelVisible(reviewing);
    m_question->setQuestionVisible(reviewing);
    m_startButton->setVisible(!reviewing);
    showFocus(reviewing ? m_nextButton : m_startButton);
    if (!reviewing) {
        hideSolutionAndVerdict();
        m_position->setVisible(false);
    }
}

// The reading order: Start, the browsing bar, the answer, the button that moves on, Solution,
// Why?, Listen, Close.
void ReviewWindow::orderTabStops()
{
    const auto& answers = m_question->answerButtons();
    setReadingOrder({m_startButton, m_browser->firstButton(), m_browser->previousButton(),
        m_browser->nextButton(), m_browser->lastButton(), answers[0], answers[1], answers[2], answers[3],
        m_nextButton, m_solutionButton, m_explanation->button(), m_listen->button(), m_closeButton});
}

void ReviewWindow::buildButtons()
{
    QWidget* client = clientArea();
    m_startButton = designButton(client, "Command1", twipsRect(3720, 1200, 2055, 1095));
    m_startButton->setFont(designFont("MS Sans Serif", 13.5, true));
    // The browsing bar along the top, the position display at its right.
    m_browser = new RecordBrowser(
        client,
        {.first = {"Command2", twipsRect(120, 120, 1455, 375)},
            .previous = {"Command3", twipsRect(1560, 120, 1455, 375)},
            .next = {"Command5", twipsRect(3000, 120, 1455, 375)},
            .last = {"Command7", twipsRect(4440, 120, 1455, 375)}},
        [this]() -> RecordSet& { return m_failedItems->recordset(); },
        [this](RecordBrowser::Step step, RecordSet& rows) { return stepWithinFailedItems(step, rows); });
    m_nextButton = designButton(client, "Command4", twipsRect(3960, 2640, 1575, 495));
    m_solutionButton = designButton(client, "Command8", twipsRect(960, 3840, 2055, 375));
    m_closeButton = designButton(client, "Command6", twipsRect(8160, 5400, 1335, 495));
}

void ReviewWindow::buildLabels()
{
    QWidget* client = clientArea();
    m_guessCaption = hiddenLabel(client, "Label21", twipsRect(5880, 3360, 3015, 375));
    m_guessCaption->setFont(designFont("Times New Roman", 12, true));
    m_guessCaption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_guess = valueLabel(client, "Label23", twipsRect(9000, 3360, 495, 375), darkRed, 13.5);
    m_solution = new SolutionDisplay(client, "Label19", "Label20", darkGreen);
    m_position = new PositionDisplay(client, darkGreen, darkGreen);
}

void ReviewWindow::connectControls()
{
    connect(m_startButton, &QPushButton::clicked, this, &ReviewWindow::start);
    connect(m_browser, &RecordBrowser::moved, this, &ReviewWindow::followBrowsing);
    connect(m_nextButton, &QPushButton::clicked, this, &ReviewWindow::nextItem);
    connect(m_solutionButton, &QPushButton::clicked, this, &ReviewWindow::showSolution);
    connect(m_explanation, &ExplanationDisplay::shown, this, &ReviewWindow::focusNextButton);
    connect(m_listen, &ListenButton::pressed, this, &ReviewWindow::focusNextButton);
    connect(m_closeButton, &QPushButton::clicked, this, &ReviewWindow::closeReview);
    connect(m_question, &QuestionPanel::chosen, this, &ReviewWindow::showVerdict);
}

void ReviewWindow::load()
{
    // The test window's link puts the review on top when it opens it.
    placeOnLoad(Layer::Normal);
    localizeReviewWindow();
    setMessageTitle(uiText(66));
    m_failedItems->setDatabaseName(dbPath);
}

void ReviewWindow::localizeReviewWindow()
{
    const std::pair<QPushButton*, int> buttons[]
        = {{m_startButton, 2}, {m_nextButton, 5}, {m_closeButton, 4}, {m_solutionButton, 6}};
    for (const auto& [button, offset] : buttons)
        button->setText(uiText(offset));
    m_browser->localize();
    m_guessCaption->setText(uiText(67));
    m_explanation->localize();
    m_listen->localize();
    localizeCaption();
}

void ReviewWindow::previewKey(QKeyEvent* event)
{
    m_question->previewKey(event);
}

// The failed item as the test window kept it, with the letter the learner chose there.
void ReviewWindow::showFailedItem(const RecordSet& row)
{
    const ShownItem item = ShownItem::ofFailedItem(row);
    m_question->showItem(item, QuestionPanel::Texts::AsStored);
    m_answers.itemShown();
    m_guess->setText(row.text("hiba"));
    const QString guessSaid = m_guessCaption->text() + QLatin1Char(' ') + m_guess->text();
    m_guess->setAccessibleName(guessSaid);
    if (!m_guess->isHidden())
        announce(m_guess, Topic::Guess, guessSaid);
    m_solution->setLetter(item.solutionLetter);
    m_solution->setText(item.solutionText);
    m_explanation->setExplanation(explanationOf(item));
    m_listen->setSentence(item.solvedSentence());
}

// A failed item carries no sentence number: its explanation is the sentence's of the same text.
// One that cannot be read is not offered; the item is reviewed all the same.
std::optional<Explanation> ReviewWindow::explanationOf(const ShownItem& item)
{
    try {
        return readExplanationOfSentence(
            m_failedItems->database().connection(), item.sentence, item.solutionLetter);
    } catch (const StoreError&) {
        return std::nullopt;
    }
}

// Answering again judges at once; every letter may be tried, and the first goes into the
// learner's record.
void ReviewWindow::showVerdict()
{
    m_question->showVerdict();
    // The keys a to d answer also between passes, while no item is on show.
    if (m_phase == Phase::Reviewing) {
        m_explanation->offer();
        m_listen->offer();
        recordAnswer();
    }
    focusNextButton();
}

// A failed item carries no sentence number: it is the sentence's of the same text.
void ReviewWindow::recordAnswer()
{
    const std::optional<ShownItem> item = m_question->itemAsShown();
    if (!item)
        return;
    try {
        const Connection& connection = m_failedItems->database().connection();
        if (const std::optional<int> sorszam
            = sentenceNumberOf(connection, item->sentence, item->solutionLetter))
            m_answers.recordFirstAnswer(connection, *sorszam, AnswerMode::Review, m_question->chosenLetter(),
                m_question->answerIsRight());
    } catch (const StoreError&) {
        // The item is reviewed all the same.
    }
}

void ReviewWindow::showSolution()
{
    m_solution->setVisible(true);
    m_explanation->offer();
    m_listen->offer();
    focusNextButton();
}

// So that Enter moves on to the next item, as it does after an answer in practice and test.
void ReviewWindow::focusNextButton()
{
    if (m_phase == Phase::Reviewing)
        showFocus(m_nextButton);
}

void ReviewWindow::hideSolutionAndVerdict()
{
    m_question->hideVerdict();
    m_solution->setVisible(false);
    m_explanation->withdraw();
    m_listen->withdraw();
}

// The window's unload deletes the failed items; the next review is a new window with "&Start".
void ReviewWindow::closeReview()
{
    emit moveRequested(Move::CloseReview);
}

// Also when the test window's Close unloads the review, started or not.
void ReviewWindow::unloadHandling()
{
    clearFailedItems();
}

// The failed items the learner was shown, and none that another program or window added
// since; before any Start, every failed item as the table holds them now.
void ReviewWindow::clearFailedItems()
{
    try {
        const Database file = Database::open(m_failedItems->databaseName());
        if (m_pass)
            deleteFailedItems(file.connection(), m_pass->failedItems.items);
        else
            deleteAllFailedItems(file.connection());
    } catch (const StoreError& error) {
        // Nothing is lost: the failed items stay in the file for the next review.
        showMessage(withEngineWords(localized(cannotDeleteText).arg(m_failedItems->databaseName()), error),
            MessageIcon::Critical);
    }
}

} // namespace zv
