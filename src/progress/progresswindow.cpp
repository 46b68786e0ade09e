// The progress window: the learner's record of answers and tests, read back as figures and
// charts, with the items due again, the export of the record and a way to forget it.

#include "progress/progresswindow.h"

#include "data/clock.h"
#include "data/runvalues.h"
#include "data/texttable.h"
#include "progress/progresschart.h"
#include "shell/accesskeys.h"
#include "shell/appearance.h"
#include "shell/dialogs.h"
#include "shell/focus.h"
#include "shell/geometry.h"

#include <QDir>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSaveFile>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

namespace zv {

namespace {

// Within each language the captions in this file for the two tables and the Export, Forget and
// Close buttons use different access keys, in English T, S, E, F and C. A changed translation has
// to keep them apart, or one key would stand for two controls.
constexpr LocalizedText topicsCaptionText {
    u"&Topics and levels", u"&Témák és szintek", u"&Temas y niveles", u"&Thèmes et niveaux"};
constexpr LocalizedText testsCaptionText {
    u"Test&s taken", u"Elvégzett tes&ztek", u"Pruebas &realizadas", u"Tests &passés"};
// The order must match the cells that showTopics hands to setRow, since headers and cells are
// paired by position alone.
constexpr LocalizedText topicColumns[] {
    {u"Topic", u"Téma", u"Tema", u"Thème"},
    {u"Level", u"Szint", u"Nivel", u"Niveau"},
    {u"Sentences", u"Mondat", u"Frases", u"Phrases"},
    {u"Answered", u"Megválaszolt", u"Respondidas", u"Répondues"},
    {u"Mastered", u"Elsajátított", u"Dominadas", u"Maîtrisées"},
    {u"Right, 30 days", u"Helyes, 30 nap", u"Correctas, 30 días", u"Justes, 30 jours"},
};
// Paired by position with the cells built in showTests.
constexpr LocalizedText testColumns[] {
    {u"Date", u"Dátum", u"Fecha", u"Date"},
    {u"Mode", u"Mód", u"Modo", u"Mode"},
    {u"Items", u"Tétel", u"Frases", u"Phrases"},
    {u"Right", u"Helyes", u"Correctas", u"Justes"},
    {u"Score", u"Eredmény", u"Resultado", u"Résultat"},
};
constexpr LocalizedText orderedMode {u"in order", u"sorrendben", u"en orden", u"dans l'ordre"};
constexpr LocalizedText randomMode {u"at random", u"véletlenszerűen", u"al azar", u"au hasard"};
constexpr LocalizedText timedMode {u"timed", u"időre", u"con tiempo", u"chronométré"};
constexpr LocalizedText dayChartTitle {u"Answers of the last 30 days: right and wrong",
    u"Az utolsó 30 nap válaszai: helyes és hibás",
    u"Respuestas de los últimos 30 días: correctas e incorrectas",
    u"Réponses des 30 derniers jours : justes et fausses"};
// %1 is the bar's label, %2 its lower part and %3 its upper part, so the wording depends on
// showCharts putting right answers below wrong ones.
constexpr LocalizedText dayDescription {u"%1: %2 right, %3 wrong", u"%1: %2 helyes, %3 hibás",
    u"%1: %2 correctas, %3 incorrectas", u"%1 : %2 justes, %3 fausses"};
constexpr LocalizedText masteryChartTitle {u"Mastered sentences per topic (%)",
    u"Elsajátított mondatok témánként (%)", u"Frases dominadas por tema (%)",
    u"Phrases maîtrisées par thème (%)"};
// The second % after %2 is a literal percent sign; the number itself comes from the bar's lower
// part.
constexpr LocalizedText masteryDescription {
    u"%1: %2% mastered", u"%1: %2% elsajátítva", u"%1: %2% dominadas", u"%1 : %2 % maîtrisées"};
constexpr LocalizedText exportCaption {u"&Export…", u"&Exportálás…", u"&Exportar…", u"&Exporter…"};
constexpr LocalizedText forgetCaption {
    u"&Forget my record…", u"A napló&m törlése…", u"&Olvidar mi historial…", u"&Oublier mon historique…"};
constexpr LocalizedText closeCaption {u"&Close", u"&Bezár", u"&Cerrar", u"&Fermer"};
// Used in two cases by showRecord: when the record can be read but reports a cause for not being
// writable, and when reading it fails on a lock.
constexpr LocalizedText notKeptText {
    u"Your answers are not being kept: the data file %1 cannot be written (%2).",
    u"A válaszait a program nem tudja megőrizni: a(z) %1 adatfájlba nem lehet írni (%2).",
    u"Sus respuestas no se guardan: no se puede escribir en el archivo de datos %1 (%2).",
    u"Vos réponses ne sont pas conservées : le fichier de données %1 ne peut pas être écrit (%2)."};
// Quotes the caption of the Forget button in each language, so the two texts have to change
// together.
constexpr LocalizedText unreadableText {
    u"The record in the data file %1 cannot be read (%2). Forget my record starts it anew.",
    u"A(z) %1 adatfájlban lévő napló nem olvasható (%2). A naplóm törlése újrakezdi.",
    u"No se puede leer el historial del archivo de datos %1 (%2). Olvidar mi historial lo empieza de nuevo.",
    u"L'historique du fichier de données %1 est illisible (%2). Oublier mon historique le recommence."};
constexpr LocalizedText exportTitle {
    u"Export the record", u"A napló exportálása", u"Exportar el historial", u"Exporter l'historique"};
constexpr LocalizedText exportedText {u"The record was written to %1.", u"A napló a(z) %1 fájlba került.",
    u"El historial se escribió en %1.", u"L'historique a été écrit dans %1."};
constexpr LocalizedText cannotExportText {u"The record could not be written to %1 (%2). Nothing was changed.",
    u"A naplót nem sikerült a(z) %1 fájlba írni (%2). Semmi sem változott.",
    u"No se pudo escribir el historial en %1 (%2). No se cambió nada.",
    u"L'historique n'a pas pu être écrit dans %1 (%2). Rien n'a changé."};
constexpr LocalizedText forgetQuestion {
    u"Forget every recorded answer and every test taken? This cannot be undone.",
    u"Törli az összes rögzített választ és elvégzett tesztet? Ez nem vonható vissza.",
    u"¿Olvidar todas las respuestas y pruebas registradas? No se puede deshacer.",
    u"Oublier toutes les réponses et tous les tests enregistrés ? C'est définitif."};
constexpr LocalizedText keepAnswer {u"&Keep", u"&Megtartom", u"&Conservar", u"&Garder"};
constexpr LocalizedText forgetAnswer {u"&Forget", u"&Törlöm", u"&Olvidar", u"&Oublier"};
constexpr LocalizedText cannotForgetText {u"The record could not be forgotten (%1); it is kept as it was.",
    u"A naplót nem sikerült törölni (%1); megmaradt, ahogy volt.",
    u"No se pudo olvidar el historial (%1); se conserva como estaba.",
    u"L'historique n'a pas pu être oublié (%1) ; il est conservé tel quel."};

// Turns the mode stored with a test into the learner's language. Any value other than "timed" or
// "random" is shown as in order, so the cell is never left blank for an unknown mode.
QString testModeName(const QString& mode)
{
    if (mode == QLatin1String("timed"))
        return localized(timedMode);
    if (mode == QLatin1String("random"))
        return localized(randomMode);
    return localized(orderedMode);
}

// Topics count from 0 here, while the mastery chart labels them from 1. The catalogue caption
// carries access key marks, which would be out of place in a table cell or a description.
QString plainTopicName(int topic)
{
    return withoutAccessKeys(uiText(topicCatalogue()[topic].captionOffset));
}

// A table of the window, one Tab stop: Tab and Shift+Tab leave it at once, the arrow keys move
// inside it. The whole row of its current cell is highlighted; while the table has the focus,
// that cell (or an empty table as a whole) is framed, so that the learner sees where the
// keyboard is.
class RecordTable : public QTableWidget {
public:
    explicit RecordTable(QWidget* parent)
        : QTableWidget(parent)
    {
        setTabKeyNavigation(false);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        // The cells are painted first, because the frame has to lie on top of them.
        QTableWidget::paintEvent(event);
        if (!hasFocus())
            return;
        const QModelIndex current = currentIndex();
        // The current cell need not be selected, for example after a Ctrl+click that takes the
        // highlight off its row, so the frame's colour follows the background it is really drawn
        // on.
        const bool onHighlight = current.isValid() && selectionModel()->isSelected(current);
        QPainter painter(viewport());
        painter.setPen(QPen(palette().color(onHighlight ? QPalette::HighlightedText : QPalette::Text), 2));
        painter.setBrush(Qt::NoBrush);
        // A pen 2 pixels wide reaches 1 pixel to either side of its line; moving the rectangle in
        // by 1 keeps the whole frame inside the cell, or inside the viewport when there is no
        // current cell.
        painter.drawRect(
            QRectF(current.isValid() ? visualRect(current) : viewport()->rect()).adjusted(1, 1, -1, -1));
    }
    // paintEvent draws the frame depending on hasFocus(), so a change of focus has to repaint the
    // viewport. Updating all of it also covers the empty table, whose frame runs round the whole
    // viewport rather than one cell.
    void focusInEvent(QFocusEvent* event) override
    {
        QTableWidget::focusInEvent(event);
        viewport()->update();
    }
    // The counterpart of focusInEvent: without this repaint the old frame could stay behind and
    // suggest that the keyboard is still here.
    void focusOutEvent(QFocusEvent* event) override
    {
        QTableWidget::focusOutEvent(event);
        viewport()->update();
    }
};

// Makes a read-only table that selects whole rows and belongs to its parent. It has no columns
// until setHeaders gives it some.
QTableWidget* newTable(QWidget* parent, const char* name)
{
    auto* table = new RecordTable(parent);
    table->setObjectName(name);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->verticalHeader()->hide();
    table->setAlternatingRowColors(true);
    // Measured once from the font the table has at this moment, which is why the window sets its
    // font before it builds the controls.
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    return table;
}

// Fills one row from the left. The row and its columns must already exist; the table takes
// ownership of each new item and deletes the one it replaces, so a row can be filled again without
// clearing it.
void setRow(QTableWidget* table, int row, const QStringList& cells)
{
    for (int column = 0; column < cells.size(); ++column) {
        auto* cell = new QTableWidgetItem(cells[column]);
        // The first column holds a topic name or a date and keeps the default alignment; the
        // others go to the right, so that figures line up.
        if (column > 0)
            cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        table->setItem(row, column, cell);
    }
}

// Sets the column count as well as the titles, so it has to run before setRow puts cells in the
// table. The columns come as a reference to the array, which keeps its length: six for topics,
// five for tests.
void setHeaders(QTableWidget* table, const auto& columns)
{
    QStringList headers;
    for (const LocalizedText& column : columns)
        headers << localized(column);
    table->setColumnCount(int(headers.size()));
    table->setHorizontalHeaderLabels(headers);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Must follow the call for the whole header, which would otherwise set the first column back
    // to the width of its contents. Stretched, that column takes up the spare width.
    table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
}

// Rounds to a whole percentage: 2 of 3 is 66.67 and becomes "67%". With nothing to count it gives
// a dash, which avoids a division by zero and keeps "no answers" apart from "0%", none right.
QString percentOf(int part, int whole)
{
    return whole == 0 ? QStringLiteral("–") : QStringLiteral("%1%").arg(std::lround(part * 100.0 / whole));
}

} // namespace

namespace {

// The main window's grey, which the learner comes from.
const QColor background = bgrColor(0x00808080);

} // namespace

// Builds the window without texts or figures; load() supplies both. The font comes before
// buildControls because the tables derive their row height from it.
ProgressWindow::ProgressWindow()
    : TaskWindow(designName, {u"Progress", u"Haladás", u"Progreso", u"Progrès"})
{
    setBackground(background);
    setFont(designFont("MS Sans Serif", 8.25, true));
    buildTasksMenu(Move::ToProgress);
    buildControls();
    setClientSize(twipsSize(14400, 9600));
    connectControls();
}

void ProgressWindow::buildControls()
{
    QWidget* client = clientArea();
    m_note = new QLabel(client);
    m_note->setObjectName("recordNote");
    m_note->setWordWrap(true);
    m_note->setTextFormat(Qt::PlainText);
    m_note->setMargin(twips(60));
    paintLabel(m_note, bgrColor(0x00C0FFFF), Qt::black, true);
    // Takes no room in the layout until showRecord has something to report.
    m_note->hide();

    QPalette captions = palette();
    captions.setColor(QPalette::WindowText, readableTextOn(background));
    m_topicsCaption = new QLabel(client);
    m_topicsCaption->setObjectName("topicsCaption");
    m_topicsCaption->setPalette(captions);
    m_topics = newTable(client, "topicTable");
    // A label reacts to its access key only through a buddy, here the table that receives the
    // focus.
    m_topicsCaption->setBuddy(m_topics);
    m_testsCaption = new QLabel(client);
    m_testsCaption->setObjectName("testsCaption");
    m_testsCaption->setPalette(captions);
    m_tests = newTable(client, "testTable");
    m_testsCaption->setBuddy(m_tests);
    m_dayChart = new ProgressChart(client, "dayChart", bgrColor(0x0000C000), bgrColor(0x000000FF));
    m_masteryChart = new ProgressChart(client, "masteryChart", bgrColor(0x0000C000), bgrColor(0x00E0E0E0));

    // The captions stay empty for now: showDueCount words this button, localizeProgressWindow the
    // other three.
    m_dueButton = designButton(client, "dueButton", {});
    m_exportButton = designButton(client, "exportButton", {});
    m_forgetButton = designButton(client, "forgetButton", {});
    m_closeButton = designButton(client, "closeButton", {});

    auto* layout = new QGridLayout(client);
    layout->addWidget(m_note, 0, 0, 1, 2);
    layout->addWidget(m_topicsCaption, 1, 0);
    // The topic table spans two rows, so that the two charts can stand one above the other beside
    // it. Those two rows share the stretch, and the columns divide the width 3 to 2.
    layout->addWidget(m_topics, 2, 0, 2, 1);
    layout->addWidget(m_dayChart, 2, 1);
    layout->addWidget(m_masteryChart, 3, 1);
    layout->addWidget(m_testsCaption, 4, 0);
    layout->addWidget(m_tests, 5, 0);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {m_dueButton, m_exportButton, m_forgetButton, m_closeButton})
        buttons->addWidget(button);
    buttons->addStretch();
    layout->addLayout(buttons, 5, 1);
    layout->setRowStretch(2, 1);
    layout->setRowStretch(3, 1);
    layout->setColumnStretch(0, 3);
    layout->setColumnStretch(1, 2);
    setReadingOrder({m_topics, m_tests, m_dueButton, m_exportButton, m_forgetButton, m_closeButton});
    setEscapeButton(m_closeButton);
}

