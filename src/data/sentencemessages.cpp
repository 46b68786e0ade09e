/*
 * Turns store errors and empty selections into messages for the user. emptyFieldError() stores the
 * field's name as the error's cause, and selectionFailureText() reads it back to name that field.
 */
#include "data/sentencemessages.h"

#include "data/datafilecheck.h"
#include "data/texttable.h"

namespace zv {

namespace {

// Offsets of the text table.
constexpr int noMatchText = 82;
constexpr int nothingToDrawOffset = 69;
constexpr int emptyFieldText = 99;

// Each language's text keeps %1, which noSentencesText() replaces with the file.
constexpr LocalizedText noSentences {
    u"There are no sentences in the data file %1, so there is nothing to work on.",
    u"A(z) %1 adatfájlban nincs egy mondat sem, ezért nincs min dolgozni.",
    u"No hay oraciones en el archivo de datos %1, así que no hay nada con que trabajar.",
    u"Il n'y a aucune phrase dans le fichier de données %1 : il n'y a rien à travailler.",
};

} // namespace

StoreError emptyFieldError(const QString& field)
{
    return StoreError(
        StoreError::Kind::InvalidValue, QStringLiteral("The field %1 is empty.").arg(field), {}, field);
}

QString selectionFailureText(const StoreError& error)
{
    // Data file errors are sorted out first; what remains is an empty field or the general
    // no-match text.
    if (isDataFileError(error))
        return dataFileErrorText(error);
    // Without a cause there is no field to name, so such an error gets the no-match text.
    if (error.kind() == StoreError::Kind::InvalidValue && !error.cause().isEmpty())
        return uiText(emptyFieldText).arg(error.cause());
    return uiText(noMatchText);
}

QString nothingToDrawText()
{
    return uiText(nothingToDrawOffset);
}

QString noSentencesText(const QString& file)
{
    return localized(noSentences).arg(file);
}

} // namespace zv
