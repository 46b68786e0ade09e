/*
 * Opens a table as a record set and hands its current row to the bound views. open() builds the
 * database and record set, then sets an observer that leads to showCurrentRow(), which runs the
 * views before it emits currentChanged. recordset() and database() throw until an open has
 * succeeded.
 */
#include "data/recordsource.h"

namespace zv {

RecordSource::RecordSource(const QString& table, QObject* parent)
    : QObject(parent)
    , m_table(table)
{
}

void RecordSource::open()
{
    // Both are emptied first and filled only at the end, so a failed open or sort leaves the
    // source closed.
    m_recordset.reset();
    m_database.reset();
    Database database = Database::open(m_databaseName);
    RecordSet rows = m_readOnly ? database.openSnapshot(m_table) : database.openDynaset(m_table);
    if (m_readOnly && !m_sort.isEmpty()) {
        rows.setSort(m_sort);
        rows = rows.snapshot();
    }
    m_database = std::move(database);
    m_recordset = std::move(rows);
    m_recordset->setObserver([this] { showCurrentRow(); });
    showCurrentRow();
}

RecordSet& RecordSource::recordset()
{
    if (!m_recordset)
        throw StoreError(StoreError::Kind::NoCurrentRow,
            QStringLiteral("The record source %1 is not open.").arg(objectName()));
    return *m_recordset;
}

Database& RecordSource::database()
{
    // Called for its check alone: open() fills both members together, so an open record set means
    // a database.
    recordset();
    return *m_database;
}

void RecordSource::bindRow(std::function<void(const RecordSet&)> show)
{
    m_rowViews.append(std::move(show));
}

void RecordSource::showCurrentRow()
{
    RecordSet& rows = *m_recordset;
    // Standing before the first or after the last row, bound controls keep what they show.
    if (rows.hasCurrentRow() || rows.isEditing())
        for (const auto& show : std::as_const(m_rowViews))
            show(rows);
    // Emitted even with no row to show, so listeners also learn of that.
    emit currentChanged();
}

} // namespace zv
