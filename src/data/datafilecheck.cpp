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

struct RequiredField {
    const char* name;
    FieldType type;
};

struct RequiredIndex {
    const char* name;
    const char* field;
    bool unique;
};

struct RequiredTable {
    const char* name;
    std::vector<RequiredField> fields;
    std::vector<RequiredIndex> indexes;
    // A file made before the table existed lacks it and works as it did; one that has it needs its fields.
    bool optional = false;
};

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

bool sameName(const QString& left, const char* right)
{
    return left.compare(QLatin1String(right), Qt::CaseInsensitive) == 0;
}

// What `table` lacks, in the schema's notation.
QStringList missingFrom(const TableInfo& table, const RequiredTable& required)
{
    QStringList missing;
    for (const RequiredField& field : required.fields) {
        const auto found = std::find_if(table.fields.begin(), table.fields.end(),
            [&](const FieldInfo& f) { return sameName(f.name, field.name); });
        const QString name = QStringLiteral("%1.%2").arg(required.name, field.name);
        if (found == table.fields.end())
            missing << name;
        else if (field.type == FieldType::Integer && found->type != FieldType::Integer)
            missing << name + " INTEGER";
    }
    for (const RequiredIndex& index : required.indexes) {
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
    static FileVersion passedVersion;
    const QString file = fileName(connection);
    const FileVersion version = fileVersion(connection);
    if (!file.isEmpty() && file == passedFile && version == passedVersion)
        return;

    QStringList missing;
    for (const RequiredTable& required : requiredTables()) {
        try {
            missing << missingFrom(readTableInfo(connection, required.name), required);
        } catch (const StoreError& error) {
            if (error.kind() != StoreError::Kind::UnknownName)
                throw;
            if (required.optional)
                continue;
            // A view of that name is no table either.
            missing << QStringLiteral("TABLE %1").arg(required.name);
        }
    }
    if (missing.isEmpty()) {
        passedFile = file;
        passedVersion = version;
        return;
    }
    const QString cause = missing.join(", ");
    throw StoreError(StoreError::Kind::NotADataFile,
        QStringLiteral("The file %1 is not a Zelvano data file; it lacks %2.").arg(path, cause), path, cause);
}

bool isDataFileError(const StoreError& error)
{
    return error.kind() == StoreError::Kind::CannotOpen || error.kind() == StoreError::Kind::NotADataFile;
}

QString dataFileErrorText(const StoreError& error)
{
    QString text;
    switch (error.kind()) {
    case StoreError::Kind::CannotOpen:
        // The engine's own words, in English, follow the program's sentence.
        text = uiText(cannotOpenText).arg(error.file()) + "\n" + error.cause();
        break;
    case StoreError::Kind::NotADataFile:
        text = uiText(notADataFileText).arg(error.file(), error.cause());
        break;
    default:
        return error.message();
    }
    const QString advice = damagedCopyAdvice(dataFilePlace(), error.file());
    return advice.isEmpty() ? text : text + "\n\n" + advice;
}

} // namespace zv
