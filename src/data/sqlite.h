#pragma once

#include "data/fieldvalue.h"
#include "data/storeerror.h"

#include <QString>
#include <QVariant>

#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace zv {

// A shared SQLite connection; the last holder closes it.
using Connection = std::shared_ptr<sqlite3>;

// How long a statement waits for another program's lock on the file before it gives up.
inline constexpr int defaultLockWaitMs = 2000;

// Opens an existing data file for reading and writing (read-only when the file
// is write-protected). Never creates a file. Throws CannotOpen naming the path,
// or Locked when another program holds the file locked for longer than `lockWaitMs`.
Connection openConnection(const QString& path, int lockWaitMs = defaultLockWaitMs);

// Creates a new, empty data file (for the build tool and test fixtures).
Connection createConnection(const QString& path);

// What a copy read from a data file can tell of the file since: the changes
// that no commit of this program explains (another program's commits, a file
// replaced) and, for a table, the rows this program wrote into it through any
// of its connections (counted as they are written, and again at their commit).
// Equal versions: what was read is what the file holds.
struct FileVersion {
    quint64 inode = 0;
    quint64 foreignChanges = 0;
    bool operator==(const FileVersion&) const = default;
};
FileVersion fileVersion(const Connection& connection);

struct TableVersion {
    FileVersion file;
    quint64 ownWrites = 0;
    bool operator==(const TableVersion&) const = default;
};
TableVersion tableVersion(const Connection& connection, const QString& table);

// How many statements that make or change a table, index, view or trigger this program's
// connections have prepared: a schema looked at before is unchanged while this stays.
quint64 ownSchemaChanges();

// Whether the connection is outside a transaction, so that its writes are committed.
bool isAutocommit(const Connection& connection);

// The file a connection has open, or "" for a database in memory.
QString fileName(const Connection& connection);

// A prepared statement with bound values; move-only, finalized on destruction.
class Statement {
public:
    Statement(const Connection& connection, const char* sql);
    ~Statement();
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&&) = delete;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void bind(int index, const QVariant& value); // index from 1, as SQLite counts
    bool step(); // true while a row is available
    void reset();

    int columnCount() const;
    QString columnName(int column) const;
    QVariant column(int column) const; // null, qint64 or QString
    // The column's value where SQLite holds it: valid until the next step or reset.
    FieldValue field(int column) const; // null, a whole number or a text

private:
    Connection m_connection;
    sqlite3_stmt* m_statement = nullptr;
};

// Runs statements that return no rows (schema, transactions).
void execute(const Connection& connection, const char* sql);

// How many rows the connection's last INSERT, UPDATE or DELETE changed.
int changedRows(const Connection& connection);

// The error of the connection's last call, as a StoreError of the right kind.
StoreError lastError(sqlite3* connection, const QString& context);

// While it stands, the connection waits at most `ms` for another program's lock; then as before.
class LockWait {
public:
    LockWait(Connection connection, int ms);
    ~LockWait();
    LockWait(const LockWait&) = delete;
    LockWait& operator=(const LockWait&) = delete;

private:
    Connection m_connection;
    int m_before;
};

// Groups writes so that they land together or not at all: rolls back unless committed.
class Transaction {
public:
    explicit Transaction(Connection connection);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit();

private:
    Connection m_connection;
    bool m_done = false;
};

} // namespace zv
