#pragma once

#include "data/fieldvalue.h"

#include <QByteArray>

#include <memory>
#include <vector>

namespace zv {

class Statement;

// The rows of one read, packed into one buffer: per field a tag byte and its
// bytes, texts in UTF-8, numbers as plain integers. A QVariant and a QString
// per field took several times the memory; a value becomes a QVariant only
// when it is read. Immutable once read.
class PackedRows {
public:
    struct Row {
        qint64 rowid;
        const char* fields; // in the buffer of the PackedRows that holds the row
    };

    // Every row `select` still gives: its rowid in column 0, then `fieldCount` fields.
    static std::shared_ptr<const PackedRows> read(Statement& select, int fieldCount);

    const std::vector<Row>& rows() const { return m_rows; }

    // Views into the row's buffer, valid while the PackedRows lives.
    static FieldValue field(const Row& row, int index);
    static void fields(const Row& row, std::vector<FieldValue>& values); // all, values sized to the fields

private:
    void append(const FieldValue& value);

    QByteArray m_bytes;
    std::vector<Row> m_rows;
};

} // namespace zv
