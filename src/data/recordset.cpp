/*
 * Holds a table's rows in memory and moves a cursor over them, while changes go to the file by
 * SQL. Opening a set finds or makes a TableRead, the shared rows of one table; the set itself
 * keeps m_rows, a list of positions into its store, so sorting, filtering and snapshots rearrange
 * integers and leave the rows alone. The cursor is an index into m_rows, whose entry is in turn an
 * index into m_store. After a write the set updates its own copy of the store and, if it held the
 * whole table, offers the result as the table's new shared read.
 */
#include "data/recordset.h"

#include "data/fieldvalue.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <unordered_map>

namespace zv {

namespace {

QString quoted(const QString& name)
{
    // A quote inside a name is doubled, so a"b becomes "a""b". Names are quoted into the SQL
    // because parameters can stand for values but not for names.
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
    // A QString can convert to double as well, so texts are ruled out by type first; otherwise
    // "12" would count as a number.
    const int type = value.typeId();
    return type != QMetaType::QString && value.canConvert<double>();
}

// `positions` (into `store`) in the order of one field's values, equal values in
// their present order. Whole numbers, all the store holds in a number field,
// sort as plain integers; anything else by compareFieldValues.
template<class Store>
std::vector<int> sortedPositions(const Store& store, std::vector<int> positions, int field, bool descending)
{
    // Presence is kept apart from the value, so that an empty field is not confused with 0.
    struct Key {
        bool present;
        qint64 value;
    };
    std::vector<Key> keys; // by position in `store`
    keys.reserve(store.size());
    for (const auto& row : store) {
        const FieldValue value = PackedRows::field(*row, field);
        // Stopping here leaves keys shorter than the store, and the size test below then chooses
        // the general comparison.
        if (!value.isNull() && value.kind() != FieldValue::Kind::Integer)
            break;
        keys.push_back({!value.isNull(), value.isNull() ? 0 : value.toInteger()});
    }
    if (keys.size() == store.size()) {
        std::stable_sort(positions.begin(), positions.end(), [&](int a, int b) {
            const Key& l = keys[a];
            const Key& r = keys[b];
            // Empty fields come first ascending and last descending: 5, empty, 2 becomes empty, 2,
            // 5 or 5, 2, empty.
            if (l.present != r.present)
                return descending ? l.present : r.present;
            return descending ? r.value < l.value : l.value < r.value;
        });
        return positions;
    }
    // Each value is converted once here instead of at every comparison of the sort.
    std::vector<QVariant> values; // by position in `store`
    values.reserve(store.size());
    for (const auto& row : store)
        values.push_back(PackedRows::field(*row, field).toVariant());
    std::stable_sort(positions.begin(), positions.end(), [&](int a, int b) {
        const int order = compareFieldValues(values[a], values[b]);
        // Descending turns the test round instead of reversing the result, so rows with equal
        // values keep their present order in both directions.
        return descending ? order > 0 : order < 0;
    });
    return positions;
}

} // namespace

// One read of a table: its description, its rows in insertion order, the
// orders of its fields as sorts ask for them, and what the file held then.
struct TableRead {
    using RowList = std::vector<std::shared_ptr<const PackedRows::Row>>;
    std::shared_ptr<const TableInfo> info;
    RowList rows;
    std::vector<int> positions; // 0, 1, 2, ... : every row in insertion order
    // Filled on demand by sortRows although the read is shared as const; a missing or empty order
    // means that the field has not been sorted yet.
    mutable std::map<int, std::vector<int>> ascendingOrders; // by field
    TableVersion version;
};

namespace {

// The last read of each table of the last file read, shared by every set opened
// on the table while it is unchanged.
class TableReads {
public:
    static std::shared_ptr<const TableRead> find(const QString& file, const QString& table)
    {
        // A connection without a file name is never served from the cache, and keep stores nothing
        // for it.
        if (file.isEmpty() || file != cachedFile())
            return nullptr;
        const auto found = reads().find(table.toLower());
        return found == reads().end() ? nullptr : found->second;
    }

