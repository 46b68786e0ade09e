/*
 * Holds the SQL of a new data file and builds one from it. createDataFile() replaces the file at
 * the path, adds one hiba1 row and returns the connection still open.
 */
#include "data/schema.h"

#include "data/records.h"

#include <QFile>

namespace zv {

// A CHECK passes on NULL, so each field may be empty, and the unique index on sorrend2 admits
// several NULLs but no repeated number.
const char* const dataFileSchema = R"sql(
CREATE TABLE test1 (
    sorszam  INTEGER CHECK (sorszam BETWEEN -32768 AND 32767),
    mondat   TEXT,
    a        TEXT,
    b        TEXT,
    c        TEXT,
    d        TEXT,
    felelet1 TEXT,
    felelet2 TEXT CHECK (length(felelet2) <= 1),
    szint    INTEGER CHECK (szint BETWEEN -32768 AND 32767),
    kulcs1   TEXT CHECK (length(kulcs1) <= 1),
    kulcs2   TEXT CHECK (length(kulcs2) <= 1),
    sorrend2 INTEGER CHECK (sorrend2 BETWEEN -32768 AND 32767)
) STRICT;
CREATE INDEX sorszam ON test1 (sorszam);
CREATE UNIQUE INDEX sorrend ON test1 (sorrend2);

CREATE TABLE hiba1 (
    hiba     TEXT CHECK (length(hiba) <= 1),
    mondat   TEXT,
    a        TEXT,
    b        TEXT,
    c        TEXT,
    d        TEXT,
    felelet1 TEXT,
    felelet2 TEXT CHECK (length(felelet2) <= 1)
) STRICT;
)sql";

Connection createDataFile(const QString& path)
{
    // An existing data file would otherwise be opened, and CREATE TABLE would fail on its tables.
    QFile::remove(path);
    Connection connection = createConnection(path);
    execute(connection, dataFileSchema);
    const FailedItemRecord placeholder = placeholderFailedItem();
    Statement insert(connection, "INSERT INTO hiba1 (hiba, mondat) VALUES (?, ?)");
    insert.bind(1, placeholder.hiba);
    insert.bind(2, placeholder.mondat);
    insert.step();
    return connection;
}

} // namespace zv
