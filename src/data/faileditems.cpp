/*
 * Tells the failed items in hiba1 apart from the placeholder row at its start, and deletes items
 * while keeping that row. Reading pairs each item's texts with its rowid, and deleting by list
 * compares both again. Both ways of deleting finish by making sure, inside the same transaction,
 * that the first row is a placeholder.
 */
#include "data/faileditems.h"

#include "data/recordset.h"

#include <array>

namespace zv {

namespace {

FailedItemRecord failedItemRecord(const RecordSet& row)
{
    return {row.text("hiba"), row.text("mondat"), row.text("a"), row.text("b"), row.text("c"), row.text("d"),
        row.text("felelet1"), row.text("felelet2")};
}

std::array<QString, 8> fieldsOf(const FailedItemRecord& item)
{
    // The order must match parameters ?2 to ?9 of the DELETE in deleteFailedItems, which binds
    // these by index.
    return {item.hiba, item.mondat, item.a, item.b, item.c, item.d, item.felelet1, item.felelet2};
}

// The first row of the table, if it is the placeholder.
std::optional<qint64> placeholderRow(const Connection& connection)
{
    Statement first(connection,
        "SELECT rowid, hiba, mondat, a, b, c, d, felelet1, felelet2 FROM hiba1 ORDER BY rowid LIMIT 1");
    if (!first.step())
        return std::nullopt;
    FailedItemRecord row;
    std::array<QString*, 8> fields {
        &row.hiba, &row.mondat, &row.a, &row.b, &row.c, &row.d, &row.felelet1, &row.felelet2};
    // Column 0 is the rowid, so the texts start one further on: hiba comes from column 1 and
    // felelet2 from column 8.
    for (std::size_t i = 0; i < fields.size(); ++i)
        *fields[i] = first.column(int(i) + 1).toString();
    if (!isPlaceholder(row))
        return std::nullopt;
    return first.column(0).toLongLong();
}

// A placeholder before the first row, when the first row is none.
void restorePlaceholder(const Connection& connection)
{
    if (placeholderRow(connection))
        return;
    const FailedItemRecord placeholder = placeholderFailedItem();
    // The new row gets the rowid just below the smallest, which puts it first in rowid order: a
    // table starting at 5 gets 4, and an empty one, where min is NULL, gets 0.
    Statement insert(connection,
        "INSERT INTO hiba1 (rowid, hiba, mondat) VALUES ((SELECT ifnull(min(rowid), 1) - 1 FROM hiba1), ?1, "
        "?2)");
    insert.bind(1, placeholder.hiba);
    insert.bind(2, placeholder.mondat);
    insert.step();
}

} // namespace

FailedItemRows failedItemRows(const RecordSet& table)
{
    FailedItemRows rows;
    RecordSet all = table.snapshot();
    for (int position = 0; !all.eof(); ++position, all.moveNext()) {
        const FailedItemRecord item = failedItemRecord(all);
        if (position == 0 && isPlaceholder(item))
            rows.firstPosition = 1;
        else
            rows.items.push_back({all.rowId(), item});
    }
    return rows;
}

void deleteFailedItems(const Connection& connection, const std::vector<StoredFailedItem>& items)
{
    Transaction transaction(connection);
    // An empty field reads as an empty text, stored as NULL or as ''.
    Statement erase(connection,
        "DELETE FROM hiba1 WHERE rowid = ?1 AND ifnull(hiba, '') = ?2 AND ifnull(mondat, '') = ?3 "
        "AND ifnull(a, '') = ?4 AND ifnull(b, '') = ?5 AND ifnull(c, '') = ?6 AND ifnull(d, '') = ?7 "
        "AND ifnull(felelet1, '') = ?8 AND ifnull(felelet2, '') = ?9");
    for (const StoredFailedItem& stored : items) {
        // The rowid finds the row, and the eight texts bound after it confirm that it is still the
        // one read.
        erase.bind(1, stored.rowid);
        const std::array<QString, 8> fields = fieldsOf(stored.item);
        // A comparison with NULL is never true in SQL, so a null string goes in as '' to match
        // what ifnull makes of an empty column.
        for (std::size_t i = 0; i < fields.size(); ++i)
            erase.bind(int(i) + 2, fields[i].isNull() ? QStringLiteral("") : fields[i]);
        erase.step();
        // SQLite takes new bindings only after a reset, which lets one prepared statement serve
        // the whole list.
        erase.reset();
    }
    // Before the commit, so that the deletions and the placeholder reach the file together.
    restorePlaceholder(connection);
    transaction.commit();
}

void deleteAllFailedItems(const Connection& connection)
{
    Transaction transaction(connection);
    if (const std::optional<qint64> placeholder = placeholderRow(connection)) {
        // An existing placeholder keeps its row and rowid; everything else goes.
        Statement erase(connection, "DELETE FROM hiba1 WHERE rowid <> ?1");
        erase.bind(1, *placeholder);
        erase.step();
    } else {
        execute(connection, "DELETE FROM hiba1");
        // The table is empty here, so the placeholder is inserted with rowid 0.
        restorePlaceholder(connection);
    }
    transaction.commit();
}

} // namespace zv
