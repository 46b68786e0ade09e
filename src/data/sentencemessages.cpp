#include "data/sentencemessages.h"

#include "data/datafilecheck.h"
#include "data/texttable.h"

namespace zv {

namespace {

// Offsets of the text table.
constexpr int noMatchText = 82;
constexpr int nothingToDrawOffset = 69;
constexpr int emptyFieldText = 99;

} // namespace

StoreError emptyFieldError(const QString& field)
{
    return StoreError(
        StoreError::Kind::InvalidValue, QStringLiteral("The field %1 is empty.").arg(field), {}, field);
}

QString selectionFailureText(const StoreError& error)
{
    if (isDataFileError(error))
        return dataFileErrorText(error);
    if (error.kind() == StoreError::Kind::InvalidValue && !error.cause().isEmpty())
        return uiText(emptyFieldText).arg(error.cause());
    return uiText(noMatchText);
}

QString nothingToDrawText()
{
    return uiText(nothingToDrawOffset);
}

} // namespace zv