void ProgressWindow::connectControls()
{
    connect(m_dueButton, &QPushButton::clicked, this, [this] { leaveFor(Move::ToDuePractice); });
    connect(m_exportButton, &QPushButton::clicked, this, &ProgressWindow::exportRecord);
    connect(m_forgetButton, &QPushButton::clicked, this, &ProgressWindow::forgetRecord);
    connect(m_closeButton, &QPushButton::clicked, this, [this] { leaveFor(Move::ToMainWindow); });
}

// The order matters: localizing creates the table columns that showRecord then fills. The focus
// goes to Close, which stays enabled, whereas the button for due items may have just been
// disabled.
void ProgressWindow::load()
{
    placeOnLoad();
    localizeProgressWindow();
    showRecord();
    showFocus(m_closeButton);
}

void ProgressWindow::localizeProgressWindow()
{
    localizeTasksMenu();
    // Plain captions with "&": their access keys move the focus to the tables.
    m_topicsCaption->setText(localized(topicsCaptionText));
    m_testsCaption->setText(localized(testsCaptionText));
    setHeaders(m_topics, topicColumns);
    setHeaders(m_tests, testColumns);
    m_exportButton->setText(localized(exportCaption));
    m_forgetButton->setText(localized(forgetCaption));
    m_closeButton->setText(localized(closeCaption));
    localizeCaption();
}

