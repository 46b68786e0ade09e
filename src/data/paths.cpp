#include "data/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace zv {

QString withTrailingSeparator(const QString& directory, QChar separator)
{
    return directory.endsWith(separator) ? directory : directory + separator;
}

namespace {
QString testDirectory;
}

void setAppDirForTesting(const QString& directory)
{
    testDirectory = directory;
}

QString appDir()
{
    if (!testDirectory.isEmpty())
        return withTrailingSeparator(QDir::toNativeSeparators(testDirectory), QDir::separator());
    return withTrailingSeparator(
        QDir::toNativeSeparators(QCoreApplication::applicationDirPath()), QDir::separator());
}

DataFilePlace dataFilePlace(const QString& programDir, bool programDirWritable, const QString& userDataDir)
{
    const QString shippedFile = programDir + dataFileName;
    if (programDirWritable)
        return {shippedFile, shippedFile};
    return {shippedFile, QDir::toNativeSeparators(QDir(userDataDir).filePath(dataFileName))};
}

QString userDataFolder()
{
    // Qt takes a relative value as given.
    const QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    if (!dataHome.isEmpty() && QDir::isRelativePath(dataHome))
        return QDir::homePath() + "/.local/share/" + QCoreApplication::applicationName();
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

DataFilePlace dataFilePlace()
{
    const QString programDir = appDir();
    // QFileInfo asks access(), so the answer is the current user's, not the permission bits'.
    return dataFilePlace(programDir, QFileInfo(programDir).isWritable(), userDataFolder());
}

std::optional<QString> provideUserCopy(const DataFilePlace& place)
{
    if (!place.isUserCopy() || QFileInfo::exists(place.fileInUse))
        return std::nullopt;
    const QString folder = QFileInfo(place.fileInUse).absolutePath();
    if (!QDir().mkpath(folder))
        return QStringLiteral("the folder %1 cannot be created").arg(QDir::toNativeSeparators(folder));
    // QFile::copy writes a temporary file and renames it, so a copy cut short
    // never stands in for the user's file, and it refuses to replace one.
    QFile shipped(place.shippedFile);
    if (!shipped.copy(place.fileInUse))
        return shipped.errorString();
    // The shipped file may be read-only; the user's copy is for writing.
    QFile copy(place.fileInUse);
    if (!copy.setPermissions(copy.permissions() | QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return copy.errorString();
    return std::nullopt;
}

} // namespace zv
