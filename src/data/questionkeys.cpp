/*
 * Answers questions about the keys of test1 through four statements kept for the object's life.
 * Each look-up resets its statement after reading the result, leaving it ready for the next call.
 */
#include "data/questionkeys.h"

namespace zv {

namespace {

bool found(Statement& lookUp, int value)
{
    lookUp.bind(1, value);
    const bool any = lookUp.step();
    lookUp.reset();
    return any;
}

} // namespace

QuestionKeys::QuestionKeys(const Connection& connection)
    : m_highestNumber(connection, "SELECT max(sorszam) FROM test1")
    , m_number(connection, "SELECT 1 FROM test1 WHERE sorszam = ?1 LIMIT 1")
    , m_orderKey(connection, "SELECT 1 FROM test1 WHERE sorrend2 = ?1 LIMIT 1")
    , m_orderKeysInRange(connection, "SELECT count(*) FROM test1 WHERE sorrend2 BETWEEN ?1 AND ?2")
{
}

std::optional<int> QuestionKeys::highestNumber()
{
    m_highestNumber.step();
    const QVariant highest = m_highestNumber.column(0);
    m_highestNumber.reset();
    // max() over no rows still gives one row, holding NULL, hence the test of the value and not of
    // step().
    return highest.isValid() ? std::optional<int>(highest.toInt()) : std::nullopt;
}

bool QuestionKeys::numberTaken(int number)
{
    return found(m_number, number);
}

bool QuestionKeys::orderKeyTaken(int key)
{
    return found(m_orderKey, key);
}

int QuestionKeys::orderKeysTaken(int lowest, int highest)
{
    // BETWEEN includes both ends: with keys 10 and 12 held, 10 to 12 gives 2.
    m_orderKeysInRange.bind(1, lowest);
    m_orderKeysInRange.bind(2, highest);
    m_orderKeysInRange.step();
    const int count = m_orderKeysInRange.column(0).toInt();
    m_orderKeysInRange.reset();
    return count;
}

} // namespace zv
