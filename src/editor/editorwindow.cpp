// The database editor window (Form1), the maintainer's way to change the
// question table test1 inside the program: it shows one sentence at a time in
// boxes, browses the table with First, Previous, Next and Last, and holds the
// steps of editorchanges.cpp (saving what was typed, New, Delete, topic
// filing, leaving) and editorsearch.cpp (Find first and Find next).

#include "editor/editorwindow.h"

#include "data/records.h"
#include "data/recordsource.h"
#include "data/runvalues.h"
#include "data/texttable.h"
#include "shell/accesskeys.h"
#include "shell/appearance.h"
#include "shell/designlabels.h"
#include "shell/focus.h"
#include "shell/geometry.h"
#include "shell/menus.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace zv {

namespace {

const QColor teal(0, 128, 128);
const QColor darkTeal(0, 64, 64);
constexpr int designHeight = 6030;

} // namespace

EditorWindow::EditorWindow()
    : TaskWindow(designName, {u"Database", u"Adatbázis", u"Base de datos", u"Base de données"})
    , m_source(new RecordSource("test1", this))
    , m_form(clientArea())
    , m_explanationForm(clientArea(), designHeight)
{
    m_source->setObjectName("Data1");
    setBackground(teal);
    setFont(designFont("MS Sans Serif", 8.25, true));
    buildLabels();
    buildButtons();
    buildMenus();
    setClientSize(twipsSize(9645, designHeight + ExplanationForm::stripHeight));
    connectControls();
    showPhase(Phase::Loaded);
}

EditorWindow::~EditorWindow() = default;

void EditorWindow::buildLabels()
{
    QWidget* client = clientArea();
    m_numberDot = hiddenLabel(client, "Label7", twipsRect(840, 1080, 255, 255), ".");
    m_numberDot->setAlignment(Qt::AlignCenter);
    m_numberDot->setFont(designFont("MS Sans Serif", 12, true));
    // "Level:", "Topic:" and "Solution:", sized to their text.
    const QFont captionFont = designFont("MS Sans Serif", 9.75, true);
    m_levelCaption = captionLabel(client, "Label6", twipsRect(810, 240, 645, 240), teal);
    m_topicCaption = captionLabel(client, "Label11", twipsRect(2820, 240, 675, 240), teal);
    m_solutionCaption = captionLabel(client, "Label5", twipsRect(1980, 3120, 915, 240), teal);
    for (QLabel* caption : {m_levelCaption, m_topicCaption, m_solutionCaption})
        caption->setFont(captionFont);
    m_topic = valueLabel(client, "Label10", twipsRect(3600, 240, 5655, 495), darkTeal, 13.5);
    const char* tagNames[] = {"Label1", "Label2", "Label3", "Label4"};
    const QRect tagPlaces[] = {twipsRect(120, 1920, 375, 375), twipsRect(120, 2400, 375, 375),
        twipsRect(4800, 1920, 375, 375), twipsRect(4800, 2400, 375, 375)};
    for (int i = 0; i < 4; ++i) {
        m_optionTags[i] = valueLabel(client, tagNames[i], tagPlaces[i], darkTeal, 12);
        m_optionTags[i]->setText(QString(QChar(u'A' + i)));
    }
}

void EditorWindow::buildButtons()
{
    QWidget* client = clientArea();
    m_startButton = designButton(client, "Command10", twipsRect(3600, 1320, 2175, 855));
    m_startButton->setFont(designFont("MS Sans Serif", 13.5, true));
    m_browser = new RecordBrowser(
        client,
        {.first = {"Command6", twipsRect(480, 3600, 2175, 495)},
            .previous = {"Command3", twipsRect(480, 4080, 2175, 495)},
            .next = {"Command7", twipsRect(480, 4560, 2175, 495)},
            .last = {"Command8", twipsRect(480, 5040, 2175, 495)}},
        [this]() -> RecordSet& { return rows(); }, stopAtEnds);
    // A move saves what was typed first; a sentence that cannot be saved keeps the cursor where it is.
    m_browser->setBeforeStep([this] { return saveTypedChanges(); });
    m_newButton = designButton(client, "Command1", twipsRect(3840, 3720, 2175, 495));
    m_findFirstButton = designButton(client, "Command5", twipsRect(7080, 3720, 2175, 495));
    m_findNextButton = designButton(client, "Command11", twipsRect(7080, 4200, 2175, 495));
    m_deleteButton = designButton(client, "Command4", twipsRect(7080, 4680, 2175, 495));
    m_closeButton = designButton(client, "Command2", twipsRect(7080, 5160, 2175, 495));
    const QFont buttonFont = designFont("MS Sans Serif", 9.75, true);
    for (QPushButton* button : m_browser->buttons())
        button->setFont(buttonFont);
    for (QPushButton* button :
        {m_newButton, m_findFirstButton, m_findNextButton, m_deleteButton, m_closeButton})
        button->setFont(buttonFont);
}

