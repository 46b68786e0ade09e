#include "data/sqlite.h"

#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>
#include <sys/stat.h>

namespace zv {

namespace {

quint64 rowWrites = 0;

void countRowWrite(void*, int, const char*, const char*, sqlite3_int64)
{
    ++rowWrites;
}

Connection wrap(sqlite3* handle)
{
    if (handle)
        sqlite3_update_hook(handle, countRowWrite, nullptr);
    return Connection(handle, [](sqlite3* h) { sqlite3_close_v2(h); });
}

StoreError cannotOpen(const QString& path, const QString& cause)
{
    return StoreError(StoreError::Kind::CannotOpen,
        QStringLiteral("Cannot open the data file %1: %2").arg(path, cause), path, cause);
}

Connection openWithFlags(const QString& path, int flags)
{
    sqlite3* handle = nullptr;
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &handle, flags, nullptr);
    Connection connection = wrap(handle);
    if (rc != SQLITE_OK)
        throw cannotOpen(path, QString::fromUtf8(sqlite3_errmsg(handle)));
    return connection;
}

} // namespace

Connection openConnection(const QString& path)
{
    // SQLite would happily open a directory or create a missing file; both are errors here.
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile())
        throw cannotOpen(path, QStringLiteral("the file does not exist"));
    if (!info.isReadable())
        throw cannotOpen(path, QStringLiteral("the file cannot be read"));
    Connection connection = openWithFlags(path, SQLITE_OPEN_READWRITE);
    sqlite3_extended_result_codes(connection.get(), 1);
    sqlite3_busy_timeout(connection.get(), 2000);
    // Reading the schema proves the file is a database at all.
    if (sqlite3_exec(connection.get(), "SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr)
        != SQLITE_OK) {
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
    version.rowWrites = rowWrites;
    const QByteArray name = fileName(connection).toUtf8();
    struct stat status { };
    if (name.isEmpty() || stat(name.constData(), &status) != 0)
        return version;
    version.inode = status.st_ino;
    version.size = status.st_size;
    // The header's change counter: four bytes, most significant first, at offset 24.
    QFile file(QString::fromUtf8(name));
    if (file.open(QIODevice::ReadOnly) && file.seek(24)) {
        const QByteArray bytes = file.read(4);
        for (const char byte : bytes)
            version.changeCounter = version.changeCounter << 8 | quint8(byte);
    }
    return version;
}

StoreError lastError(sqlite3* connection, const QString& context)
{
    const int code = sqlite3_extended_errcode(connection);
    const QString message
        = QStringLiteral("%1: %2").arg(context, QString::fromUtf8(sqlite3_errmsg(connection)));
    switch (code) {
    case SQLITE_CONSTRAINT_UNIQUE:
    case SQLITE_CONSTRAINT_PRIMARYKEY:
        return StoreError(StoreError::Kind::DuplicateKey, message);
    case SQLITE_CONSTRAINT_CHECK:
    case SQLITE_CONSTRAINT_DATATYPE:
    case SQLITE_CONSTRAINT_NOTNULL:
    case SQLITE_MISMATCH:
        return StoreError(StoreError::Kind::InvalidValue, message);
    case SQLITE_READONLY:
    case SQLITE_READONLY_DBMOVED:
    case SQLITE_READONLY_DIRECTORY:
        return StoreError(StoreError::Kind::ReadOnly, message);
    default:
        return StoreError(StoreError::Kind::Failed, message);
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
    const StoreError error
        = lastError(m_connection.get(), QStringLiteral("The data file refused the change"));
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
