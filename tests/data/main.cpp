#include <gtest/gtest.h>

#include <QCoreApplication>

// The data layer needs an application object for its paths, and no screen.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
