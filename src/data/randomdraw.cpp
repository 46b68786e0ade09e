/*
 * Draws a sentence number by guessing between 1 and the largest number and seeking each guess
 * until a row has it.
 */
#include "data/randomdraw.h"

#include "data/random.h"

namespace zv {

std::optional<int> RandomDraw::drawInto(std::optional<RecordSet>& table, const Database& database)
{
    table = database.openTable("test1");
    table->setIndex("sorszam");
    if (table->recordCount() == 0)
        return std::nullopt;
    // moveLast throws on an empty set, hence the count check; in index order the last row supplies
    // the largest number.
    table->moveLast();
    if (m_largestNumber == 0)
        m_largestNumber = static_cast<qint16>(table->value("sorszam").toInt());
    if (m_largestNumber < 1)
        return std::nullopt;
    table->findFirst(QStringLiteral("sorszam >= 1 And sorszam <= %1").arg(m_largestNumber));
    if (table->noMatch())
        return std::nullopt;
    int number = 0;
    do {
        number = drawWhole(m_largestNumber);
        table->seek(number);
    } while (table->noMatch());
    return number;
}

} // namespace zv