    static void keep(const QString& file, const QString& table, std::shared_ptr<const TableRead> rows)
    {
        if (file.isEmpty())
            return;
        // Reads of one file are kept at a time. Changing files drops them here, but sets that are
        // still open hold their own pointers and keep their rows.
        if (file != cachedFile()) {
            reads().clear();
            cachedFile() = file;
        }
        reads()[table.toLower()] = std::move(rows);
    }

private:
    static QString& cachedFile()
    {
        static QString file;
        return file;
    }
    static std::map<QString, std::shared_ptr<const TableRead>>& reads()
    {
        static std::map<QString, std::shared_ptr<const TableRead>> byTable; // name in lower case
        return byTable;
    }
};

} // namespace

int compareFieldValues(const QVariant& left, const QVariant& right)
{
    // Rows hold an invalid QVariant for an empty field (QVariant::isNull is far slower to ask).
    if (!left.isValid() || !right.isValid())
        return int(left.isValid()) - int(right.isValid());
    // Whole numbers are what the store holds; compare them without conversions.
    if (fieldValueType(left) == QMetaType::LongLong && fieldValueType(right) == QMetaType::LongLong) {
        // The type test above is what allows this direct read: constData points to a qint64 only
        // in a LongLong value.
        const qint64 l = *static_cast<const qint64*>(left.constData());
        const qint64 r = *static_cast<const qint64*>(right.constData());
        return l < r ? -1 : (r < l ? 1 : 0);
    }
    if (isNumber(left) && isNumber(right)) {
        const double l = left.toDouble();
        const double r = right.toDouble();
        return l < r ? -1 : (r < l ? 1 : 0);
    }
    // A number against a text also ends here: 10 and "9" are compared as texts, which puts 10
    // first.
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
        // The spelling found in the file, not the caller's, goes into the later queries and
        // messages.
        info.name = find.column(0).toString();
    }
    {
        // The order by cid fixes the field positions that selectSql, the edit buffer and the
        // packed rows share.
        Statement columns(connection, "SELECT name, type FROM pragma_table_info(?1) ORDER BY cid");
        columns.bind(1, info.name);
        while (columns.step()) {
            // SQLite's rule of type affinity: a declared type that contains INT holds whole numbers.
            const bool integer = columns.column(1).toString().contains("INT", Qt::CaseInsensitive);
            info.fields.append(
                {columns.column(0).toString(), integer ? FieldType::Integer : FieldType::Text});
        }
    }
    // Origin 'c' selects indexes made by CREATE INDEX and leaves out those SQLite makes itself for
    // UNIQUE and PRIMARY KEY. The join gives one entry per indexed field, so an index over two
    // fields appears twice under one name.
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
    // The rowid comes first, ahead of the fields. All three texts go in by a single arg call, so a
    // %1 or %2 inside a name is not taken for a place marker.
    return QStringLiteral("SELECT rowid, %1 FROM %2%3 ORDER BY rowid")
        .arg(quotedFieldNames(table).join(", "), quoted(table.name), where)
        .toUtf8();
}

RecordSet::RowList RecordSet::collectRows(Statement& select, int fieldCount)
{
    const std::shared_ptr<const PackedRows> packed = PackedRows::read(select, fieldCount);
    RowList rows;
    rows.reserve(packed->rows().size());
    // Uses the aliasing form of shared_ptr: each pointer addresses one row but co-owns the whole
    // block, so a single surviving row keeps all rows of its read in memory.
    for (const Row& row : packed->rows())
        rows.emplace_back(packed, &row);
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
    // Statements are kept by their SQL text for the life of the set, so edits that set the same
    // fields reuse one. A new text gets a null pointer here, filled just below.
    std::unique_ptr<Statement>& statement = m_statements[sql];
    if (!statement)
        statement = std::make_unique<Statement>(m_connection, sql.constData());
    return *statement;
}

std::shared_ptr<const TableRead> RecordSet::tableRows(const Connection& connection, const QString& table)
{
    const QString file = fileName(connection);
    // The version is taken before the rows are read. If another program writes in between, the
    // read carries the older version, and the next open sees a difference and reads again.
    const TableVersion version = tableVersion(connection, table);
    if (std::shared_ptr<const TableRead> kept = TableReads::find(file, table);
        kept && kept->version == version)
        return kept;

    auto read = std::make_shared<TableRead>();
    read->info = std::make_shared<const TableInfo>(readTableInfo(connection, table));
    Statement select(connection, selectSql(*read->info, false).constData());
    read->rows = collectRows(select, int(read->info->fields.size()));
    read->positions.resize(read->rows.size());
    std::iota(read->positions.begin(), read->positions.end(), 0);
    read->version = version;
    TableReads::keep(file, table, read);
    return read;
}

