#include "data/sqlite.h"

#include <QFile>
#include <QFileInfo>

// The pre-update hook is declared only where SQLite is built with it, as Debian's is.
#define SQLITE_ENABLE_PREUPDATE_HOOK
#include <sqlite3.h>
#include <sys/stat.h>

#include <cctype>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace zv {

namespace {

// What this program knows of the changes to a file it works on.
struct FileChanges {
    // The file's change counter as the last look at it, or this program's last
    // commit to it, left it. SQLite raises it by one with every commit that
    // changes the file (in its rollback-journal mode, the only one the data
    // file is written in).
    std::optional<quint32> counter;
    quint64 foreign = 0; // counter values no commit of this program explains
};

// By file name.
std::map<QString, FileChanges>& fileChanges()
{
    static std::map<QString, FileChanges> changes;
    return changes;
}

quint64 schemaStatements = 0;

// The rows this program wrote, by table name in lower case, whatever the file.
std::map<std::string, quint64>& tableWrites()
{
    static std::map<std::string, quint64> writes;
    return writes;
}

std::string lowerCase(const char* name)
{
    std::string lower(name);
    for (char& c : lower)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// The header's change counter: four bytes, most significant first, at offset 24.
std::optional<quint32> changeCounter(const QString& file)
{
    QFile data(file);
    if (!data.open(QIODevice::ReadOnly) || !data.seek(24))
        return std::nullopt;
    const QByteArray bytes = data.read(4);
    if (bytes.size() != 4)
        return std::nullopt;
    quint32 counter = 0;
    for (const char byte : bytes)
        counter = counter << 8 | quint8(byte);
    return counter;
}

// A connection's writes in the transaction under way, kept by its hooks.
struct PendingWrites {
    QString file;
    std::set<std::string> tables; // written, or made
    // A table, index, view or trigger dropped or altered, or a view or trigger made: any
    // read may be stale, and the file may no longer be a data file.
    bool schemaChanged = false;
    // The counter this connection's last commit of writes started from, until its next write.
    std::optional<quint32> committingFrom;
};

void noteWrite(PendingWrites& pending, const char* table)
{
    // The first write of a transaction: the commit before it is past.
    if (pending.tables.empty())
        pending.committingFrom.reset();
    const std::string name = lowerCase(table);
    ++tableWrites()[name];
    pending.tables.insert(name);
}

// SQLite reports every row about to be written; while this hook is set, it also
// deletes the rows of a DELETE without WHERE one by one instead of erasing the
// table at once unreported.
void countRowWrite(void* data, sqlite3*, int, const char*, const char* table, sqlite3_int64, sqlite3_int64)
{
    noteWrite(*static_cast<PendingWrites*>(data), table);
}

// Watches the statements as they are prepared (and lets every one through): a table or
// index this program makes changes no table that was read, as the learner's record's
// first answer makes its tables; anything else that changes the schema may change any.
int watchSchema(void* data, int action, const char* first, const char* second, const char*, const char*)
{
    auto& pending = *static_cast<PendingWrites*>(data);
    switch (action) {
    case SQLITE_CREATE_TABLE:
    case SQLITE_CREATE_TEMP_TABLE:
        ++schemaStatements;
        noteWrite(pending, first);
        break;
    case SQLITE_CREATE_INDEX:
    case SQLITE_CREATE_TEMP_INDEX:
        ++schemaStatements;
        noteWrite(pending, second);
        break;
    case SQLITE_ALTER_TABLE:
    case SQLITE_CREATE_TRIGGER:
    case SQLITE_CREATE_TEMP_TRIGGER:
    case SQLITE_CREATE_VIEW:
    case SQLITE_CREATE_TEMP_VIEW:
    case SQLITE_CREATE_VTABLE:
    case SQLITE_DROP_INDEX:
    case SQLITE_DROP_TABLE:
    case SQLITE_DROP_TEMP_INDEX:
    case SQLITE_DROP_TEMP_TABLE:
    case SQLITE_DROP_TEMP_TRIGGER:
    case SQLITE_DROP_TEMP_VIEW:
    case SQLITE_DROP_TRIGGER:
    case SQLITE_DROP_VIEW:
    case SQLITE_DROP_VTABLE:
        ++schemaStatements;
        pending.schemaChanged = true;
        break;
    default:
        break;
    }
    return SQLITE_OK;
}

// Holds the write lock, so no other program can commit between the look at the
// counter and this commit: the commit takes the counter one further.
int accountForCommit(void* data)
{
    auto* pending = static_cast<PendingWrites*>(data);
    pending->committingFrom.reset();
    if (pending->schemaChanged && !pending->file.isEmpty()) {
        ++fileChanges()[pending->file].foreign;
    } else if (!pending->tables.empty() && !pending->file.isEmpty()) {
        FileChanges& changes = fileChanges()[pending->file];
        const std::optional<quint32> before = changeCounter(pending->file);
        if (!before || before != changes.counter)
            ++changes.foreign;
        changes.counter = before ? std::optional<quint32>(*before + 1) : std::nullopt;
        pending->committingFrom = before;
        // A read of these tables made through another connection while the writes were under way is stale.
        for (const std::string& table : pending->tables)
            ++tableWrites()[table];
    }
    pending->tables.clear();
    pending->schemaChanged = false;
    return 0;
}

void forgetRolledBack(void* data)
{
    auto* pending = static_cast<PendingWrites*>(data);
    // With the file still where this connection's last commit started, that commit did not
    // land: what follows it is not this program's. (A statement that SQLite runs again
    // after a change of the schema rolls back a transaction that wrote nothing.)
    if (pending->committingFrom && changeCounter(pending->file) == pending->committingFrom) {
        FileChanges& changes = fileChanges()[pending->file];
        changes.counter = pending->committingFrom;
        ++changes.foreign;
    }
    pending->committingFrom.reset();
    pending->tables.clear();
    pending->schemaChanged = false;
}

Connection wrap(sqlite3* handle)
{
    if (!handle)
        return Connection(handle, [](sqlite3*) {});
    auto* pending = new PendingWrites;
    if (const char* name = sqlite3_db_filename(handle, "main"))
        pending->file = QString::fromUtf8(name);
    sqlite3_preupdate_hook(handle, countRowWrite, pending);
    sqlite3_commit_hook(handle, accountForCommit, pending);
    sqlite3_rollback_hook(handle, forgetRolledBack, pending);
    sqlite3_set_authorizer(handle, watchSchema, pending);
    return Connection(handle, [pending](sqlite3* h) {
        // Closing with a transaction open rolls it back without the hook.
        if (!sqlite3_get_autocommit(h))
            forgetRolledBack(pending);
        sqlite3_close_v2(h);
        delete pending;
    });
}

StoreError cannotOpen(const QString& path, const QString& cause)
{
    return StoreError(StoreError::Kind::CannotOpen,
        QStringLiteral("Cannot open the data file %1: %2").arg(path, cause), path, cause);
}

// Before SQLite's first use: a connection takes its page cache a page at a time, where
// by default its first read takes room for twenty; most of the program's connections read
// a few pages.
void configureSqlite()
{
    static const bool configured = sqlite3_config(SQLITE_CONFIG_PAGECACHE, nullptr, 0, 0) == SQLITE_OK;
    Q_UNUSED(configured);
}

Connection openWithFlags(const QString& path, int flags)
{
    configureSqlite();
    sqlite3* handle = nullptr;
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &handle, flags, nullptr);
    Connection connection = wrap(handle);
    if (rc != SQLITE_OK)
        throw cannotOpen(path, QString::fromUtf8(sqlite3_errmsg(handle)));
    return connection;
}

} // namespace