// Reads the record into local values and then shows them, whether or not the reading succeeded.
// The values start out empty and keep what was read before an error: if tests() throws, the topics
// and charts are still filled, the test table is empty and the due count is 0. Also called by
// forgetRecord to refresh the window.
void ProgressWindow::showRecord()
{
    // Clears a note left by an earlier call; the cases below show it again if it still applies.
    m_note->hide();
    Progress progress {};
    std::vector<TestResult> tests;
    int due = 0;
    try {
        // Its reads give up on a lock as soon as its writes do: the window never waits for one.
        m_record.emplace(openConnection(dbPath, recordLockWaitMs));
        // One moment serves both the progress and the due count, so the two cannot disagree about
        // an item that falls due between the calls.
        const QDateTime now = currentTime();
        progress = m_record->progress(now);
        tests = m_record->tests();
        due = m_record->dueCount(now);
        // Not an error for reading: the figures are shown as usual, together with the note that
        // new answers are not kept.
        if (const std::optional<QString> cause = m_record->cannotWriteCause()) {
            m_note->setText(localized(notKeptText).arg(QDir::toNativeSeparators(dbPath), *cause));
            m_note->show();
        }
    } catch (const StoreError& error) {
        // A locked file may hold a perfectly good record, so it does not get the text that advises
        // forgetting it.
        const LocalizedText& note = error.kind() == StoreError::Kind::Locked ? notKeptText : unreadableText;
        m_note->setText(localized(note).arg(QDir::toNativeSeparators(dbPath), error.message()));
        m_note->show();
    }
    showTopics(progress);
    showCharts(progress);
    showTests(tests);
    showDueCount(due);
}

