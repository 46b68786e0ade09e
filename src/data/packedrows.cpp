/*
 * Packs the rows of a statement into one byte buffer and decodes fields from it on demand. Fields
 * vary in length and carry no index, so reaching one means decoding those before it. The writing
 * and the decoding side must agree on every tag and width.
 */
#include "data/packedrows.h"

#include "data/sqlite.h"

#include <cstring>
#include <type_traits>

namespace zv {

namespace {

// The tag byte of a field: the length of a short text, or one of these.
enum Tag : quint8 {
    // Tags below this one are text lengths, 0 to 251, so an empty text (tag 0) stays distinct from
    // Null.
    LongText = 252, // a 32-bit length follows, then the text
    Integer32 = 253, // 4 bytes follow
    Integer64 = 254, // 8 bytes follow
    Null = 255,
};

template<class T> T load(const char* at)
{
    T value;
    // A number can start at any offset in the buffer, so it is copied out rather than read through
    // a cast pointer, which needs alignment.
    std::memcpy(&value, at, sizeof value);
    return value;
}

// The field at `at` and the start of the next one.
FieldValue decode(const char*& at)
{
    const quint8 tag = quint8(*at++);
    switch (tag) {
    case Null:
        return {};
    case Integer32:
        at += 4;
        return FieldValue::integer(load<qint32>(at - 4));
    case Integer64:
        at += 8;
        return FieldValue::integer(load<qint64>(at - 8));
    default:
        break;
    }
    qsizetype length = tag;
    if (tag == LongText) {
        length = load<quint32>(at);
        at += 4;
    }
    const QUtf8StringView text(at, length);
    at += length;
    return FieldValue::text(text);
}

} // namespace

void PackedRows::append(const FieldValue& value)
{
    const auto put
        = [this](const auto& plain) { m_bytes.append(reinterpret_cast<const char*>(&plain), sizeof plain); };
    switch (value.kind()) {
    case FieldValue::Kind::Null:
        m_bytes.append(char(Null));
        return;
    case FieldValue::Kind::Integer: {
        const qint64 number = value.toInteger();
        // Only a number that survives the cast unchanged takes the short form: 3000000000 does
        // not, and is stored in 8 bytes.
        if (number == qint32(number)) {
            m_bytes.append(char(Integer32));
            put(qint32(number));
        } else {
            m_bytes.append(char(Integer64));
            put(number);
        }
        return;
    }
    case FieldValue::Kind::Real:
    case FieldValue::Kind::Text:
        break;
    }
    // The store gives texts (and reals as text) in UTF-8.
    QByteArray converted;
    // UTF-8 is viewed in place; other encodings are converted into `converted`, declared outside
    // the lambda so that the returned view outlives the call.
    const QByteArrayView text = value.textView().visit([&](auto view) {
        if constexpr (std::is_same_v<decltype(view), QUtf8StringView>) {
            return QByteArrayView(view.data(), view.size());
        } else {
            converted = view.toString().toUtf8();
            return QByteArrayView(converted);
        }
    });
    if (text.size() < LongText) {
        m_bytes.append(char(text.size()));
    } else {
        m_bytes.append(char(LongText));
        put(quint32(text.size()));
    }
    m_bytes.append(text);
}

std::shared_ptr<const PackedRows> PackedRows::read(Statement& select, int fieldCount)
{
    auto packed = std::make_shared<PackedRows>();
    // Offsets, not pointers, while reading: an append may reallocate the buffer.
    std::vector<qsizetype> starts;
    while (select.step()) {
        starts.push_back(packed->m_bytes.size());
        packed->m_rows.push_back({select.field(0).toInteger(), nullptr});
        for (int i = 1; i <= fieldCount; ++i)
            packed->append(select.field(i));
    }
    select.reset();
    // Squeezing may reallocate too, so it must come before the row pointers are set.
    packed->m_bytes.squeeze();
    packed->m_rows.shrink_to_fit();
    // The buffer no longer moves: the rows point into it.
    for (size_t i = 0; i < starts.size(); ++i)
        packed->m_rows[i].fields = packed->m_bytes.constData() + starts[i];
    return packed;
}

FieldValue PackedRows::field(const Row& row, int index)
{
    const char* at = row.fields;
    for (int i = 0; i < index; ++i)
        decode(at);
    return decode(at);
}

void PackedRows::fields(const Row& row, std::vector<FieldValue>& values)
{
    const char* at = row.fields;
    // The size of `values` alone decides how many fields are decoded; one too many would run past
    // the row's end.
    for (FieldValue& value : values)
        value = decode(at);
}

} // namespace zv