bool RecordSet::holdsTheTableAsItIs() const
{
    // A snapshot may hold a selection, so it never qualifies. The other types start with all rows
    // and lose one only through their own remove, so an unchanged version is enough for them.
    return m_type != Type::Snapshot && tableVersion(m_connection, m_table->name) == m_source->version;
}

// After this set's own committed write to rows that were the whole table as the
// file held it, the set's rows are the table as the file now holds it: they
// become the table's read, so that the next set opened on it reads nothing.
void RecordSet::keepAsTheTablesRead()
{
    // Inside an open transaction the write could still be rolled back, and the shared read would
    // then show rows that the file does not have.
    if (!isAutocommit(m_connection))
        return;
    const TableVersion version = tableVersion(m_connection, m_table->name);
    if (version.file != m_source->version.file)
        return;
    // Removed rows are still in the store and missing only from m_rows. With four stored rows and
    // m_rows 2, 0, 3, the new read gets rows 0, 2 and 3, in store order whatever the set's own
    // order is.
    std::vector<char> present(m_store->size(), 0);
    for (const int row : m_rows)
        present[row] = 1;
    auto read = std::make_shared<TableRead>();
    read->info = m_table;
    for (std::size_t i = 0; i < m_store->size(); ++i)
        if (present[i])
            read->rows.push_back((*m_store)[i]);
    // New rows get the next rowid, so the store keeps the table's order; if not, the file is read again.
    const bool inRowidOrder = std::is_sorted(read->rows.begin(), read->rows.end(),
        [](const RowPtr& a, const RowPtr& b) { return a->rowid < b->rowid; });
    if (!inRowidOrder)
        return;
    read->positions.resize(read->rows.size());
    std::iota(read->positions.begin(), read->positions.end(), 0);
    read->version = version;
    // Later writes compare the file with this newer version. m_rows still refers to m_store, whose
    // positions can differ from those of the new read, so m_rowsAsRead must stay false and the
    // orders kept in m_source must not be applied to this set.
    m_source = read;
    TableReads::keep(fileName(m_connection), m_table->name, std::move(read));
}

RecordSet RecordSet::open(const Connection& connection, const QString& table, Type type)
{
    std::shared_ptr<const TableRead> source = tableRows(connection, table);
    // Addresses the row list but co-owns the whole TableRead, so the rows live as long as a set
    // uses them.
    std::shared_ptr<const RowList> store(source, &source->rows);
    std::vector<int> rows = source->positions;
    return RecordSet(type, connection, std::move(source), std::move(store), std::move(rows), true);
}

// m_table is taken from the member m_source, since the parameter has been moved from by then. This
// depends on m_source being declared before m_table in the class.
RecordSet::RecordSet(Type type, Connection connection, std::shared_ptr<const TableRead> source,
    std::shared_ptr<const RowList> store, std::vector<int> rows, bool rowsAsRead)
    : m_type(type)
    , m_connection(std::move(connection))
    , m_source(std::move(source))
    , m_table(m_source->info)
    , m_store(std::move(store))
    , m_rows(std::move(rows))
    , m_rowsAsRead(rowsAsRead)
{
}

RecordSet::RecordSet(RecordSet&&) noexcept = default;
RecordSet& RecordSet::operator=(RecordSet&&) noexcept = default;
RecordSet::~RecordSet() = default;

RecordSet::RowList& RecordSet::writableStore()
{
    // Shared rows are copied once; the copy again while a snapshot taken of this set still shares it.
    if (!m_ownsStore || m_store.use_count() > 1) {
        // Copies the list of pointers, not the rows, so positions in m_rows stay valid and
        // unchanged rows remain shared.
        m_store = std::make_shared<RowList>(*m_store);
        m_ownsStore = true;
    }
    // The cast is allowed because the list was created as a non-const RowList just above or at an
    // earlier write; only the pointer type is const.
    return const_cast<RowList&>(*m_store);
}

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

qint64 RecordSet::rowId() const
{
    if (!hasCurrentRow())
        throw noCurrentRow();
    return rowAt(m_position).rowid;
}

