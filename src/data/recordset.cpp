#include "data/recordset.h"

#include <algorithm>

namespace zv {

namespace {

QString quoted(const QString& name)
{
    return QLatin1Char('"') + QString(name).replace('"', "\"\"") + '"';
}

QStringList quotedFieldNames(const TableInfo& table)
{
    QStringList names;
    for (const FieldInfo& field : table.fields)
        names << quoted(field.name);
    return names;
}

// A write by rowid that changed nothing: the row was deleted since it was read.
void requireOneRowChanged(const Connection& connection, const TableInfo& table)
{
    if (changedRows(connection) != 1)
        throw StoreError(StoreError::Kind::RowGone,
            QStringLiteral("The record no longer exists in the table %1: another program deleted it.")
                .arg(table.name));
}

StoreError noCurrentRow()
{
    return StoreError(StoreError::Kind::NoCurrentRow, QStringLiteral("No current record."));
}

bool isNumber(const QVariant& value)
{
    const int type = value.typeId();
    return type != QMetaType::QString && value.canConvert<double>();
}

} // namespace

int compareFieldValues(const QVariant& left, const QVariant& right)
{
    // Rows hold an invalid QVariant for an empty field (QVariant::isNull is far slower to ask).
    if (!left.isValid() || !right.isValid())
        return int(left.isValid()) - int(right.isValid());
    // Whole numbers are what the store holds; compare them without conversions.
    if (left.typeId() == QMetaType::LongLong && right.typeId() == QMetaType::LongLong) {
        const qint64 l = *static_cast<const qint64*>(left.constData());
        const qint64 r = *static_cast<const qint64*>(right.constData());
        return l < r ? -1 : (r < l ? 1 : 0);
    }
    if (isNumber(left) && isNumber(right)) {
        const double l = left.toDouble();
        const double r = right.toDouble();
        return l < r ? -1 : (r < l ? 1 : 0);
    }
    return left.toString().compare(right.toString(), Qt::CaseInsensitive);
}

TableInfo readTableInfo(const Connection& connection, const QString& table)
{
    TableInfo info;
    {
        Statement find(
            connection, "SELECT name FROM sqlite_schema WHERE type = 'table' AND lower(name) = lower(?1)");
        find.bind(1, table);
        if (!find.step())
            throw StoreError(
                StoreError::Kind::UnknownName, QStringLiteral("The data file has no table %1.").arg(table));
        info.name = find.column(0).toString();
    }
    {
        Statement columns(connection, "SELECT name, type FROM pragma_table_info(?1) ORDER BY cid");
        columns.bind(1, info.name);
        while (columns.step()) {
            // SQLite's rule of type affinity: a declared type that contains INT holds whole numbers.
            const bool integer = columns.column(1).toString().contains("INT", Qt::CaseInsensitive);
            info.fields.append(
                {columns.column(0).toString(), integer ? FieldType::Integer : FieldType::Text});
        }
    }
    Statement indexes(connection,
        "SELECT l.name, l.\"unique\", i.name FROM pragma_index_list(?1) AS l, "
        "pragma_index_info(l.name) AS i WHERE l.origin = 'c' ORDER BY l.seq");
    indexes.bind(1, info.name);
    while (indexes.step())
        info.indexes.append({indexes.column(0).toString(), indexes.column(2).toString(),
            indexes.column(1).toLongLong() != 0});
    return info;
}

QByteArray RecordSet::selectSql(const TableInfo& table, bool oneRow)
{
    const QString where = oneRow ? QStringLiteral(" WHERE rowid = ?1") : QString();
    return QStringLiteral("SELECT rowid, %1 FROM %2%3 ORDER BY rowid")
        .arg(quotedFieldNames(table).join(", "), quoted(table.name), where)
        .toUtf8();
}

std::vector<RecordSet::RowPtr> RecordSet::collectRows(Statement& select, int fieldCount)
{
    std::vector<RowPtr> rows;
    while (select.step()) {
        auto row = std::make_shared<Row>(Row {select.column(0).toLongLong(), {}});
        row->values.reserve(fieldCount);
        for (int i = 0; i < fieldCount; ++i)
            row->values.push_back(select.column(i + 1));
        rows.push_back(std::move(row));
    }
    select.reset();
    return rows;
}

RecordSet::RowPtr RecordSet::readRow(qint64 rowid)
{
    Statement& select = prepared(selectSql(*m_table, true));
    select.bind(1, rowid);
    return collectRows(select, int(m_table->fields.size())).front();
}

Statement& RecordSet::prepared(const QByteArray& sql)
{
    std::unique_ptr<Statement>& statement = m_statements[sql];
    if (!statement)
        statement = std::make_unique<Statement>(m_connection, sql.constData());
    return *statement;
}

RecordSet RecordSet::open(const Connection& connection, const QString& table, Type type)
{
    auto info = std::make_shared<TableInfo>(readTableInfo(connection, table));
    Statement select(connection, selectSql(*info, false).constData());
    std::vector<RowPtr> rows = collectRows(select, int(info->fields.size()));
    return RecordSet(type, connection, std::move(info), std::move(rows));
}

RecordSet::RecordSet(
    Type type, Connection connection, std::shared_ptr<const TableInfo> table, std::vector<RowPtr> rows)
    : m_type(type)
    , m_connection(std::move(connection))
    , m_table(std::move(table))
    , m_rows(std::move(rows))
{
}

RecordSet::RecordSet(RecordSet&&) noexcept = default;
RecordSet& RecordSet::operator=(RecordSet&&) noexcept = default;
RecordSet::~RecordSet() = default;

int RecordSet::fieldIndex(const QString& field) const
{
    for (int i = 0; i < m_table->fields.size(); ++i)
        if (m_table->fields[i].name.compare(field, Qt::CaseInsensitive) == 0)
            return i;
    throw StoreError(StoreError::Kind::UnknownName,
        QStringLiteral("The table %1 has no field %2.").arg(m_table->name, field));
}

bool RecordSet::bof() const
{
    return m_rows.empty() || m_position < 0;
}

bool RecordSet::eof() const
{
    return m_rows.empty() || m_position >= int(m_rows.size());
}

bool RecordSet::hasCurrentRow() const
{
    return !m_currentDeleted && !bof() && !eof();
}

int RecordSet::absolutePosition() const
{
    return hasCurrentRow() ? m_position : -1;
}

void RecordSet::setObserver(std::function<void()> leavingRow, std::function<void()> currentChanged)
{
    m_leavingRow = std::move(leavingRow);
    m_currentChanged = std::move(currentChanged);
}

void RecordSet::leaveRow()
{
    if (m_leavingRow)
        m_leavingRow();
    m_editMode = EditMode::None;
}

void RecordSet::changed()
{
    if (m_currentChanged)
        m_currentChanged();
}

void RecordSet::moveTo(int position)
{
    m_position = position;
    m_currentDeleted = false;
    changed();
}

void RecordSet::moveFirst()
{
    if (m_rows.empty())
        throw noCurrentRow();
    leaveRow();
    moveTo(0);
}

void RecordSet::moveLast()
{
    if (m_rows.empty())
        throw noCurrentRow();
    leaveRow();
    moveTo(int(m_rows.size()) - 1);
}

void RecordSet::moveNext()
{
    if (!m_currentDeleted && eof())
        throw noCurrentRow();
    leaveRow();
    // After a delete the next row has already moved up into the current place.
    moveTo(m_currentDeleted ? m_position : m_position + 1);
}

void RecordSet::movePrevious()
{
    if (!m_currentDeleted && bof())
        throw noCurrentRow();
    leaveRow();
    moveTo(m_position - 1);
}

QVariant RecordSet::value(const QString& field) const
{
    const int index = fieldIndex(field);
    if (m_editMode != EditMode::None)
        return m_buffer[index];
    if (!hasCurrentRow())
        throw noCurrentRow();
    return m_rows[m_position]->values[index];
}

QString RecordSet::text(const QString& field) const
{
    return value(field).toString();
}

void RecordSet::setValue(const QString& field, const QVariant& value)
{
    const int index = fieldIndex(field);
    if (m_editMode == EditMode::None)
        throw StoreError(StoreError::Kind::NotEditing,
            QStringLiteral("Update without AddNew or Edit: field %1 cannot be set.").arg(field));
    m_buffer[index] = value;
}

void RecordSet::findFirst(const QString& criteria)
{
    const Criteria parsed = Criteria::parse(criteria, m_table->fields);
    const auto hit = std::find_if(
        m_rows.begin(), m_rows.end(), [&](const RowPtr& row) { return parsed.matches(row->values); });
    m_noMatch = hit == m_rows.end();
    if (!m_noMatch) {
        leaveRow();
        moveTo(int(hit - m_rows.begin()));
    }
}

void RecordSet::findNext(const QString& criteria)
{
    const Criteria parsed = Criteria::parse(criteria, m_table->fields);
    int start = m_currentDeleted ? m_position : m_position + 1;
    start = std::clamp(start, 0, int(m_rows.size()));
    const auto hit = std::find_if(
        m_rows.begin() + start, m_rows.end(), [&](const RowPtr& row) { return parsed.matches(row->values); });
    m_noMatch = hit == m_rows.end();
    if (!m_noMatch) {
        leaveRow();
        moveTo(int(hit - m_rows.begin()));
    }
}

void RecordSet::sortRows(int field, bool descending)
{
    std::stable_sort(m_rows.begin(), m_rows.end(), [&](const RowPtr& a, const RowPtr& b) {
        const int order = compareFieldValues(a->values[field], b->values[field]);
        return descending ? order > 0 : order < 0;
    });
}

void RecordSet::setIndex(const QString& name)
{
    if (m_type != Type::Table)
        throw StoreError(StoreError::Kind::Failed, QStringLiteral("Only a table handle has an index."));
    const auto found = std::find_if(m_table->indexes.begin(), m_table->indexes.end(),
        [&](const IndexInfo& index) { return index.name.compare(name, Qt::CaseInsensitive) == 0; });
    if (found == m_table->indexes.end())
        throw StoreError(StoreError::Kind::UnknownName,
            QStringLiteral("The table %1 has no index %2.").arg(m_table->name, name));
    leaveRow();
    m_index = &*found;
    sortRows(fieldIndex(m_index->field), false);
    moveTo(0);
}

void RecordSet::seek(const QVariant& key)
{
    if (!m_index)
        throw StoreError(StoreError::Kind::Failed, QStringLiteral("Seek needs a current index."));
    const int field = fieldIndex(m_index->field);
    const auto hit = std::lower_bound(m_rows.begin(), m_rows.end(), key,
        [&](const RowPtr& row, const QVariant& k) { return compareFieldValues(row->values[field], k) < 0; });
    m_noMatch = hit == m_rows.end() || compareFieldValues((*hit)->values[field], key) != 0;
    leaveRow();
    // A failed seek leaves no current row, so a stale row is never mistaken for the one sought.
    moveTo(m_noMatch ? int(m_rows.size()) : int(hit - m_rows.begin()));
}

void RecordSet::requireWritable() const
{
    if (m_type == Type::Snapshot)
        throw StoreError(StoreError::Kind::ReadOnly, QStringLiteral("A snapshot cannot be changed."));
}

void RecordSet::edit()
{
    requireWritable();
    if (!hasCurrentRow())
        throw noCurrentRow();
    m_buffer = m_rows[m_position]->values;
    m_editMode = EditMode::Edit;
}

void RecordSet::addNew()
{
    requireWritable();
    m_buffer.assign(m_table->fields.size(), QVariant());
    m_editMode = EditMode::AddNew;
    changed();
}

void RecordSet::cancelUpdate()
{
    if (m_editMode == EditMode::None)
        return;
    m_editMode = EditMode::None;
    changed();
}

int RecordSet::positionOfRow(qint64 rowid) const
{
    const auto found
        = std::find_if(m_rows.begin(), m_rows.end(), [&](const RowPtr& row) { return row->rowid == rowid; });
    return int(found - m_rows.begin());
}

void RecordSet::update()
{
    if (m_editMode == EditMode::None)
        throw StoreError(StoreError::Kind::NotEditing, QStringLiteral("Update without AddNew or Edit."));
    const QStringList names = quotedFieldNames(*m_table);
    QStringList places;
    for (int i = 0; i < names.size(); ++i)
        places << QStringLiteral("?%1").arg(i + 1);
    const bool adding = m_editMode == EditMode::AddNew;
    QString sql;
    if (adding) {
        sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3) RETURNING rowid")
                  .arg(quoted(m_table->name), names.join(", "), places.join(", "));
    } else {
        QStringList assignments;
        for (int i = 0; i < names.size(); ++i)
            assignments << names[i] + " = " + places[i];
        sql = QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?%3")
                  .arg(quoted(m_table->name), assignments.join(", "))
                  .arg(names.size() + 1);
    }
    // The reshuffle and the editor write row after row: prepare each kind of write once.
    Statement& write = prepared(sql.toUtf8());
    for (int i = 0; i < int(m_buffer.size()); ++i)
        write.bind(i + 1, m_buffer[i]);
    if (!adding)
        write.bind(int(m_buffer.size()) + 1, m_rows[m_position]->rowid);
    const qint64 newRowid = adding && write.step() ? write.column(0).toLongLong() : -1;
    while (write.step()) { }
    write.reset();
    if (!adding)
        requireOneRowChanged(m_connection, *m_table);

