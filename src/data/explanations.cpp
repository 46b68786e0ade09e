/*
 * Keeps the explanation texts in a table that a data file may lack. Reading and removing look for
 * the table in the schema first and take its absence as no explanation; storing a text is what
 * creates it. An empty text is stored as NULL and reads back as an empty string.
 */
#include "data/explanations.h"

#include "data/runvalues.h"

namespace zv {

const char* const explanationSchema = R"sql(
CREATE TABLE IF NOT EXISTS magyarazat (
    sorszam       INTEGER PRIMARY KEY,
    magyarazat_en TEXT,
    magyarazat_hu TEXT
) STRICT;
)sql";

const QString& Explanation::inWorkingLanguage() const
{
    return langBase == hungarianBase ? hungarian : english;
}

bool hasExplanationTable(const Connection& connection)
{
    Statement find(connection, "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = 'magyarazat'");
    return find.step();
}

std::optional<Explanation> readExplanation(const Connection& connection, int sorszam)
{
    // SQLite refuses to prepare a SELECT on a table that does not exist, so this check has to come
    // before the statement below.
    if (!hasExplanationTable(connection))
        return std::nullopt;
    Statement read(connection, "SELECT magyarazat_en, magyarazat_hu FROM magyarazat WHERE sorszam = ?");
    read.bind(1, sorszam);
    if (!read.step())
        return std::nullopt;
    Explanation explanation {read.column(0).toString(), read.column(1).toString()};
    // A row whose two texts are both empty gives the caller the same answer as no row.
    if (explanation.isEmpty())
        return std::nullopt;
    return explanation;
}

void writeExplanation(const Connection& connection, int sorszam, const Explanation& explanation)
{
    if (explanation.isEmpty()) {
        if (!hasExplanationTable(connection))
            return;
        // Deleting a number that has no row changes nothing, so removing twice is harmless.
        Statement remove(connection, "DELETE FROM magyarazat WHERE sorszam = ?");
        remove.bind(1, sorszam);
        remove.step();
        return;
    }
    // Must run before the INSERT is prepared, since that names the table; with the table already
    // there it changes nothing.
    execute(connection, explanationSchema);
    // The update replaces both texts, so one left empty now also clears the text stored earlier.
    Statement keep(connection,
        "INSERT INTO magyarazat (sorszam, magyarazat_en, magyarazat_hu) VALUES (?, ?, ?) "
        "ON CONFLICT (sorszam) DO UPDATE SET magyarazat_en = excluded.magyarazat_en, "
        "magyarazat_hu = excluded.magyarazat_hu");
    keep.bind(1, sorszam);
    keep.bind(2, explanation.english.isEmpty() ? QVariant() : QVariant(explanation.english));
    keep.bind(3, explanation.hungarian.isEmpty() ? QVariant() : QVariant(explanation.hungarian));
    keep.step();
}

std::vector<std::pair<int, Explanation>> readAllExplanations(const Connection& connection)
{
    std::vector<std::pair<int, Explanation>> all;
    if (!hasExplanationTable(connection))
        return all;
    Statement read(
        connection, "SELECT sorszam, magyarazat_en, magyarazat_hu FROM magyarazat ORDER BY sorszam");
    while (read.step())
        all.push_back(
            {int(read.column(0).toLongLong()), {read.column(1).toString(), read.column(2).toString()}});
    return all;
}

} // namespace zv
