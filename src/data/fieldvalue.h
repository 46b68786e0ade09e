#pragma once

#include <QVariant>

namespace zv {

// The type of a field value: null (invalid), qint64 or QString as the store
// returns them. QVariant::typeId() is not inline in the Qt this is built with,
// and sorting and filtering ask it for every row; the variant's data answers inline.
inline int fieldValueType(const QVariant& value)
{
    return value.data_ptr().typeId();
}

} // namespace zv
