#pragma once

#include <QChar>
#include <QString>

namespace zv {

inline constexpr char dataFileName[] = "zv_data.mdb";

// `directory` with exactly one trailing separator: a directory that already
// ends in one (a drive root such as C:\ or /) is returned unchanged.
QString withTrailingSeparator(const QString& directory, QChar separator);

// The directory that holds the program, with one trailing separator.
QString appDir();

// Tests put their own data file in place of the program's directory (empty: the real one).
void setAppDirForTesting(const QString& directory);

} // namespace zv