    // Keep the rows as the file now holds them (the store may have converted a value).
    if (adding) {
        const qint64 current = hasCurrentRow() ? m_rows[m_position]->rowid : -1;
        m_rows.push_back(readRow(newRowid));
        if (m_index) {
            sortRows(fieldIndex(m_index->field), false);
            if (current >= 0)
                m_position = positionOfRow(current);
        }
    } else {
        m_rows[m_position] = readRow(m_rows[m_position]->rowid);
    }
    m_editMode = EditMode::None;
}

void RecordSet::remove()
{
    requireWritable();
    if (!hasCurrentRow())
        throw noCurrentRow();
    const QByteArray sql
        = QStringLiteral("DELETE FROM %1 WHERE rowid = ?1").arg(quoted(m_table->name)).toUtf8();
    Statement erase(m_connection, sql.constData());
    erase.bind(1, m_rows[m_position]->rowid);
    erase.step();
    requireOneRowChanged(m_connection, *m_table);
    m_rows.erase(m_rows.begin() + m_position);
    m_editMode = EditMode::None;
    m_currentDeleted = true;
    changed();
}

RecordSet RecordSet::snapshot() const
{
    std::vector<RowPtr> rows;
    if (m_filter.trimmed().isEmpty()) {
        rows = m_rows;
    } else {
        const Criteria filter = Criteria::parse(m_filter, m_table->fields);
        std::copy_if(m_rows.begin(), m_rows.end(), std::back_inserter(rows),
            [&](const RowPtr& row) { return filter.matches(row->values); });
    }
    RecordSet result(Type::Snapshot, m_connection, m_table, std::move(rows));
    const QStringList sortWords = m_sort.simplified().split(' ', Qt::SkipEmptyParts);
    if (!sortWords.isEmpty()) {
        const bool descending
            = sortWords.size() == 2 && sortWords[1].compare("DESC", Qt::CaseInsensitive) == 0;
        const bool ascending = sortWords.size() == 1 || sortWords[1].compare("ASC", Qt::CaseInsensitive) == 0;
        if (sortWords.size() > 2 || (!ascending && !descending))
            throw StoreError(
                StoreError::Kind::BadCriteria, QStringLiteral("Cannot sort by \"%1\".").arg(m_sort));
        result.sortRows(fieldIndex(sortWords[0]), descending);
    }
    return result;
}

} // namespace zv
