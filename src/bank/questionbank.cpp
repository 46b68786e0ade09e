/*
 * Moves a question bank between two forms, TAB-separated text and an SQLite data file. One pair of
 * functions reads and writes the text, another pair the data file, and a QuestionBank is what
 * passes between them. Its explanations, when present, run parallel to its questions: entry n
 * explains sentence n, and the writers rely on that. A list that is present but holds only empty
 * explanations still means that the bank has the columns.
 */
#include "bank/questionbank.h"

#include "data/copyupgrade.h"
#include "data/schema.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <QTextStream>

namespace zv {

namespace {

// The order is part of the text format: readQuestionBank takes cells 0 to 11 by these positions
// and cellsOf lists them the same way, so all three change together. The explanation columns
// follow as cells 12 and 13.
const QStringList bankColumns = {
    "sorszam", "szint", "kulcs1", "kulcs2", "sorrend2", "felelet2", "felelet1", "mondat", "a", "b", "c", "d"};
const QStringList explanationColumns = {"magyarazat_en", "magyarazat_hu"};

// An empty cell is a missing number, not an error. Anything else must fit an int: "12" gives 12,
// while "1.5", "1x" and "3000000000" throw.
std::optional<int> wholeNumber(const QString& cell, int line, const QString& column)
{
    if (cell.isEmpty())
        return std::nullopt;
    bool ok = false;
    const int value = cell.toInt(&ok);
    if (!ok)
        throw QuestionBankError(QStringLiteral("line %1: %2 is not a whole number: \"%3\"")
                                    .arg(line)
                                    .arg(column, cell)
                                    .toStdString());
    return value;
}

QString cell(const std::optional<int>& number)
{
    return number ? QString::number(*number) : QString();
}

// A sentence's cells in the order of bankColumns.
QStringList cellsOf(const QuestionRecord& q)
{
    return {cell(q.sorszam), cell(q.szint), q.kulcs1, q.kulcs2, cell(q.sorrend2), q.felelet2, q.felelet1,
        q.mondat, q.a, q.b, q.c, q.d};
}

} // namespace

QuestionBank readQuestionBank(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw QuestionBankError(QStringLiteral("cannot read %1").arg(path).toStdString());
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);

    QuestionBank bank;
    const QStringList header = in.readLine().split('\t');
    // The whole header has to match, names and order. Engaging explanations here, still empty, is
    // what tells the loop below to collect them.
    if (header == bankColumns + explanationColumns)
        bank.explanations.emplace();
    else if (header != bankColumns)
        throw QuestionBankError(
            QStringLiteral("line 1: the header must name the columns %1, optionally followed by %2")
                .arg(bankColumns.join(' '), explanationColumns.join(' '))
                .toStdString());
    const qsizetype columnCount = header.size();

    std::vector<QuestionRecord>& questions = bank.questions;
    QSet<int> orderKeys;
    for (int line = 2; !in.atEnd(); ++line) {
        const QString text = in.readLine();
        if (text.trimmed().isEmpty())
            continue;
        QStringList cells = text.split('\t');
        if (cells.size() != columnCount)
            throw QuestionBankError(QStringLiteral("line %1: %2 columns instead of %3")
                                        .arg(line)
                                        .arg(cells.size())
                                        .arg(columnCount)
                                        .toStdString());
        for (QString& cell : cells)
            if (cell.isEmpty())
                cell = QString();
        QuestionRecord q;
        q.sorszam = wholeNumber(cells[0], line, "sorszam");
        q.szint = wholeNumber(cells[1], line, "szint");
        q.kulcs1 = cells[2];
        q.kulcs2 = cells[3];
        q.sorrend2 = wholeNumber(cells[4], line, "sorrend2");
        q.felelet2 = cells[5];
        q.felelet1 = cells[6];
        q.mondat = cells[7];
        q.a = cells[8];
        q.b = cells[9];
        q.c = cells[10];
        q.d = cells[11];
        // Order keys must differ, but any number of sentences may have none.
        if (q.sorrend2 && orderKeys.contains(*q.sorrend2))
            throw QuestionBankError(QStringLiteral("line %1: sorrend2 %2 is used twice")
                                        .arg(line)
                                        .arg(*q.sorrend2)
                                        .toStdString());
        if (q.sorrend2)
            orderKeys.insert(*q.sorrend2);
        questions.push_back(q);
        if (bank.explanations)
            bank.explanations->push_back({cells[12], cells[13]});
    }
    return bank;
}

QString textFaultText(FieldRule rule)
{
    switch (rule) {
    case FieldRule::OneLine:
        return QStringLiteral("a TAB or a line break");
    case FieldRule::NoNul:
        return QStringLiteral("a NUL character");
    default:
        return {};
    }
}

