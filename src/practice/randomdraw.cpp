/*
 * Opens the question table anew on each call and redraws numbers until a seek hits a sentence,
 * leaving the shared table on that row.
 */
#include "practice/randomdraw.h"

#include "data/random.h"
#include "data/runvalues.h"

namespace zv {

bool RandomDraw::drawFrom(const Database& database)
{
    randomTable = database.openTable("test1");
    RecordSet& table = *randomTable;
    table.setIndex("sorszam");
    if (table.recordCount() == 0)
        return false;
    // The index orders the rows by number, so the last one holds the largest.
    table.moveLast();
    if (m_largestNumber == 0)
        m_largestNumber = static_cast<qint16>(table.value("sorszam").toInt());
    if (m_largestNumber < 1)
        return false;
    table.findFirst(QStringLiteral("sorszam >= 1 And sorszam <= %1").arg(m_largestNumber));
    if (table.noMatch())
        return false;
    do {
        randomRecordNo = float(drawWhole(m_largestNumber));
        table.seek(randomRecordNo);
    } while (table.noMatch());
    return true;
}

} // namespace zv