Connection openConnection(const QString& path, int lockWaitMs)
{
    // SQLite would happily open a directory or create a missing file; both are errors here.
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile())
        throw cannotOpen(path, QStringLiteral("the file does not exist"));
    if (!info.isReadable())
        throw cannotOpen(path, QStringLiteral("the file cannot be read"));
    Connection connection = openWithFlags(path, SQLITE_OPEN_READWRITE);
    sqlite3_extended_result_codes(connection.get(), 1);
    sqlite3_busy_timeout(connection.get(), lockWaitMs);
    // Reading the schema proves the file is a database at all.
    if (sqlite3_exec(connection.get(), "SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr)
        != SQLITE_OK) {
        const StoreError error
            = lastError(connection.get(), QStringLiteral("Cannot open the data file %1").arg(path));
        if (error.kind() == StoreError::Kind::Locked)
            throw error;
        const QString cause = QString::fromUtf8(sqlite3_errmsg(connection.get()));
        throw StoreError(StoreError::Kind::CannotOpen,
            QStringLiteral("The file %1 is not a Zelvano data file: %2").arg(path, cause), path, cause);
    }
    return connection;
}

Connection createConnection(const QString& path)
{
    Connection connection = openWithFlags(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    sqlite3_extended_result_codes(connection.get(), 1);
    return connection;
}

int changedRows(const Connection& connection)
{
    return sqlite3_changes(connection.get());
}

QString fileName(const Connection& connection)
{
    const char* name = sqlite3_db_filename(connection.get(), "main");
    return name ? QString::fromUtf8(name) : QString();
}

FileVersion fileVersion(const Connection& connection)
{
    FileVersion version;
    const QString name = fileName(connection);
    struct stat status { };
    if (name.isEmpty() || stat(name.toUtf8().constData(), &status) != 0)
        return version;
    version.inode = status.st_ino;
    FileChanges& changes = fileChanges()[name];
    const std::optional<quint32> counter = changeCounter(name);
    // The first look at a file finds it as it is; an unreadable counter explains nothing.
    if (!counter || (changes.counter && counter != changes.counter))
        ++changes.foreign;
    changes.counter = counter;
    version.foreignChanges = changes.foreign;
    return version;
}

TableVersion tableVersion(const Connection& connection, const QString& table)
{
    return {fileVersion(connection), tableWrites()[table.toLower().toStdString()]};
}

quint64 ownSchemaChanges()
{
    return schemaStatements;
}

bool isAutocommit(const Connection& connection)
{
    return sqlite3_get_autocommit(connection.get()) != 0;
}

StoreError lastError(sqlite3* connection, const QString& context)
{
    const int code = sqlite3_extended_errcode(connection);
    const QString cause = QString::fromUtf8(sqlite3_errmsg(connection));
    const char* name = sqlite3_db_filename(connection, "main");
    const QString file = name ? QString::fromUtf8(name) : QString();
    const QString message = QStringLiteral("%1: %2").arg(context, cause);
    const auto error = [&](StoreError::Kind kind) { return StoreError(kind, message, file, cause); };
    switch (code & 0xFF) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return error(StoreError::Kind::Damaged);
    case SQLITE_FULL:
        return error(StoreError::Kind::DiskFull);
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return error(StoreError::Kind::Locked);
    default:
        break;
    }
    switch (code) {
    case SQLITE_CONSTRAINT_UNIQUE:
    case SQLITE_CONSTRAINT_PRIMARYKEY:
        return error(StoreError::Kind::DuplicateKey);
    case SQLITE_CONSTRAINT_CHECK:
    case SQLITE_CONSTRAINT_DATATYPE:
    case SQLITE_CONSTRAINT_NOTNULL:
    case SQLITE_MISMATCH:
        return error(StoreError::Kind::InvalidValue);
    case SQLITE_READONLY:
    case SQLITE_READONLY_DBMOVED:
    case SQLITE_READONLY_DIRECTORY:
        return error(StoreError::Kind::ReadOnly);
    default:
        return error(StoreError::Kind::Failed);
    }
}

