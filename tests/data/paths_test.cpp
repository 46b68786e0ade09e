/*
 * Checks where the program looks for its data file and when a user gets a separate copy of it.
 * dataFilePlace works out the shipped path and the path in use from the program folder, a writable
 * flag and the user's folder; provideUserCopy then makes the copy if one is needed and hands back
 * a reason on failure. The fixture keeps both places under a temporary root. The last two tests
 * change process-wide state, the application directory and XDG_DATA_HOME, and put it back.
 */
#include "data/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>
#include <tuple>

using namespace zv;

TEST(Paths, TheProgramDirectoryEndsInExactlyOneSeparator)
{
    // A root already ends in its separator and must not get a second one: "/" stays "/", while a
    // folder such as "/opt/zelvano" gets one added.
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

namespace {

// A program folder with a shipped data file in it and an empty home for the user's data.
class DataFilePlaces : public ::testing::Test {
protected:
    // The user's data folder is not created here, so a test can tell from its existence whether
    // anything was copied.
    void SetUp() override
    {
        ASSERT_TRUE(QDir().mkpath(programDir()));
        writeFile(programDir() + dataFileName, "shipped");
    }

    static void writeFile(const QString& path, const QByteArray& content)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        file.write(content);
    }

    // A file that cannot be opened reads as empty, so a comparison with a non-empty text also
    // fails when the file is missing.
    static QByteArray contentOf(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QString programDir() const { return m_root.path() + "/lib/zelvano/"; }
    QString userDataDir() const { return m_root.path() + "/home/.local/share/zelvano"; }
    QString userCopy() const { return userDataDir() + "/zv_data.mdb"; }

    QTemporaryDir m_root;
};

TEST_F(DataFilePlaces, AWritableProgramFolderHasItsDataFileUsedInPlace)
{
    const DataFilePlace place = dataFilePlace(programDir(), true, userDataDir());
    EXPECT_EQ(place.fileInUse, programDir() + "zv_data.mdb");
    EXPECT_FALSE(place.isUserCopy());
    EXPECT_EQ(provideUserCopy(place), std::nullopt);
    EXPECT_FALSE(QFileInfo::exists(userDataDir())) << "nothing is copied";
}

TEST_F(DataFilePlaces, AnInstalledProgramGivesEachUserACopyOfTheShippedFile)
{
    // The shipped file is made read-only because a plain file copy takes over the permissions; the
    // user's copy must be writable all the same. The false below stands for a program folder that
    // cannot be written, though the temporary one can.
    QFile::setPermissions(programDir() + dataFileName, QFileDevice::ReadOwner | QFileDevice::ReadOther);
    const DataFilePlace place = dataFilePlace(programDir(), false, userDataDir());
    EXPECT_EQ(place.shippedFile, programDir() + "zv_data.mdb");
    EXPECT_EQ(place.fileInUse, userCopy());
    EXPECT_TRUE(place.isUserCopy());

    EXPECT_EQ(provideUserCopy(place), std::nullopt);
    EXPECT_EQ(contentOf(userCopy()), "shipped");
    EXPECT_TRUE(QFileInfo(userCopy()).permissions().testFlag(QFileDevice::WriteOwner))
        << "tests store failed items and reshuffles save in the copy";
}

TEST_F(DataFilePlaces, TheUsersCopyIsNeverReplaced)
{
    const DataFilePlace place = dataFilePlace(programDir(), false, userDataDir());
    ASSERT_TRUE(QDir().mkpath(userDataDir()));
    // The text differs from the shipped one, so an overwrite would show.
    writeFile(userCopy(), "the learner's own order");
    EXPECT_EQ(provideUserCopy(place), std::nullopt);
    EXPECT_EQ(contentOf(userCopy()), "the learner's own order");
}

TEST_F(DataFilePlaces, ACopyThatCannotBeMadeSaysWhyAndLeavesNoFileBehind)
{
    QFile::remove(programDir() + dataFileName);
    const DataFilePlace missingShipped = dataFilePlace(programDir(), false, userDataDir());
    EXPECT_NE(provideUserCopy(missingShipped), std::nullopt);
    EXPECT_FALSE(QFileInfo::exists(userCopy()));

    // A file where the user's data folder should be stops even root.
    writeFile(programDir() + dataFileName, "shipped");
    writeFile(m_root.path() + "/blocked", "not a folder");
    const QString blockedDir = m_root.path() + "/blocked/zelvano";
    const std::optional<QString> reason = provideUserCopy(dataFilePlace(programDir(), false, blockedDir));
    ASSERT_NE(reason, std::nullopt);
    EXPECT_TRUE(reason->contains(blockedDir)) << reason->toStdString();
}

TEST(Paths, TheProgramsOwnPlaceIsBesideItWhenItsFolderIsWritable)
{
    QTemporaryDir programFolder;
    setAppDirForTesting(programFolder.path());
    const DataFilePlace place = dataFilePlace();
    // The override outlives this test unless it is taken back, so that happens before the check.
    setAppDirForTesting({});
    EXPECT_EQ(place.fileInUse, programFolder.path() + "/zv_data.mdb");
}

// The XDG rule: a relative XDG_DATA_HOME is ignored, so that the folder the program is
// started from does not get a copy of its own.
TEST(Paths, TheUsersDataFolderFollowsAnAbsoluteXdgDataHomeAndIgnoresARelativeOne)
{
    // qgetenv gives a null array for an unset variable and an empty one for a variable set to
    // nothing; the difference decides below between unsetting and restoring.
    const QByteArray saved = qgetenv("XDG_DATA_HOME");
    const QString app = QCoreApplication::applicationName();
    const QString standard = QDir::homePath() + "/.local/share/" + app;
    const std::pair<const char*, QString> cases[] = {
        {"", standard}, {"/srv/data", "/srv/data/" + app}, {"relative/data", standard}, {"data", standard}};
    for (const auto& [value, folder] : cases) {
        // The folder has to be worked out from the environment at each call, as several values are
        // tried in one process.
        qputenv("XDG_DATA_HOME", value);
        EXPECT_EQ(userDataFolder(), folder) << value;
    }
    if (saved.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", saved);
}

} // namespace