void RecordSet::setObserver(std::function<void()> currentChanged)
{
    m_currentChanged = std::move(currentChanged);
}

void RecordSet::leaveRow()
{
    // An edit that was not updated does not follow the cursor.
    m_editMode = EditMode::None;
}

void RecordSet::changed()
{
    if (m_currentChanged)
        m_currentChanged();
}

// Takes the position unchecked: callers keep it between -1 and the row count. The observer is told
// last, so that it finds the new position and a cleared delete flag if it reads the set.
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
    // After a delete of the last row the cursor already equals the row count, yet one move is
    // still allowed. With three rows and the last deleted, position 2 is now the end and the move
    // stays there.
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
    // This needs no special case after a delete: the row before the deleted one has kept its
    // place.
    moveTo(m_position - 1);
}

QVariant RecordSet::value(const QString& field) const
{
    // The name is resolved first, so an unknown field throws UnknownName even when no row is
    // current.
    const int index = fieldIndex(field);
    if (m_editMode != EditMode::None)
        return m_buffer[index];
    if (!hasCurrentRow())
        throw noCurrentRow();
    return valueAt(m_position, index);
}

QVariant RecordSet::valueAt(int position, int field) const
{
    return PackedRows::field(rowAt(position), field).toVariant();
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
    // The mark is set even when the value equals the old one, so update writes the field in any
    // case.
    m_fieldsSet[index] = true;
}

void RecordSet::findFirst(const QString& criteria)
{
    findFrom(Criteria::parse(criteria, m_table->fields), 0);
}

void RecordSet::findNext(const QString& criteria)
{
    const Criteria parsed = Criteria::parse(criteria, m_table->fields);
    // After a delete the row at m_position has moved up and has not been searched yet, so the
    // search starts on it, not behind it.
    const int start = m_currentDeleted ? m_position : m_position + 1;
    // At the end the start would lie one too far: with five rows, position 5 gives 6, which is cut
    // to 5 and searches nothing.
    findFrom(parsed, std::clamp(start, 0, int(m_rows.size())));
}

void RecordSet::findFrom(const Criteria& criteria, int start)
{
    // One buffer serves all rows of the search and is overwritten for each.
    std::vector<FieldValue> values(m_table->fields.size());
    const auto hit = std::find_if(m_rows.begin() + start, m_rows.end(), [&](int row) {
        PackedRows::fields(*(*m_store)[row], values);
        return criteria.matches(values);
    });
    // A miss leaves the cursor and an open edit as they were, unlike a failed seek.
    m_noMatch = hit == m_rows.end();
    if (!m_noMatch) {
        leaveRow();
        moveTo(int(hit - m_rows.begin()));
    }
}

void RecordSet::sortRows(int field, bool descending)
{
    // The orders kept in the read were made from insertion order, so they fit only a set that
    // still has all rows in that order. The first such sort of a field computes its order, and
    // later sets copy it.
    if (m_rowsAsRead && !descending) {
        std::vector<int>& kept = m_source->ascendingOrders[field];
        if (kept.empty() && !m_rows.empty())
            kept = sortedPositions(m_source->rows, m_source->positions, field, false);
        m_rows = kept;
    } else {
        m_rows = sortedPositions(*m_store, std::move(m_rows), field, descending);
    }
    // The next sort must start from this new order: rows with equal values keep their places from
    // it, which the shared orders know nothing about.
    m_rowsAsRead = false;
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
    // Points into the description that m_table keeps alive, so it stays valid when the set is
    // moved.
    m_index = &*found;
    sortRows(fieldIndex(m_index->field), false);
    moveTo(0);
}

