#pragma once

#include <QString>

#include <stdexcept>

namespace zv {

// Every failure of the record store is one of these; handlers pick their
// reaction (end quietly, retry, report) by the kind.
class StoreError : public std::runtime_error {
public:
    enum class Kind {
        CannotOpen, // file missing, unreadable or not a database
        NotADataFile, // a database without the tables, fields or indexes of a data file
        Damaged, // a page of the file is damaged: what it holds cannot be read
        DiskFull, // the disk (or the file's size limit) leaves no room for a write
        NoCurrentRow, // read or move where no row stands
        RowGone, // an update or delete found no row: another program deleted it
        DuplicateKey, // an update would repeat a unique index value
        InvalidValue, // a value the field's type or length rejects
        UnknownName, // a table, field or index that does not exist
        BadCriteria, // a criteria or filter text that does not parse or type-check
        NotEditing, // a field write or update without edit / add new
        ReadOnly, // a write to a snapshot or a read-only file
        Locked, // another program holds the file locked
        Failed // anything else the engine reports
    };

    StoreError(Kind kind, const QString& message)
        : std::runtime_error(message.toStdString())
        , m_kind(kind)
        , m_message(message)
    {
    }

    // An error of the data file: `file` names it, `cause` says what is wrong in
    // the words of the engine or of the check.
    StoreError(Kind kind, const QString& message, const QString& file, const QString& cause)
        : StoreError(kind, message)
    {
        m_file = file;
        m_cause = cause;
    }

    Kind kind() const { return m_kind; }
    QString message() const { return m_message; }
    QString file() const { return m_file; }
    QString cause() const { return m_cause; }

private:
    Kind m_kind;
    QString m_message;
    QString m_file;
    QString m_cause;
};

} // namespace zv
