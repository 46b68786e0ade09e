#include "data/paths.h"

#include <gtest/gtest.h>

using namespace zv;

TEST(Paths, TheProgramDirectoryEndsInExactlyOneSeparator)
{
    const std::tuple<const char*, char, const char*> cases[] = {
        {"C:\\", '\\', "C:\\"},
        {"C:\\Zelvano", '\\', "C:\\Zelvano\\"},
        {"/", '/', "/"},
        {"/opt/zelvano", '/', "/opt/zelvano/"},
    };
    for (const auto& [directory, separator, expected] : cases) {
        EXPECT_EQ(withTrailingSeparator(directory, QChar(separator)), expected) << directory;
        EXPECT_EQ(withTrailingSeparator(directory, QChar(separator)) + dataFileName,
            QString(expected) + "zv_data.mdb");
    }
}
