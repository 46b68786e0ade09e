/*
 * Turns sentence and failed-item records into lists of column values, reads sentences back from
 * such lists, and inserts both kinds into their tables. An empty field travels as a null QVariant.
 * Each insert function builds its rows in memory and passes them to one shared routine that binds
 * by position, so value order, column list and placeholders must agree.
 */
#include "data/records.h"

namespace zv {

namespace {

QVariant field(const QString& text)
{
    // Null and empty differ here: a null QString becomes an empty field, an empty but non-null one
    // stays a text.
    return text.isNull() ? QVariant() : QVariant(text);
}

QVariant field(const std::optional<int>& number)
{
    return number ? QVariant(*number) : QVariant();
}

std::optional<int> number(const QVariant& value)
{
    return value.isNull() ? std::nullopt : std::optional<int>(value.toInt());
}

QString text(const QVariant& value)
{
    return value.isNull() ? QString() : value.toString();
}

void insertRows(const Connection& connection, const char* sql, const std::vector<std::vector<QVariant>>& rows)
{
    // The commit comes after the last row, so a bind or step that throws leaves it unreached.
    Transaction transaction(connection);
    Statement insert(connection, sql);
    for (const std::vector<QVariant>& values : rows) {
        // Parameters count from 1 and the vector from 0: values[0] goes to ?1.
        for (int i = 0; i < int(values.size()); ++i)
            insert.bind(i + 1, values[i]);
        insert.step();
        // SQLite takes new bindings on a stepped statement only after a reset.
        insert.reset();
    }
    transaction.commit();
}

} // namespace

QuestionValues fieldValues(const QuestionRecord& q)
{
    return {field(q.sorszam), field(q.mondat), field(q.a), field(q.b), field(q.c), field(q.d),
        field(q.felelet1), field(q.felelet2), field(q.szint), field(q.kulcs1), field(q.kulcs2),
        field(q.sorrend2)};
}

QuestionRecord questionRecord(const QuestionValues& values)
{
    QuestionRecord q;
    // The indexes are places in questionFields and must change with it: 8 is szint, 11 is
    // sorrend2.
    q.sorszam = number(values[0]);
    q.mondat = text(values[1]);
    q.a = text(values[2]);
    q.b = text(values[3]);
    q.c = text(values[4]);
    q.d = text(values[5]);
    q.felelet1 = text(values[6]);
    q.felelet2 = text(values[7]);
    q.szint = number(values[8]);
    q.kulcs1 = text(values[9]);
    q.kulcs2 = text(values[10]);
    q.sorrend2 = number(values[11]);
    return q;
}

void insertQuestions(const Connection& connection, const std::vector<QuestionRecord>& questions)
{
    std::vector<std::vector<QVariant>> rows;
    for (const QuestionRecord& q : questions) {
        const QuestionValues values = fieldValues(q);
        rows.emplace_back(values.begin(), values.end());
    }
    insertRows(connection,
        "INSERT INTO test1 (sorszam, mondat, a, b, c, d, felelet1, felelet2, szint, kulcs1, kulcs2, "
        "sorrend2) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12)",
        rows);
}

void insertFailedItems(const Connection& connection, const std::vector<FailedItemRecord>& items)
{
    std::vector<std::vector<QVariant>> rows;
    for (const FailedItemRecord& item : items)
        rows.push_back({field(item.hiba), field(item.mondat), field(item.a), field(item.b), field(item.c),
            field(item.d), field(item.felelet1), field(item.felelet2)});
    insertRows(connection,
        "INSERT INTO hiba1 (hiba, mondat, a, b, c, d, felelet1, felelet2) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)",
        rows);
}

} // namespace zv
