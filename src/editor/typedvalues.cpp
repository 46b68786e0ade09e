#include "editor/typedvalues.h"

#include "data/texttable.h"

#include <QRegularExpression>

namespace zv {

namespace {

constexpr LocalizedText numberProblem {u"The sentence number must be a whole number from 1 to 32767.",
    u"A sorszám csak 1 és 32767 közötti egész szám lehet.",
    u"El número de la oración debe ser un número entero entre 1 y 32767.",
    u"Le numéro de la phrase doit être un nombre entier de 1 à 32767."};
constexpr LocalizedText levelProblem {u"The level must be 1, 2 or 3.", u"A szint csak 1, 2 vagy 3 lehet.",
    u"El nivel debe ser 1, 2 o 3.", u"Le niveau doit être 1, 2 ou 3."};
constexpr LocalizedText letterProblem {u"The solution letter must be one of A, B, C and D.",
    u"A megoldás betűje csak A, B, C vagy D lehet.", u"La letra de la solución debe ser A, B, C o D.",
    u"La lettre de la solution doit être A, B, C ou D."};
constexpr LocalizedText numberTaken {u"Another sentence already has the number %1.",
    u"A(z) %1 sorszám már egy másik mondaté.", u"Otra oración ya tiene el número %1.",
    u"Une autre phrase porte déjà le numéro %1."};
constexpr LocalizedText notSaved {u"The sentence has not been saved: correct the box and go on.",
    u"A mondat nincs elmentve: javítsa ki a mezőt, és folytassa.",
    u"La oración no se ha guardado: corrija el campo y continúe.",
    u"La phrase n'a pas été enregistrée : corrigez le champ et continuez."};

bool inRange(const QString& text, int lowest, int highest)
{
    const std::optional<int> number = typedWholeNumber(text);
    return number && *number >= lowest && *number <= highest;
}

bool isField(const QString& field, const char* name)
{
    return field.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

} // namespace

std::optional<int> typedWholeNumber(const QString& text)
{
    // Digits only: what the store turns into a number without a doubt.
    static const QRegularExpression digits(QStringLiteral("^\\d{1,9}$"));
    if (!digits.match(text).hasMatch())
        return std::nullopt;
    return text.toInt();
}

std::optional<QString> typedValueProblem(const QString& field, const QString& text)
{
    if (text.isEmpty())
        return std::nullopt;
    if (isField(field, "sorszam") && !inRange(text, 1, highestSentenceNumberAllowed))
        return localized(numberProblem);
    if (isField(field, "szint") && !inRange(text, 1, 3))
        return localized(levelProblem);
    static const QRegularExpression letter(QStringLiteral("^[ABCD]$"));
    if (isField(field, "felelet2") && !letter.match(text).hasMatch())
        return localized(letterProblem);
    return std::nullopt;
}

QString numberTakenMessage(int number)
{
    return localized(numberTaken).arg(number);
}

QString notSavedHint()
{
    return localized(notSaved);
}

} // namespace zv