void ProgressWindow::showTopics(const Progress& progress)
{
    // Drops the old rows first, since the number of rows depends on which topics have sentences at
    // which levels.
    m_topics->setRowCount(0);
    for (int topic = 0; topic < topicCount; ++topic) {
        for (int level = 1; level <= levelCount; ++level) {
            const TopicLevelProgress& cell = progress.byTopic[topic][level - 1];
            // A topic without sentences at this level gets no row; one with sentences but no
            // answers yet does, with a dash for its recent result.
            if (cell.inBank == 0)
                continue;
            const int row = m_topics->rowCount();
            m_topics->insertRow(row);
            setRow(m_topics, row,
                {plainTopicName(topic), QString::number(level), QString::number(cell.inBank),
                    QString::number(cell.answered), QString::number(cell.mastered),
                    percentOf(cell.recentRight, cell.recentAnswers)});
        }
    }
}

void ProgressWindow::showCharts(const Progress& progress)
{
    std::vector<ProgressChart::Bar> days;
    // The label is the day of the month alone, short enough to fit under a bar.
    for (const DayCount& day : progress.lastDays)
        days.push_back({QString::number(day.day.day()), day.right, day.wrong});
    m_dayChart->setBars(localized(dayChartTitle), std::move(days), [](const ProgressChart::Bar& bar) {
        return localized(dayDescription).arg(bar.label).arg(bar.lower).arg(bar.upper);
    });

    std::vector<ProgressChart::Bar> topics;
    for (int topic = 0; topic < topicCount; ++topic) {
        int inBank = 0;
        int mastered = 0;
        // Adds up sentences over the levels instead of averaging percentages: 10 of 20 and 5 of 80
        // make 15 of 100, so 15%, not the mean of 50% and 6.25%.
        for (const TopicLevelProgress& cell : progress.byTopic[topic]) {
            inBank += cell.inBank;
            mastered += cell.mastered;
        }
        const int percent = inBank == 0 ? 0 : int(std::lround(mastered * 100.0 / inBank));
        // The two parts always add up to 100, so the bars are equally tall and can be compared as
        // percentages. A topic without sentences counts as 0% mastered.
        topics.push_back({QString::number(topic + 1), percent, 100 - percent});
    }
    m_masteryChart->setBars(
        localized(masteryChartTitle), std::move(topics), [](const ProgressChart::Bar& bar) {
            // Turns the label back into a topic index, "3" into 2, so the description can give the
            // name where the chart has room for a number only. Other label texts would break this.
            return localized(masteryDescription).arg(plainTopicName(bar.label.toInt() - 1)).arg(bar.lower);
        });
}

