/*
 * Opens a data file and gives out record sets over its tables, which all use the one connection
 * and differ only in the type asked for.
 */
#include "data/database.h"

#include "data/datafilecheck.h"

namespace zv {

Database Database::open(const QString& path)
{
    Connection connection = openConnection(path);
    // Runs before the object is built, so a file that fails the check never yields a Database.
    checkDataFile(connection, path);
    return Database(std::move(connection), path);
}

Database::Database(Connection connection, QString path)
    : m_connection(std::move(connection))
    , m_path(std::move(path))
{
}

RecordSet Database::openSnapshot(const QString& table) const
{
    return RecordSet::open(m_connection, table, RecordSet::Type::Snapshot);
}

RecordSet Database::openDynaset(const QString& table) const
{
    return RecordSet::open(m_connection, table, RecordSet::Type::Dynaset);
}

RecordSet Database::openTable(const QString& table) const
{
    return RecordSet::open(m_connection, table, RecordSet::Type::Table);
}

} // namespace zv
