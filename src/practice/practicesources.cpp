/*
 * Builds selections of practice sentences: sort and filter are set on one record set and take
 * effect in the snapshot taken from it afterwards.
 */
#include "practice/practicesources.h"

namespace zv {

RecordSet orderedSelection(const Database& database, const QString& filter)
{
    RecordSet table = database.openSnapshot("Test1");
    table.setSort("sorrend2");
    RecordSet sorted = table.snapshot();
    sorted.setFilter(filter);
    return sorted.snapshot();
}

RecordSet specialSelection(const Database& database)
{
    RecordSet table = database.openSnapshot("Test1");
    table.setFilter("kulcs2 = '9'");
    return table.snapshot();
}

} // namespace zv
