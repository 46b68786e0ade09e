/*
 * Checks on a data file that order keys changed inside a Transaction are restored when it ends
 * without commit, whether by leaving its scope or through an exception, and that a committed
 * change reaches the file. The helpers read and write the sorrend2 key of one row.
 */
#include "data/sqlite.h"
#include "support/datafile.h"

#include <gtest/gtest.h>

using namespace zv;
using zv::testing::sampleQuestion;

namespace {

// Gives -1 when no row has the number, so a missing row cannot pass for the expected 10 or 21.
int orderKeyOf(const Connection& connection, int sorszam)
{
    Statement query(connection, "SELECT sorrend2 FROM test1 WHERE sorszam = ?");
    query.bind(1, sorszam);
    return query.step() ? query.column(0).toInt() : -1;
}

void setOrderKey(const Connection& connection, int sorszam, int key)
{
    Statement update(connection, "UPDATE test1 SET sorrend2 = ? WHERE sorszam = ?");
    update.bind(1, key);
    update.bind(2, sorszam);
    update.step();
}

} // namespace

// The connection stays open after each transaction, as a window's handle does: only the
// transaction itself may undo its writes.
TEST(Transaction, LeftWithoutCommitOrEndedByAnErrorItsWritesAreUndoneAndANewOneCanBegin)
{
    const zv::testing::TestDataFile file(
        {sampleQuestion(1, 1, "1", "0", 10), sampleQuestion(2, 1, "1", "0", 20)});
    const Connection connection = openConnection(file.path());

    {
        Transaction abandoned(connection);
        setOrderKey(connection, 1, 11);
    }
    EXPECT_EQ(orderKeyOf(connection, 1), 10);

    EXPECT_THROW(
        {
            Transaction failing(connection);
            setOrderKey(connection, 1, 12);
            setOrderKey(connection, 2, 12); // the order keys are unique
        },
        StoreError);
    EXPECT_EQ(orderKeyOf(connection, 1), 10);

    Transaction next(connection);
    setOrderKey(connection, 2, 21);
    next.commit();
    // A second connection does the reading, so 21 must come from the file and not from the first
    // handle's own view.
    EXPECT_EQ(orderKeyOf(openConnection(file.path()), 2), 21);
}
