/*
 * Turns a fault already found in a typed value into a message for the user. The texts stand as
 * constants in four languages, and localized() picks one at the moment of the call, so nothing is
 * kept between calls. No value is checked here: the limits named in the texts, such as 1 to 32767,
 * are only words and must be changed together with the rules that do the checking.
 */
#include "editor/typedvalues.h"

#include "data/texttable.h"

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
constexpr LocalizedText orderKeyProblem {u"The order key must be a whole number from 1 to 3000.",
    u"A sorrendkulcs csak 1 és 3000 közötti egész szám lehet.",
    u"La clave de orden debe ser un número entero entre 1 y 3000.",
    u"La clé d'ordre doit être un nombre entier de 1 à 3000."};
// Serves two rules, OneLine and NoNul. The %1 takes the field's name and must stand in all four
// languages, since arg() can fill only a marker that is there.
constexpr LocalizedText textProblem {u"The field %1 may not hold a TAB, a line break or a NUL character.",
    u"A(z) %1 mező nem tartalmazhat tabulátort, sortörést vagy NUL karaktert.",
    u"El campo %1 no puede contener un tabulador, un salto de línea ni un carácter NUL.",
    u"Le champ %1 ne peut contenir ni tabulation, ni saut de ligne, ni caractère NUL."};
constexpr LocalizedText explanationProblem {u"The explanation %1 may hold at most 300 characters.",
    u"A(z) %1 magyarázat legfeljebb 300 karakter lehet.",
    u"La explicación %1 no puede tener más de 300 caracteres.",
    u"L'explication %1 ne peut dépasser 300 caractères."};
constexpr LocalizedText numberTaken {u"Another sentence already has the number %1.",
    u"A(z) %1 sorszám már egy másik mondaté.", u"Otra oración ya tiene el número %1.",
    u"Une autre phrase porte déjà le numéro %1."};
constexpr LocalizedText notSaved {u"The sentence has not been saved: correct the box and go on.",
    u"A mondat nincs elmentve: javítsa ki a mezőt, és folytassa.",
    u"La oración no se ha guardado: corrija el campo y continúe.",
    u"La phrase n'a pas été enregistrée : corrigez le champ et continuez."};

} // namespace

QString fieldFaultMessage(const FieldFault& fault)
{
    // With no default label, a compiler can warn when a new FieldRule has no case here. The two
    // text rules leave the switch and share the message after it.
    switch (fault.rule) {
    case FieldRule::SentenceNumber:
        return localized(numberProblem);
    case FieldRule::Level:
        return localized(levelProblem);
    case FieldRule::SolutionLetter:
        return localized(letterProblem);
    case FieldRule::OrderKey:
        return localized(orderKeyProblem);
    case FieldRule::ExplanationLength:
        return localized(explanationProblem).arg(QString::fromLatin1(fault.field));
    case FieldRule::OneLine:
    case FieldRule::NoNul:
        break;
    }
    return localized(textProblem).arg(QString::fromLatin1(fault.field));
}

QString numberTakenMessage(int number)
{
    // The marker is %1 and not %L1, so arg() writes the digits without grouping: 12345 stays
    // "12345" in each language.
    return localized(numberTaken).arg(number);
}

QString notSavedHint()
{
    return localized(notSaved);
}

} // namespace zv
