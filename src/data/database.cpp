#include "data/database.h"

namespace zv {

Database Database::open(const QString& path)
{
    return Database(openConnection(path), path);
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