void EditorWindow::buildMenus()
{
    buildTasksMenu(Move::ToEditor);
    m_optionsMenu = newMenu(this, "mnuOptions");
    m_fontsItem = newItem(m_optionsMenu, "mnuFonts");
    menuBar()->addMenu(m_optionsMenu);
    m_topicMenu = newMenu(this, "mnutopic");
    fillArray(m_topicItems, m_topicMenu, "mnutopicItem");
    // The first item keeps its check mark whatever topic the sentence on show has.
    m_topicItems[0]->setChecked(true);
    menuBar()->addMenu(m_topicMenu);
}

void EditorWindow::connectControls()
{
    connect(m_startButton, &QPushButton::clicked, this, &EditorWindow::start);
    connect(m_browser, &RecordBrowser::moved, this, &EditorWindow::showRecordTopic);
    connect(m_browser, &RecordBrowser::stepEnded, this, &EditorWindow::sayWhichEndIsReached);
    connect(m_newButton, &QPushButton::clicked, this, &EditorWindow::newSentence);
    connect(m_deleteButton, &QPushButton::clicked, this, &EditorWindow::deleteSentence);
    connect(m_findFirstButton, &QPushButton::clicked, this, &EditorWindow::findFirst);
    connect(m_findNextButton, &QPushButton::clicked, this, &EditorWindow::findNext);
    connect(m_closeButton, &QPushButton::clicked, this, [this] { leaveFor(Move::ToMainWindow); });
    connect(m_fontsItem, &QAction::triggered, this, &EditorWindow::chooseFont);
    for (int i = 0; i < topicCount; ++i)
        connect(m_topicItems[i], &QAction::triggered, this, [this, i] { fileSentenceUnder(i); });
    connect(m_source, &RecordSource::currentChanged, this, &EditorWindow::followCurrentRow);
}

void EditorWindow::load()
{
    placeOnLoad();
    localizeEditorWindow();
    m_source->setDatabaseName(dbPath);
    m_startButton->setFocus();
}

void EditorWindow::localizeEditorWindow()
{
    const std::pair<QPushButton*, int> buttons[] = {{m_startButton, 2}, {m_newButton, 12},
        {m_findFirstButton, 13}, {m_findNextButton, 14}, {m_deleteButton, 15}, {m_closeButton, 4}};
    for (const auto& [button, offset] : buttons)
        button->setText(uiText(offset));
    m_browser->localize();
    const std::pair<QLabel*, int> captions[]
        = {{m_levelCaption, 61}, {m_topicCaption, 62}, {m_solutionCaption, 63}};
    for (const auto& [label, offset] : captions) {
        showWithoutAccessKeys(label, uiText(offset));
        sizeToText(label);
    }
    m_explanationForm.localize();
    localizeTasksMenu();
    m_optionsMenu->setTitle(uiText(39));
    m_fontsItem->setText(uiText(40));
    m_topicMenu->setTitle(uiText(41));
    for (int i = 0; i < topicCount; ++i)
        m_topicItems[i]->setText(uiText(topicCatalogue()[i].captionOffset));
    localizeCaption();
}

RecordSet& EditorWindow::rows()
{
    return m_source->recordset();
}

