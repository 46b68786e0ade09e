/*
 * Brings the user's copy of the data file to the shipped bank's version and words the advice for a
 * damaged copy. upgradeUserCopy compares the two version numbers, writes the backup and only then
 * lets bringUpToDate change the copy, with the shipped file attached to the same connection as
 * "shipped". The changes to the copy, its version number included, lie in one transaction, so it
 * keeps its old version unless everything went through. damagedCopyAdvice finds the backups again
 * by the name that copyBackupPath gives them.
 */
#include "data/copyupgrade.h"

#include "data/explanations.h"
#include "data/learnerrecord.h"
#include "data/texttable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <set>

namespace zv {

namespace {

// The copy's sentence numbers and order keys in use.
struct CopyKeys {
    std::set<qint64> numbers;
    std::set<qint64> orderKeys;
};

CopyKeys keysOf(const Connection& copy)
{
    CopyKeys keys;
    Statement read(copy, "SELECT sorszam, sorrend2 FROM main.test1");
    while (read.step()) {
        keys.numbers.insert(read.column(0).toLongLong());
        if (!read.column(1).isNull())
            keys.orderKeys.insert(read.column(1).toLongLong());
    }
    return keys;
}

// The shipped key where the copy has it free, else the first free one (the keys are 16-bit).
qint64 freeOrderKey(std::set<qint64>& used, qint64 shipped)
{
    qint64 key = shipped;
    if (used.count(key)) {
        // The search starts at the bottom of the 16-bit range: with 500, -32768 and -32767 taken,
        // a shipped 500 becomes -32766. Passing 32767 means that all 65536 keys are in use.
        key = -32768;
        while (used.count(key))
            ++key;
        if (key > 32767)
            throw StoreError(
                StoreError::Kind::DuplicateKey, QStringLiteral("The copy has no order key left free."));
    }
    // Marked as used at once, so the next new sentence cannot get the same key.
    used.insert(key);
    return key;
}

void addNewSentences(const Connection& copy)
{
    // Read after the removed sentences are gone, so their order keys are free again.
    CopyKeys keys = keysOf(copy);
    Statement read(copy,
        "SELECT sorszam, mondat, a, b, c, d, felelet1, felelet2, szint, kulcs1, kulcs2, sorrend2 "
        "FROM shipped.test1 ORDER BY sorszam");
    Statement insert(copy,
        "INSERT INTO main.test1 (sorszam, mondat, a, b, c, d, felelet1, felelet2, szint, kulcs1, kulcs2, "
        "sorrend2) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    while (read.step()) {
        if (keys.numbers.count(read.column(0).toLongLong()))
            continue;
        // The first 11 columns are copied as they are; only sorrend2, column 11 of the read and
        // parameter 12 of the insert, may change.
        for (int field = 0; field < 11; ++field)
            insert.bind(field + 1, read.column(field));
        insert.bind(12, freeOrderKey(keys.orderKeys, read.column(11).toLongLong()));
        insert.step();
        insert.reset();
    }
}

void bringUpToDate(const Connection& copy, const QString& shippedFile, int shippedVersion)
{
    // Attaching and detaching stay outside the transaction: SQLite does not detach a database that
    // an open transaction still uses. The transaction and the statements reading from shipped live
    // inside the try block, so they are gone before either DETACH runs.
    Statement attach(copy, "ATTACH DATABASE ? AS shipped");
    attach.bind(1, shippedFile);
    attach.step();
    try {
        Transaction transaction(copy);
        // NULL has to be kept out of the list: with one in it, NOT IN is never true and no
        // sentence would be deleted. The UPDATE leaves sorrend2 out, which keeps the learner's
        // order keys.
        execute(copy,
            "DELETE FROM main.test1 WHERE sorszam NOT IN (SELECT sorszam FROM shipped.test1 WHERE sorszam IS "
            "NOT NULL);"
            "UPDATE main.test1 SET (mondat, a, b, c, d, felelet1, felelet2, szint, kulcs1, kulcs2) = "
            "(SELECT s.mondat, s.a, s.b, s.c, s.d, s.felelet1, s.felelet2, s.szint, s.kulcs1, s.kulcs2 "
            "FROM shipped.test1 s WHERE s.sorszam = main.test1.sorszam LIMIT 1);");
        addNewSentences(copy);
        execute(copy, explanationSchema);
        // Emptied even when the shipped bank has no explanations, so none of the old ones stay.
        execute(copy, "DELETE FROM main.magyarazat");
        // Selecting from a missing table is an error, so its presence is checked first.
        Statement shippedExplains(
            copy, "SELECT 1 FROM shipped.sqlite_schema WHERE type = 'table' AND name = 'magyarazat'");
        if (shippedExplains.step())
            execute(copy,
                "INSERT INTO main.magyarazat SELECT sorszam, magyarazat_en, magyarazat_hu FROM "
                "shipped.magyarazat");
        // The record counts its sentences by the topics and levels they now have.
        LearnerRecord(copy).recount();
        // user_version is stored in the database header and rolls back with the transaction.
        setBankVersion(copy, shippedVersion);
        transaction.commit();
    } catch (...) {
        execute(copy, "DETACH DATABASE shipped");
        throw;
    }
    execute(copy, "DETACH DATABASE shipped");
}

} // namespace

int bankVersion(const Connection& connection)
{
    Statement read(connection, "PRAGMA user_version");
    return read.step() ? int(read.column(0).toLongLong()) : 0;
}

void setBankVersion(const Connection& connection, int version)
{
    execute(connection, QStringLiteral("PRAGMA user_version = %1").arg(version).toUtf8().constData());
}

// For version 3, "bank.db" gives "bank.db.bank3.bak". damagedCopyAdvice searches for this pattern,
// so both change together.
QString copyBackupPath(const QString& copy, int version)
{
    return QStringLiteral("%1.bank%2.bak").arg(copy).arg(version);
}

QString damagedCopyAdvice(const DataFilePlace& place, const QString& file)
{
    // Compares the files' locations, not the spelling of the paths.
    if (!place.isUserCopy() || QFileInfo(file) != QFileInfo(place.fileInUse))
        return {};
    const QFileInfo copy(place.fileInUse);
    // QDir::Time sorts by modification time, newest first, so first() below is the latest backup.
    const QFileInfoList backups
        = copy.dir().entryInfoList({copy.fileName() + QStringLiteral(".bank*.bak")}, QDir::Files, QDir::Time);
    constexpr LocalizedText withBackup {
        u"This is your own copy of the data file. To go on with your record, put the backup %2 in its place; "
        u"to start again, delete %1, and the program makes a new copy of %3.",
        u"Ez az adatfájl saját másolata. A naplója folytatásához tegye a helyére a(z) %2 biztonsági "
        u"másolatot; "
        u"újrakezdéshez törölje a(z) %1 fájlt, és a program új másolatot készít a(z) %3 fájlról.",
        u"Es su propia copia del archivo de datos. Para seguir con su historial, ponga la copia de seguridad "
        u"%2 "
        u"en su lugar; para empezar de nuevo, borre %1 y el programa hará una nueva copia de %3.",
        u"C'est votre propre copie du fichier de données. Pour garder votre historique, mettez la sauvegarde "
        u"%2 "
        u"à sa place ; pour recommencer, supprimez %1 et le programme refera une copie de %3."};
    constexpr LocalizedText withoutBackup {u"This is your own copy of the data file. To start again, delete "
                                           u"%1, and the program makes a new copy "
                                           u"of %2.",
        u"Ez az adatfájl saját másolata. Újrakezdéshez törölje a(z) %1 fájlt, és a program új másolatot "
        u"készít "
        u"a(z) %2 fájlról.",
        u"Es su propia copia del archivo de datos. Para empezar de nuevo, borre %1 y el programa hará una "
        u"nueva "
        u"copia de %2.",
        u"C'est votre propre copie du fichier de données. Pour recommencer, supprimez %1 et le programme "
        u"refera "
        u"une copie de %2."};
    const QString copyPath = QDir::toNativeSeparators(place.fileInUse);
    const QString shipped = QDir::toNativeSeparators(place.shippedFile);
    if (backups.isEmpty())
        return localized(withoutBackup).arg(copyPath, shipped);
    return localized(withBackup).arg(copyPath, QDir::toNativeSeparators(backups.first().filePath()), shipped);
}

CopyUpgrade upgradeUserCopy(const DataFilePlace& place)
{
    if (!place.isUserCopy() || !QFileInfo::exists(place.fileInUse) || !QFileInfo::exists(place.shippedFile))
        return {};
    CopyUpgrade upgrade;
    try {
        const int shippedVersion = bankVersion(openConnection(place.shippedFile));
        const Connection copy = openConnection(place.fileInUse);
        const int copyVersion = bankVersion(copy);
        // A copy with the same or a newer bank is left alone; the result stays UpToDate.
        if (shippedVersion <= copyVersion)
            return {};
        upgrade.backup = copyBackupPath(place.fileInUse, copyVersion);
        // QFile::copy does not overwrite, so a backup left by an earlier attempt at the same
        // version is removed first.
        QFile::remove(upgrade.backup);
        QFile original(place.fileInUse);
        if (!original.copy(upgrade.backup))
            throw StoreError(StoreError::Kind::Failed,
                QStringLiteral("the backup %1 cannot be written: %2")
                    .arg(upgrade.backup, original.errorString()));
        bringUpToDate(copy, place.shippedFile, shippedVersion);
        upgrade.result = CopyUpgrade::Result::Upgraded;
    } catch (const StoreError& error) {
        upgrade.result = CopyUpgrade::Result::Failed;
        upgrade.cause = error.message();
    }
    return upgrade;
}

} // namespace zv
