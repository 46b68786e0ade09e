#pragma once

#include "data/criteria.h"
#include "data/packedrows.h"
#include "data/sqlite.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace zv {

struct IndexInfo {
    QString name;
    QString field;
    bool unique = false;
};

struct TableRead;

struct TableInfo {
    QString name; // as the data file spells it
    QList<FieldInfo> fields;
    QList<IndexInfo> indexes;
};

// A set of rows of one table with a cursor:
// - a snapshot is read-only and never changes; its sort and filter apply to
//   the next snapshot taken of it, never to itself;
// - a dynaset is the editable view a record source shows, in insertion order;
// - a table handle is editable and ordered by its current index, with seek.
// The cursor stands on a row, before the first (begin flag) or after the last
// (end flag); both flags are set on an empty set. One step past an end only
// sets the flag; a further step, or reading a field there, throws NoCurrentRow.
// Rows are read into memory when the set is opened, so the record count is
// always complete. Sets opened on one table share one copy of its rows for as
// long as the table is unchanged (see TableVersion): writes of this program to
// another table keep it, and after a set's own write the rows it holds are the
// table's copy; a set's own order and selection are a list of shared rows.
class RecordSet {
public:
    enum class Type { Snapshot, Dynaset, Table };

    // Opens `table` of the connection's data file; rows in insertion order.
    static RecordSet open(const Connection& connection, const QString& table, Type type);

    RecordSet(RecordSet&&) noexcept;
    RecordSet& operator=(RecordSet&&) noexcept;
    ~RecordSet();

    Type type() const { return m_type; }
    const TableInfo& table() const { return *m_table; }
    int fieldIndex(const QString& field) const; // without regard to case; throws UnknownName

    // Cursor.
    bool bof() const;
    bool eof() const;
    bool hasCurrentRow() const;
    bool noMatch() const { return m_noMatch; }
    int recordCount() const { return int(m_rows.size()); }
    int absolutePosition() const; // index of the current row from 0, or -1
    qint64 rowId() const; // the current row's identity in the file (SQLite's rowid); throws NoCurrentRow
    void moveFirst();
    void movePrevious();
    void moveNext();
    void moveLast();

    // Fields of the current row (or of the edit buffer while editing or adding).
    QVariant value(const QString& field) const;
    QString text(const QString& field) const; // an empty field gives ""
    void setValue(const QString& field, const QVariant& value);

    // Finding: the first row, or the next after the current one, that meets the criteria.
    void findFirst(const QString& criteria);
    void findNext(const QString& criteria);

    // Table handles: order by an index of the table, then seek an equal key.
    void setIndex(const QString& name);
    QString index() const { return m_index ? m_index->name : QString(); }
    void seek(const QVariant& key);

    // Changes. update() throws DuplicateKey when a unique index would repeat a
    // value and InvalidValue when a field's type or length rejects a value; the
    // edit stays open then, so the caller may set another value and update again.
    // An update or delete of a row that another program deleted throws RowGone.
    // An edit writes the fields it set and no others, and nothing when none was set.
    void edit();
    void addNew();
    void update();
    void cancelUpdate();
    void remove(); // deletes the current row; no row is current until the next move
    bool isEditing() const { return m_editMode != EditMode::None; }

    // Snapshot properties: "field" or "field DESC", and a criteria text.
    void setSort(const QString& sort) { m_sort = sort; }
    void setFilter(const QString& filter) { m_filter = filter; }
    QString sort() const { return m_sort; }
    QString filter() const { return m_filter; }
    RecordSet snapshot() const; // this set's rows, filtered then sorted, at the first row
    // A snapshot of this set's rows whose whole-number `field` holds one of `keys`, in the
    // order of the keys: for each key its first row, none for a key that no row holds.
    RecordSet inOrderOf(const QString& field, const std::vector<int>& keys) const;

    // Whether both sets hold rows of one read of the table.
    bool sharesReadWith(const RecordSet& other) const { return m_source == other.m_source; }

    // Notification for a record source: the current row or the edit buffer changed.
    void setObserver(std::function<void()> currentChanged);

private:
    using Row = PackedRows::Row;
    // Rows never change once read; sets share them, and a write replaces the row.
    // Each points into the PackedRows of its read and keeps them alive.
    using RowPtr = std::shared_ptr<const Row>;
    using RowList = std::vector<RowPtr>;
    enum class EditMode { None, Edit, AddNew };

    RecordSet(Type type, Connection connection, std::shared_ptr<const TableRead> source,
        std::shared_ptr<const RowList> store, std::vector<int> rows, bool rowsAsRead);

    const Row& rowAt(int position) const { return *(*m_store)[m_rows[position]]; }
    QVariant valueAt(int position, int field) const;
    // The store for a write: the set's own copy, made at its first write.
    RowList& writableStore();
    void requireWritable() const;
    void leaveRow();
    void moveTo(int position);
    void changed();
    void sortRows(int field, bool descending);
    void findFrom(const Criteria& criteria, int start); // the first match from position `start` on
    // The query of the table's rows in insertion order, or of the one row with rowid ?1.
    static QByteArray selectSql(const TableInfo& table, bool oneRow);
    static RowList collectRows(Statement& select, int fieldCount);
    static std::shared_ptr<const TableRead> tableRows(const Connection& connection, const QString& table);
    RowPtr readRow(qint64 rowid);
    // Whether the set's rows are the whole table as the file holds it.
    bool holdsTheTableAsItIs() const;
    void keepAsTheTablesRead();
    Statement& prepared(const QByteArray& sql);
    int positionOfRow(qint64 rowid) const;

    Type m_type;
    Connection m_connection;
    std::shared_ptr<const TableRead> m_source; // the table's rows as they were read
    std::shared_ptr<const TableInfo> m_table;
    std::shared_ptr<const RowList> m_store; // the rows m_rows points into: the source's, or the set's own
    bool m_ownsStore = false;
    std::vector<int> m_rows; // the set's rows in its order, as positions in m_store
    bool m_rowsAsRead; // m_rows are all of the source's rows in their order: sorts use its orders
    int m_position = 0; // -1 before the first row, size() after the last
    bool m_currentDeleted = false; // the row at m_position took the deleted row's place
    bool m_noMatch = false;
    EditMode m_editMode = EditMode::None;
    std::vector<QVariant> m_buffer;
    std::vector<bool> m_fieldsSet; // by field: set since edit or add new
    const IndexInfo* m_index = nullptr;
    QString m_sort;
    QString m_filter;
    std::function<void()> m_currentChanged;
    std::unordered_map<QByteArray, std::unique_ptr<Statement>> m_statements;
};

// Orders two field values as the store sorts and seeks: empty first, numbers by
// value, texts without regard to case.
int compareFieldValues(const QVariant& left, const QVariant& right);

// The table's fields and indexes, its name matched without regard to case.
TableInfo readTableInfo(const Connection& connection, const QString& table);

} // namespace zv