void ProgressWindow::showTests(const std::vector<TestResult>& tests)
{
    // Rows that remain keep their old items until setRow replaces them; surplus rows are removed
    // here.
    m_tests->setRowCount(int(tests.size()));
    for (int row = 0; row < int(tests.size()); ++row) {
        const TestResult& test = tests[row];
        // The time is converted to the learner's time zone for display, and the score is the
        // stored percentage, not one worked out again from the items.
        setRow(m_tests, row,
            {test.time.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")), testModeName(test.mode),
                QString::number(test.items), QString::number(test.right),
                QStringLiteral("%1%").arg(test.percent)});
    }
}

// With nothing due, or when the count could not be read and stayed 0, the button is disabled, so
// due practice is not started from here without sentences.
void ProgressWindow::showDueCount(int count)
{
    m_dueButton->setText(practiseDueItemsCaption(count));
    m_dueButton->setEnabled(count > 0);
}

// Through a save file: a folder that cannot be written leaves any earlier export as it was.
void ProgressWindow::exportRecord()
{
    const std::optional<QString> path = dialogs().saveFileName(this, localized(exportTitle),
        QDir::home().filePath(QStringLiteral("zelvano-record.csv")), QStringLiteral("CSV (*.csv)"));
    if (!path || !m_record)
        return;
    // The data goes to a temporary file that replaces the chosen one only at commit(); this is
    // what lets the failure message say that nothing was changed.
    QSaveFile file(*path);
    QString cause;
    try {
        if (file.open(QIODevice::WriteOnly)) {
            m_record->exportCsv(file);
            // commit() also returns false if an earlier write failed, for instance on a full disk,
            // so success is reported only after it.
            if (file.commit()) {
                showMessage(
                    localized(exportedText).arg(QDir::toNativeSeparators(*path)), MessageIcon::Information);
                return;
            }
        }
        // Reached when either open() or commit() failed; the file holds the reason for both.
        cause = file.errorString();
    } catch (const StoreError& error) {
        // The record failed halfway through, so the part already written is discarded and never
        // replaces an earlier export.
        file.cancelWriting();
        cause = error.message();
    }
    showMessage(
        localized(cannotExportText).arg(QDir::toNativeSeparators(*path), cause), MessageIcon::Exclamation);
}

void ProgressWindow::forgetRecord()
{
    // A true result from ask() ends here with the record untouched.
    if (!m_record
        || dialogs().ask(
            this, localized(forgetQuestion), messageTitle(), localized(keepAnswer), localized(forgetAnswer)))
        return;
    try {
        m_record->forget();
    } catch (const StoreError& error) {
        showMessage(localized(cannotForgetText).arg(error.message()), MessageIcon::Exclamation);
    }
    // Runs after a failure too, so the window shows what the data file holds now instead of
    // assuming that the record is gone.
    showRecord();
}

} // namespace zv
