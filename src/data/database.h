#pragma once

#include "data/recordset.h"
#include "data/sqlite.h"

#include <QString>

namespace zv {

// An open data file. Copies share one connection.
class Database {
public:
    // Throws StoreError CannotOpen, naming the path, when the file is missing,
    // unreadable or not a database, and NotADataFile when it lacks a table,
    // field or index of a data file; never creates a file.
    static Database open(const QString& path);

    const QString& path() const { return m_path; }
    const Connection& connection() const { return m_connection; }

    RecordSet openSnapshot(const QString& table) const;
    RecordSet openDynaset(const QString& table) const;
    RecordSet openTable(const QString& table) const;

private:
    Database(Connection connection, QString path);

    Connection m_connection;
    QString m_path;
};

} // namespace zv