QByteArray questionBankText(const QuestionBank& bank)
{
    const QStringList columns = bank.explanations ? bankColumns + explanationColumns : bankColumns;
    QString text = columns.join('\t') + '\n';
    for (size_t n = 0; n < bank.questions.size(); ++n) {
        const QuestionRecord& q = bank.questions[n];
        QStringList cells = cellsOf(q);
        if (bank.explanations)
            cells << bank.explanations->at(n).english << bank.explanations->at(n).hungarian;
        // Checked before joining: a TAB inside mondat would turn 12 cells into 13 and a line break
        // would split the sentence in two, so readQuestionBank could not read the text back.
        for (int i = 0; i < cells.size(); ++i)
            if (const std::optional<FieldRule> rule = textFault(cells[i]))
                throw QuestionBankError(
                    QStringLiteral("sentence %1: %2 holds %3, which the text form cannot carry")
                        .arg(cell(q.sorszam), columns[i], textFaultText(*rule))
                        .toStdString());
        text += cells.join('\t') + '\n';
    }
    return text.toUtf8();
}

QuestionBank readDataFileBank(const QString& path)
{
    const Connection connection = openConnection(path);
    QuestionBank bank;
    // sorszam IS NULL is 0 for a numbered sentence and 1 for one without, which sorts the latter
    // last; rowid settles equal numbers. Column i goes to values[i], so this order, which differs
    // from bankColumns, must stay the one questionRecord takes.
    Statement select(connection,
        "SELECT sorszam, mondat, a, b, c, d, felelet1, felelet2, szint, kulcs1, kulcs2, sorrend2 "
        "FROM test1 ORDER BY sorszam IS NULL, sorszam, rowid");
    std::vector<QuestionRecord> questions;
    while (select.step()) {
        QuestionValues values;
        for (int i = 0; i < int(values.size()); ++i)
            values[i] = select.column(i);
        questions.push_back(questionRecord(values));
    }
    bank.questions = std::move(questions);
    if (hasExplanationTable(connection)) {
        // Looked up by number, so the table's own order does not matter. If a number came twice,
        // the later explanation would win; a number with no row gets an empty one from value().
        QHash<int, Explanation> bySentence;
        for (auto& [sorszam, explanation] : readAllExplanations(connection))
            bySentence.insert(sorszam, std::move(explanation));
        bank.explanations.emplace();
        for (const QuestionRecord& q : bank.questions)
            bank.explanations->push_back(q.sorszam ? bySentence.value(*q.sorszam) : Explanation {});
    }
    return bank;
}

namespace {

// Each explanation under its sentence's number; a bank with the columns gets the table even
// when every cell is empty, so that it exports with them again.
void insertExplanations(const Connection& connection, const QuestionBank& bank)
{
    execute(connection, explanationSchema);
    Transaction transaction(connection);
    Statement insert(
        connection, "INSERT INTO magyarazat (sorszam, magyarazat_en, magyarazat_hu) VALUES (?, ?, ?)");
    QSet<int> explained;
    for (size_t n = 0; n < bank.questions.size(); ++n) {
        const Explanation& explanation = bank.explanations->at(n);
        // No row is written for an empty explanation; readDataFileBank gives an empty one back for
        // it.
        if (explanation.isEmpty())
            continue;
        const std::optional<int> sorszam = bank.questions[n].sorszam;
        // An explanation is found again by its sentence number alone. Two sentences numbered 5 are
        // accepted while at most one of them has an explanation; a second explanation throws.
        if (!sorszam || explained.contains(*sorszam))
            throw QuestionBankError(
                QStringLiteral("sentence %1: its explanation needs a sentence number of its own")
                    .arg(cell(sorszam))
                    .toStdString());
        explained.insert(*sorszam);
        insert.bind(1, *sorszam);
        insert.bind(2, explanation.english);
        insert.bind(3, explanation.hungarian);
        insert.step();
        insert.reset();
    }
    transaction.commit();
}

} // namespace

// Writes everything to a ".part" file beside the target and gives it the real name only at the
// end. The connection lives inside the try block, so it has gone out of scope before the file is
// removed or renamed.
void writeDataFile(const QString& path, const QuestionBank& bank, int bankVersion)
{
    const QString partial = path + ".part";
    try {
        const Connection connection = createDataFile(partial);
        insertQuestions(connection, bank.questions);
        if (bank.explanations)
            insertExplanations(connection, bank);
        setBankVersion(connection, bankVersion);
    } catch (...) {
        QFile::remove(partial);
        throw;
    }
    // QFile::rename does not replace an existing file, so the old one has to go first.
    QFile::remove(path);
    if (!QFile::rename(partial, path)) {
        QFile::remove(partial);
        throw QuestionBankError(QStringLiteral("cannot write %1").arg(path).toStdString());
    }
}

} // namespace zv
