// libFuzzer target: the criteria parser over the fields of test1, and the parsed
// criteria applied to a row. Criteria texts come from users (the editor's search);
// any text must end in a parsed expression or a StoreError, never in a crash.

#include "data/criteria.h"
#include "data/recordset.h"
#include "data/schema.h"

#include <cstddef>
#include <cstdint>

namespace {

const QList<zv::FieldInfo>& questionFields()
{
    static const QList<zv::FieldInfo> fields = [] {
        const zv::Connection connection = zv::createConnection(":memory:");
        zv::execute(connection, zv::dataFileSchema);
        return zv::readTableInfo(connection, "test1").fields;
    }();
    return fields;
}

// One sentence as the store holds it, with an empty field among the texts.
const std::vector<QVariant>& sampleRow()
{
    static const std::vector<QVariant> row {qint64(7), QString("Ez a ... ház."), QString("ház"),
        QString("házat"), QVariant(), QString("házban"), QString("házat"), QString("B"), qint64(2),
        QString("1"), QString("a"), qint64(430)};
    return row;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    try {
        const zv::Criteria criteria = zv::Criteria::parse(text, questionFields());
        criteria.matches(sampleRow());
    } catch (const zv::StoreError&) {
    }
    return 0;
}
