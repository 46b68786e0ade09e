/*
 * Decides whether an open file has the tables, fields and indexes the program needs, and turns
 * storage errors into text for the user. The check walks a fixed list of requirements, gathers all
 * that is lacking and throws one NotADataFile error naming it. It remembers the last file that
 * passed, so opening it again unchanged costs little. The text half picks a sentence by the kind
 * of error, adds the cause where there is one, and for errors about the file itself appends advice
 * on a damaged copy.
 */
#include "data/datafilecheck.h"

#include "data/copyupgrade.h"
#include "data/recordset.h"
#include "data/texttable.h"

#include <QStringList>

#include <algorithm>

namespace zv {

namespace {

// Offsets of the text table.
constexpr int cannotOpenText = 97;
constexpr int notADataFileText = 98;

// The languages stand in the order English, Hungarian, Spanish, French, here and in the texts
// below. Every translation has to keep %1, which dataFileErrorText replaces with the file.
constexpr LocalizedText damagedText {
    u"The data file %1 is damaged, so it cannot be used. Replace it with a backup copy or with a fresh "
    u"copy of the data file the program came with.",
    u"A(z) %1 adatfájl megsérült, ezért nem használható. Cserélje le egy biztonsági másolatára vagy a "
    u"programmal kapott adatfájl egy friss másolatára.",
    u"El archivo de datos %1 está dañado y no se puede usar. Sustitúyalo por una copia de seguridad o por "
    u"una copia nueva del archivo de datos que venía con el programa.",
    u"Le fichier de données %1 est endommagé et ne peut pas être utilisé. Remplacez-le par une copie de "
    u"sauvegarde ou par une nouvelle copie du fichier de données fourni avec le programme.",
};
constexpr LocalizedText diskFullText {
    u"The data file %1 could not be written: the disk is full. Make room on the disk and try again.",
    u"A(z) %1 adatfájlba nem sikerült írni, mert a lemez megtelt. Szabadítson fel helyet a lemezen, és "
    u"próbálja újra.",
    u"No se pudo escribir en el archivo de datos %1: el disco está lleno. Libere espacio en el disco y "
    u"vuelva a intentarlo.",
    u"Le fichier de données %1 n'a pas pu être écrit : le disque est plein. Libérez de la place sur le "
    u"disque et réessayez.",
};
constexpr LocalizedText readOnlyText {
    u"The data file %1 cannot be written: it or its folder is read-only.",
    u"A(z) %1 adatfájlba nem lehet írni: a fájl vagy a mappája csak olvasható.",
    u"No se puede escribir en el archivo de datos %1: el archivo o su carpeta son de solo lectura.",
    u"Le fichier de données %1 ne peut pas être écrit : lui ou son dossier est en lecture seule.",
};
// Has no %1, so dataFileErrorText returns it without filling in a file.
constexpr LocalizedText rowGoneText {
    u"The record is no longer in the data file: another program deleted it.",
    u"A rekord már nincs az adatfájlban: egy másik program törölte.",
    u"El registro ya no está en el archivo de datos: otro programa lo borró.",
    u"L'enregistrement n'est plus dans le fichier de données : un autre programme l'a supprimé.",
};
constexpr LocalizedText fileErrorText {
    u"The data file %1 could not be used.",
    u"A(z) %1 adatfájlt nem sikerült használni.",
    u"No se pudo usar el archivo de datos %1.",
    u"Le fichier de données %1 n'a pas pu être utilisé.",
};

struct RequiredField {
    const char* name;
    // Only Integer is enforced; for a Text field missingFrom checks no more than that the field
    // exists.
    FieldType type;
};

struct RequiredIndex {
    const char* name;
    const char* field;
    // Has to match in both directions: a unique index does not satisfy a requirement for a plain
    // one.
    bool unique;
};

struct RequiredTable {
    const char* name;
    std::vector<RequiredField> fields;
    std::vector<RequiredIndex> indexes;
    // A file made before the table existed lacks it and works as it did; one that has it needs its fields.
    bool optional = false;
};

// The list is built on the first call and lives until the program ends, so the reference stays
// valid. Its order is also the order in which lacking parts appear in the error.
const std::vector<RequiredTable>& requiredTables()
{
    constexpr FieldType number = FieldType::Integer;
    constexpr FieldType text = FieldType::Text;
    static const std::vector<RequiredTable> tables {
        {"test1",
            {{"sorszam", number}, {"mondat", text}, {"a", text}, {"b", text}, {"c", text}, {"d", text},
                {"felelet1", text}, {"felelet2", text}, {"szint", number}, {"kulcs1", text}, {"kulcs2", text},
                {"sorrend2", number}},
            {{"sorszam", "sorszam", false}, {"sorrend", "sorrend2", true}}},
        {"hiba1",
            {{"hiba", text}, {"mondat", text}, {"a", text}, {"b", text}, {"c", text}, {"d", text},
                {"felelet1", text}, {"felelet2", text}},
            {}},
        {"magyarazat", {{"sorszam", number}, {"magyarazat_en", text}, {"magyarazat_hu", text}}, {}, true},
    };
    return tables;
}

// SQLite ignores case in table and field names, so a file with SORSZAM satisfies sorszam. The
// right side is read as Latin-1, one byte per character, so required names have to stay within
// that set.
bool sameName(const QString& left, const char* right)
{
    return left.compare(QLatin1String(right), Qt::CaseInsensitive) == 0;
}

// What `table` lacks, in the schema's notation.
QStringList missingFrom(const TableInfo& table, const RequiredTable& required)
{
    QStringList missing;
    for (const RequiredField& field : required.fields) {
        // Fields are looked up by name, so their order in the file does not matter and extra
        // fields are accepted.
        const auto found = std::find_if(table.fields.begin(), table.fields.end(),
            [&](const FieldInfo& f) { return sameName(f.name, field.name); });
        const QString name = QStringLiteral("%1.%2").arg(required.name, field.name);
        // A szint field that is absent gives "test1.szint"; one that exists with a text type gives
        // "test1.szint INTEGER".
        if (found == table.fields.end())
            missing << name;
        else if (field.type == FieldType::Integer && found->type != FieldType::Integer)
            missing << name + " INTEGER";
    }
    for (const RequiredIndex& index : required.indexes) {
        // Name, field and uniqueness must all agree on the same index. If sorrend exists but is
        // not unique, the result is "UNIQUE INDEX sorrend ON test1 (sorrend2)".
        const bool present = std::any_of(table.indexes.begin(), table.indexes.end(), [&](const IndexInfo& i) {
            return sameName(i.name, index.name) && sameName(i.field, index.field) && i.unique == index.unique;
        });
        if (!present)
            missing << QStringLiteral("%1INDEX %2 ON %3 (%4)")
                           .arg(index.unique ? "UNIQUE " : "", index.name, required.name, index.field);
    }
    return missing;
}

} // namespace

void checkDataFile(const Connection& connection, const QString& path)
{
    // Every window opens the file; one that passed and is unchanged since passes again
    // without its schema being read.
    static QString passedFile;
    // Only one pass is remembered, so switching between two files reads the schema at each switch.
    static FileVersion passedVersion;
    const QString file = fileName(connection);
    // Taken before the schema is read: if the file changes during the check, the older version is
    // what gets remembered, and the next call checks again.
    const FileVersion version = fileVersion(connection);
    // A connection without a file name has nothing to be recognised by, so it goes through the
    // full check every time.
    if (!file.isEmpty() && file == passedFile && version == passedVersion)
        return;

    QStringList missing;
    for (const RequiredTable& required : requiredTables()) {
        try {
            missing << missingFrom(readTableInfo(connection, required.name), required);
        } catch (const StoreError& error) {
            // UnknownName means the table is absent, which is a finding to collect. Any other
            // error says nothing about the schema and goes on to the caller.
            if (error.kind() != StoreError::Kind::UnknownName)
                throw;
            if (required.optional)
                continue;
            // A view of that name is no table either.
            missing << QStringLiteral("TABLE %1").arg(required.name);
        }
    }
    // Only a pass is stored; a file that fails is examined afresh on the next call.
    if (missing.isEmpty()) {
        passedFile = file;
        passedVersion = version;
        return;
    }
    const QString cause = missing.join(", ");
    // Both values go into one arg() call, so a path that itself contains "%2" is not filled in a
    // second time. They are also handed over separately, for dataFileErrorText to build its own
    // sentence.
    throw StoreError(StoreError::Kind::NotADataFile,
        QStringLiteral("The file %1 is not a Zelvano data file; it lacks %2.").arg(path, cause), path, cause);
}

// These are the same three kinds that reach the advice at the end of dataFileErrorText; the two
// lists belong together.
bool isDataFileError(const StoreError& error)
{
    const StoreError::Kind kind = error.kind();
    return kind == StoreError::Kind::CannotOpen || kind == StoreError::Kind::NotADataFile
        || kind == StoreError::Kind::Damaged;
}

// With an empty cause the sentence comes back unchanged, without a trailing line break.
QString withEngineWords(const QString& sentence, const StoreError& error)
{
    return error.cause().isEmpty() ? sentence : sentence + "\n" + error.cause();
}

QString dataFileErrorText(const StoreError& error)
{
    // The engine's own words, in English, follow the program's sentence.
    const auto withCause = [&error](const QString& sentence) { return withEngineWords(sentence, error); };
    QString text;
    // Cases that break go on to the advice below; those that return skip it, since a full disk or
    // a deleted record is no reason to replace the file.
    switch (error.kind()) {
    case StoreError::Kind::CannotOpen:
        text = withCause(uiText(cannotOpenText).arg(error.file()));
        break;
    case StoreError::Kind::NotADataFile:
        // The cause is already part of this sentence, so withCause would show it twice.
        text = uiText(notADataFileText).arg(error.file(), error.cause());
        break;
    case StoreError::Kind::Damaged:
        text = withCause(localized(damagedText).arg(error.file()));
        break;
    case StoreError::Kind::DiskFull:
        return withCause(localized(diskFullText).arg(error.file()));
    case StoreError::Kind::ReadOnly:
        // Without a file name the sentence would have a gap at %1, so the error's own message is
        // used.
        return error.file().isEmpty() ? error.message()
                                      : withCause(localized(readOnlyText).arg(error.file()));
    case StoreError::Kind::RowGone:
        return localized(rowGoneText);
    default:
        // The program's own errors (a criteria text, a move past the end) speak for themselves.
        return error.file().isEmpty() ? error.message()
                                      : withCause(localized(fileErrorText).arg(error.file()));
    }
    // Empty advice adds nothing; otherwise a blank line sets it apart from the error text.
    const QString advice = damagedCopyAdvice(dataFilePlace(), error.file());
    return advice.isEmpty() ? text : text + "\n\n" + advice;
}

} // namespace zv
