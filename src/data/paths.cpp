#include "data/paths.h"

#include <QCoreApplication>
#include <QDir>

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

} // namespace zv