void RecordSet::seek(const QVariant& key)
{
    if (!m_index)
        throw StoreError(StoreError::Kind::Failed, QStringLiteral("Seek needs a current index."));
    const int field = fieldIndex(m_index->field);
    const auto valueOf = [&](int row) { return PackedRows::field(*(*m_store)[row], field).toVariant(); };
    // The binary search relies on m_rows being in ascending order of the index field, which
    // setIndex establishes. Among equal keys it finds the first.
    const auto hit = std::lower_bound(m_rows.begin(), m_rows.end(), key,
        [&](int row, const QVariant& k) { return compareFieldValues(valueOf(row), k) < 0; });
    // The search gives the first row not below the key, which may be a larger one. With keys 2, 5,
    // 9, seeking 6 stops at 9, so noMatch is set and the cursor goes to position 3, the end.
    m_noMatch = hit == m_rows.end() || compareFieldValues(valueOf(*hit), key) != 0;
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
    m_buffer.clear();
    for (int i = 0; i < int(m_table->fields.size()); ++i)
        m_buffer.push_back(valueAt(m_position, i));
    // The buffer holds all fields so that value can answer during the edit, but none is marked for
    // writing yet.
    m_fieldsSet.assign(m_buffer.size(), false);
    m_editMode = EditMode::Edit;
}

void RecordSet::addNew()
{
    requireWritable();
    m_buffer.assign(m_table->fields.size(), QVariant());
    // All fields are marked, so the insert names every column and those not set are written from
    // their empty buffer values; column defaults do not come into play.
    m_fieldsSet.assign(m_buffer.size(), true);
    m_editMode = EditMode::AddNew;
    // The cursor has not moved, but value now answers from the empty buffer, so the observer must
    // hear of it.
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
    const auto found = std::find_if(
        m_rows.begin(), m_rows.end(), [&](int row) { return (*m_store)[row]->rowid == rowid; });
    // For a rowid not in the set this is the row count, which is the position after the last row.
    return int(found - m_rows.begin());
}

void RecordSet::update()
{
    if (m_editMode == EditMode::None)
        throw StoreError(StoreError::Kind::NotEditing, QStringLiteral("Update without AddNew or Edit."));
    // An edit writes only the fields it set: another program's change to the others stays.
    const QStringList names = quotedFieldNames(*m_table);
    QStringList written;
    QStringList places;
    std::vector<int> fields;
    for (int i = 0; i < names.size(); ++i)
        if (m_fieldsSet[i]) {
            // Places count from 1 in the order the fields are gathered. An edit that set fields 2
            // and 5 gives fields {2, 5} with ?1 and ?2, and the rowid becomes ?3.
            fields.push_back(i);
            written << names[i];
            places << QStringLiteral("?%1").arg(fields.size());
        }
    const bool adding = m_editMode == EditMode::AddNew;
    // Only an edit can get here, since addNew marks all fields. It closes without touching the
    // file.
    if (fields.empty()) {
        m_editMode = EditMode::None;
        return;
    }
    QString sql;
    if (adding) {
        sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3) RETURNING rowid")
                  .arg(quoted(m_table->name), written.join(", "), places.join(", "));
    } else {
        QStringList assignments;
        for (int i = 0; i < written.size(); ++i)
            assignments << written[i] + " = " + places[i];
        sql = QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?%3")
                  .arg(quoted(m_table->name), assignments.join(", "))
                  .arg(fields.size() + 1);
    }
    // Must be asked before the write, which itself changes what the file holds.
    const bool wasTheTable = holdsTheTableAsItIs();
    // The reshuffle and the editor write row after row: prepare each kind of write once.
    Statement& write = prepared(sql.toUtf8());
    for (std::size_t i = 0; i < fields.size(); ++i)
        write.bind(int(i) + 1, m_buffer[fields[i]]);
    if (!adding)
        write.bind(int(fields.size()) + 1, rowAt(m_position).rowid);
    // For an insert the first step delivers the row of RETURNING. For an edit the condition stops
    // before stepping, and the loop below runs the update.
    const qint64 newRowid = adding && write.step() ? write.column(0).toLongLong() : -1;
    // The insert must be stepped to its end as well: outside a transaction SQLite commits when the
    // statement has finished.
    while (write.step()) { }
    write.reset();
    if (!adding)
        requireOneRowChanged(m_connection, *m_table);

    // Keep the rows as the file now holds them (the store may have converted a value).
    m_rowsAsRead = false;
    if (adding) {
        // Sorting by the index moves rows about, so the current row is remembered by its rowid and
        // looked up again afterwards.
        const qint64 current = hasCurrentRow() ? rowAt(m_position).rowid : -1;
        RowList& store = writableStore();
        store.push_back(readRow(newRowid));
        // The new row is last in the store: in a store that held four rows it gets position 4.
        // Without an index it also stays last in the set.
        m_rows.push_back(int(store.size()) - 1);
        if (m_index) {
            sortRows(fieldIndex(m_index->field), false);
            if (current >= 0)
                m_position = positionOfRow(current);
        }
    } else {
        const int row = m_rows[m_position];
        // Read before the store is made writable, so a throw here leaves the rows as they were.
        // The row index stays valid in a copied store, and sets that share the old row keep it.
        RowPtr reread = readRow((*m_store)[row]->rowid);
        writableStore()[row] = std::move(reread);
    }
    // The edit closes only here, so a throw from the write above leaves the buffer and its marks
    // for another try.
    m_editMode = EditMode::None;
    if (wasTheTable)
        keepAsTheTablesRead();
}