Statement::Statement(const Connection& connection, const char* sql)
    : m_connection(connection)
{
    if (sqlite3_prepare_v2(m_connection.get(), sql, -1, &m_statement, nullptr) != SQLITE_OK)
        throw lastError(m_connection.get(), QStringLiteral("Cannot prepare a query"));
}

Statement::~Statement()
{
    sqlite3_finalize(m_statement);
}

Statement::Statement(Statement&& other) noexcept
    : m_connection(std::move(other.m_connection))
    , m_statement(std::exchange(other.m_statement, nullptr))
{
}

void Statement::bind(int index, const QVariant& value)
{
    int rc = SQLITE_OK;
    switch (value.isNull() ? QMetaType::UnknownType : value.typeId()) {
    case QMetaType::UnknownType:
        rc = sqlite3_bind_null(m_statement, index);
        break;
    case QMetaType::Bool:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
        rc = sqlite3_bind_int64(m_statement, index, value.toLongLong());
        break;
    case QMetaType::Float:
    case QMetaType::Double:
        rc = sqlite3_bind_double(m_statement, index, value.toDouble());
        break;
    default: {
        // Text, and anything else in its text form: the column's type decides whether it is taken.
        const QByteArray text = value.toString().toUtf8();
        rc = sqlite3_bind_text(m_statement, index, text.constData(), int(text.size()), SQLITE_TRANSIENT);
    }
    }
    if (rc != SQLITE_OK)
        throw lastError(m_connection.get(), QStringLiteral("Cannot bind a value"));
}

bool Statement::step()
{
    const int rc = sqlite3_step(m_statement);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    const StoreError error = lastError(m_connection.get(),
        sqlite3_stmt_readonly(m_statement) ? QStringLiteral("The data file could not be read")
                                           : QStringLiteral("The data file refused the change"));
    sqlite3_reset(m_statement);
    throw error;
}

void Statement::reset()
{
    sqlite3_reset(m_statement);
    sqlite3_clear_bindings(m_statement);
}

int Statement::columnCount() const
{
    return sqlite3_column_count(m_statement);
}

QString Statement::columnName(int column) const
{
    return QString::fromUtf8(sqlite3_column_name(m_statement, column));
}

QVariant Statement::column(int column) const
{
    return field(column).toVariant();
}

FieldValue Statement::field(int column) const
{
    switch (sqlite3_column_type(m_statement, column)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER:
        return FieldValue::integer(sqlite3_column_int64(m_statement, column));
    default: {
        const char* text = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
        return FieldValue::text(QUtf8StringView(text, sqlite3_column_bytes(m_statement, column)));
    }
    }
}

void execute(const Connection& connection, const char* sql)
{
    if (sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        throw lastError(connection.get(), QStringLiteral("The data file refused the change"));
}

LockWait::LockWait(Connection connection, int ms)
    : m_connection(std::move(connection))
{
    Statement read(m_connection, "PRAGMA busy_timeout");
    m_before = read.step() ? int(read.column(0).toLongLong()) : 0;
    sqlite3_busy_timeout(m_connection.get(), ms);
}

LockWait::~LockWait()
{
    sqlite3_busy_timeout(m_connection.get(), m_before);
}

Transaction::Transaction(Connection connection)
    : m_connection(std::move(connection))
{
    execute(m_connection, "BEGIN IMMEDIATE");
}

Transaction::~Transaction()
{
    if (!m_done)
        sqlite3_exec(m_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::commit()
{
    execute(m_connection, "COMMIT");
    m_done = true;
}

} // namespace zv