std::vector<QWidget*> EditorWindow::startedControls() const
{
    std::vector<QWidget*> controls {m_optionTags.begin(), m_optionTags.end()};
    const std::array<QWidget*, 9> boxes = m_form.boxes();
    controls.insert(controls.end(), boxes.begin(), boxes.end());
    const std::array<QWidget*, 4> explanation = m_explanationForm.controls();
    controls.insert(controls.end(), explanation.begin(), explanation.end());
    controls.insert(controls.end(), m_browser->buttons().begin(), m_browser->buttons().end());
    controls.insert(controls.end(),
        {m_solutionCaption, m_levelCaption, m_numberDot, m_topic, m_topicCaption, m_newButton, m_closeButton,
            m_deleteButton, m_findFirstButton, m_findNextButton});
    return controls;
}

void EditorWindow::showPhase(Phase phase)
{
    m_phase = phase;
    // Start shows once; from then on every other control does, for the rest of the window's life.
    const bool started = phase != Phase::Loaded;
    for (QWidget* control : startedControls())
        control->setVisible(started);
    // Hidden after the others show, so that its focus passes on to First.
    m_startButton->setVisible(!started);
}

void EditorWindow::openTableHandle()
{
    m_tableHandle = m_source->database().openTable("test1");
    m_tableHandle->setIndex("sorszam");
}

void EditorWindow::start()
{
    try {
        // A data file that could not be opened at load is tried again.
        if (!m_source->isOpen())
            m_source->open();
        openTableHandle();
        m_source->refresh();
    } catch (const StoreError& error) {
        recordSourceFailed(error);
        return;
    }
    showPhase(Phase::Browsing);
    showRecordTopic();
}

void EditorWindow::showRecordTopic()
{
    try {
        // With no sentence current the label keeps what it shows.
        if (!rows().hasCurrentRow())
            return;
        showWithoutAccessKeys(m_topic, topicName({rows().text("kulcs1"), rows().text("kulcs2")}));
    } catch (const StoreError&) {
    }
}

void EditorWindow::sayWhichEndIsReached()
{
    // Off an end the boxes look as on the sentence there and only refuse input,
    // so the maintainer is told why. An empty table has no end to reach.
    try {
        const RecordSet& set = rows();
        if (set.hasCurrentRow() || (set.bof() && set.eof()))
            return;
        showMessage(uiText(set.bof() ? 78 : 77), MessageIcon::Information);
    } catch (const StoreError&) {
    }
}

void EditorWindow::followCurrentRow()
{
    // Standing before the first or after the last sentence, the boxes show the
    // last one they showed; typing there would go nowhere, so they take no input.
    if (!rows().hasCurrentRow()) {
        m_form.setEditable(false);
        m_explanationForm.setEditable(false);
        return;
    }
    showSentence(currentSentence());
}

void EditorWindow::showSentence(const QuestionRecord& sentence)
{
    m_shown = sentence;
    try {
        const std::optional<Explanation> stored = sentence.sorszam
            ? readExplanation(m_source->database().connection(), *sentence.sorszam)
            : std::nullopt;
        m_shownExplanation = stored.value_or(Explanation {});
    } catch (const StoreError&) {
        // Shown empty, and saved only if the maintainer types one.
        m_shownExplanation = {};
    }
    m_form.show(sentence);
    m_explanationForm.show(m_shownExplanation);
    m_form.setEditable(true);
    m_explanationForm.setEditable(true);
}

QuestionRecord EditorWindow::currentSentence()
{
    QuestionValues values;
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = rows().value(questionFields[i]);
    return questionRecord(values);
}

void EditorWindow::chooseFont()
{
    QWidget* control = focusWidget();
    if (!control)
        return;
    const std::optional<QFont> chosen = dialogs().chooseFont(this, control->font());
    // A cancelled chooser changes nothing.
    if (!chosen)
        return;
    QFont font = control->font();
    font.setFamily(chosen->family());
    font.setPointSizeF(chosen->pointSizeF());
    font.setBold(chosen->bold());
    font.setItalic(chosen->italic());
    font.setUnderline(chosen->underline());
    font.setStrikeOut(chosen->strikeOut());
    control->setFont(font);
}

} // namespace zv
