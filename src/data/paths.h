#pragma once

#include <QChar>
#include <QString>

#include <optional>

namespace zv {

inline constexpr char dataFileName[] = "zv_data.mdb";

// `directory` with exactly one trailing separator: a directory that already
// ends in one (a drive root such as C:\ or /) is returned unchanged.
QString withTrailingSeparator(const QString& directory, QChar separator);

// The directory that holds the program, with one trailing separator.
QString appDir();

// Tests put their own data file in place of the program's directory (empty: the real one).
void setAppDirForTesting(const QString& directory);

// Which data file the program works on. The shipped file lies beside the
// program and is used in place while the program may write into its folder
// (SQLite writes its journal beside the file). An installed program's folder
// (under /usr) is not writable, so each user works on a copy of the shipped
// file in the user's data folder.
struct DataFilePlace {
    QString shippedFile;
    QString fileInUse; // the shipped file itself, or the user's copy

    bool isUserCopy() const { return fileInUse != shippedFile; }
};

// The place for a program in `programDir` (with its trailing separator) and
// the user's data folder `userDataDir`.
DataFilePlace dataFilePlace(const QString& programDir, bool programDirWritable, const QString& userDataDir);

// The user's data folder for the program: QStandardPaths::AppDataLocation,
// which is $XDG_DATA_HOME/zelvano, or ~/.local/share/zelvano when that is
// unset. A relative XDG_DATA_HOME is ignored, as the XDG rule has it, so that
// the folder never depends on the folder the program was started from.
QString userDataFolder();

// The program's own place: appDir(), whether the user may write there as
// access() decides (root may write almost anywhere), and userDataFolder().
DataFilePlace dataFilePlace();

// Makes the user's copy of the shipped file when `place` asks for one that
// does not exist yet; an existing copy is the user's own and is never
// replaced. Returns why the copy could not be made, or nothing when the file
// in use is ready.
std::optional<QString> provideUserCopy(const DataFilePlace& place);

} // namespace zv