void RecordSet::remove()
{
    requireWritable();
    if (!hasCurrentRow())
        throw noCurrentRow();
    const bool wasTheTable = holdsTheTableAsItIs();
    const QByteArray sql
        = QStringLiteral("DELETE FROM %1 WHERE rowid = ?1").arg(quoted(m_table->name)).toUtf8();
    Statement erase(m_connection, sql.constData());
    erase.bind(1, rowAt(m_position).rowid);
    erase.step();
    requireOneRowChanged(m_connection, *m_table);
    // Only the position leaves the set; the row stays in the store, so the other positions hold.
    // From rows 0, 1, 2 with the cursor at 1, rows 0 and 2 remain and the cursor index now names
    // row 2.
    m_rows.erase(m_rows.begin() + m_position);
    m_rowsAsRead = false;
    m_editMode = EditMode::None;
    m_currentDeleted = true;
    if (wasTheTable)
        keepAsTheTablesRead();
    changed();
}

RecordSet RecordSet::snapshot() const
{
    std::vector<int> rows;
    const bool filtered = !m_filter.trimmed().isEmpty();
    if (!filtered) {
        rows = m_rows;
    } else {
        const Criteria filter = Criteria::parse(m_filter, m_table->fields);
        // Rows are tested in the order they lie in memory, which a sorted set's order is not.
        const RowList& store = *m_store;
        // Indexed by position in the store, not by place in the set.
        std::vector<char> matches(store.size(), 0);
        std::vector<FieldValue> values(m_table->fields.size());
        const auto test = [&](int row) {
            PackedRows::fields(*store[row], values);
            matches[row] = filter.matches(values);
        };
        // A set with as many rows as its store lets the store be walked from front to back.
        // Otherwise only the set's rows are tested, as the store also holds rows removed or
        // filtered out.
        if (m_rows.size() == store.size())
            for (int row = 0; row < int(store.size()); ++row)
                test(row);
        else
            std::for_each(m_rows.begin(), m_rows.end(), test);
        // Copying in the order of m_rows keeps this set's order for the rows that pass.
        std::copy_if(
            m_rows.begin(), m_rows.end(), std::back_inserter(rows), [&](int row) { return matches[row]; });
    }
    // The snapshot shares the store, so this set's next write copies the list first and the
    // snapshot does not change. A filter gives up the orders kept in the read, because those cover
    // all rows.
    RecordSet result(
        Type::Snapshot, m_connection, m_source, m_store, std::move(rows), m_rowsAsRead && !filtered);
    // Extra spaces are ignored: "szint" and "szint asc" sort ascending, "szint desc" descending.
    // Three words or another second word throw, so a field name with a space cannot be sorted by.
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

RecordSet RecordSet::inOrderOf(const QString& field, const std::vector<int>& keys) const
{
    const int index = fieldIndex(field);
    std::unordered_map<qint64, int> rowOfKey;
    for (const int row : m_rows) {
        const QVariant value = PackedRows::field(*(*m_store)[row], index).toVariant();
        // An empty field would convert to 0 and answer for key 0. Of several rows with one key,
        // try_emplace keeps the first.
        if (!value.isNull())
            rowOfKey.try_emplace(value.toLongLong(), row);
    }
    std::vector<int> rows;
    for (const int key : keys) {
        // A key given twice adds its row twice; a key without a row leaves no gap.
        if (const auto found = rowOfKey.find(key); found != rowOfKey.end())
            rows.push_back(found->second);
    }
    return RecordSet(Type::Snapshot, m_connection, m_source, m_store, std::move(rows), false);
}

} // namespace zv
