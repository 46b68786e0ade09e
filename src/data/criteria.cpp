/*
 * Turns a typed condition such as szint = 3 And mondat Like 'a*' into a tree and tests rows
 * against it. Tokenizer cuts the text into tokens, and Parser reads them by recursive descent,
 * resolves field names to row indexes and checks types, so that mistakes in the text are reported
 * at parsing. The nodes it builds answer in Truth, where Unknown stands for a comparison with an
 * empty field; matches accepts a row only for True. The finished tree keeps no reference to the
 * text or the field list, but rows must hold their values in that list's order.
 */
#include "data/criteria.h"

#include "data/fieldvalue.h"
#include "data/storeerror.h"
#include "data/texttable.h"

#include <array>
#include <compare>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <variant>

namespace zv {

namespace {

using Row = std::span<const FieldValue>;

// A maintainer types criteria by hand; anything longer or deeper than this is a mistake or an attack, and the
// bound keeps the recursive parser's stack small.
constexpr qsizetype maxTextLength = 4000;
constexpr int maxNesting = 64;

// SQL's three-valued logic: a comparison with an empty field is neither true nor false.
enum class Truth { False, True, Unknown };

// A field counts as Text if its FieldType is Text and as Number otherwise; a comparison needs the
// same type on both sides.
enum class ValueType { Number, Text };

enum class Relation { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual };

using Number = std::variant<qint64, double>;

// The parser's messages in the working language. %1 and %2 stand for positions, typed words (quoted as
// typed) and the descriptions below, which are part of the message and so translated with it.
constexpr LocalizedText atPosition {
    u"Position %1: %2.", u"%1. pozíció: %2.", u"Posición %1: %2.", u"Position %1 : %2."};
// This message, the next and rowHasNoValue stand alone as full sentences. The other messages are
// fragments that failAt puts after the position.
constexpr LocalizedText emptyCriteria {u"The criteria text is empty.", u"A keresési feltétel üres.",
    u"El texto de los criterios está vacío.", u"Le texte des critères est vide."};
constexpr LocalizedText criteriaTooLong {u"The criteria text is too long (over %1 characters).",
    u"A keresési feltétel túl hosszú (több mint %1 karakter).",
    u"El texto de los criterios es demasiado largo (más de %1 caracteres).",
    u"Le texte des critères est trop long (plus de %1 caractères)."};
constexpr LocalizedText rowHasNoValue {u"The row has no value for %1.", u"A sorban nincs érték ehhez: %1.",
    u"La fila no tiene ningún valor para %1.", u"La ligne n'a pas de valeur pour %1."};
constexpr LocalizedText unexpectedCharacter {u"unexpected character '%1'", u"váratlan karakter: '%1'",
    u"carácter inesperado '%1'", u"caractère inattendu '%1'"};
constexpr LocalizedText unterminatedText {u"unterminated text, no closing %1 found",
    u"lezáratlan szöveg, hiányzik a záró %1", u"texto sin terminar, falta el %1 de cierre",
    u"texte non terminé, le %1 fermant est introuvable"};
constexpr LocalizedText missingBracket {u"missing ']' after the field name", u"hiányzik a ']' a mezőnév után",
    u"falta ']' después del nombre del campo", u"']' manquant après le nom du champ"};
constexpr LocalizedText emptyFieldName {
    u"empty field name", u"üres mezőnév", u"nombre de campo vacío", u"nom de champ vide"};
constexpr LocalizedText malformedNumber {
    u"malformed number", u"hibás szám", u"número mal formado", u"nombre mal formé"};
constexpr LocalizedText unknownOperator {u"unknown operator '%1'", u"ismeretlen műveleti jel: '%1'",
    u"operador desconocido '%1'", u"opérateur inconnu '%1'"};
constexpr LocalizedText expectedEnd {u"expected And, Or or the end of the text, found %1",
    u"And, Or vagy a szöveg vége várható, helyette: %1",
    u"se esperaba And, Or o el final del texto, se encontró %1",
    u"And, Or ou la fin du texte était attendu, trouvé : %1"};
constexpr LocalizedText nestedTooDeeply {u"nested too deeply (more than %1 levels of parentheses and Not)",
    u"túl mély egymásba ágyazás (%1 szintnél több zárójel és Not)",
    u"anidamiento demasiado profundo (más de %1 niveles de paréntesis y Not)",
    u"imbrication trop profonde (plus de %1 niveaux de parenthèses et de Not)"};
constexpr LocalizedText missingParenthesis {u"missing ')' for the '(' at position %1, found %2",
    u"a '(' (%1. pozíció) nincs lezárva ')' jellel, helyette: %2",
    u"falta ')' para el '(' de la posición %1, se encontró %2",
    u"')' manquante pour la '(' de la position %1, trouvé : %2"};
constexpr LocalizedText cannotCompare {u"cannot compare %1 with %2", u"%1 és %2 nem hasonlítható össze",
    u"no se puede comparar %1 con %2", u"impossible de comparer %1 avec %2"};
constexpr LocalizedText expectedComparison {u"expected a comparison operator or Like after %1, found %2",
    u"%1 után összehasonlító jel vagy Like várható, helyette: %2",
    u"se esperaba un operador de comparación o Like después de %1, se encontró %2",
    u"un opérateur de comparaison ou Like était attendu après %1, trouvé : %2"};
constexpr LocalizedText likeNeedsTexts {u"Like needs texts, not %1",
    u"a Like csak szövegekre alkalmazható, erre nem: %1", u"Like necesita textos, no %1",
    u"Like demande des textes, pas %1"};
constexpr LocalizedText expectedOperandAfter {u"expected a field or value after '%1', found %2",
    u"'%1' után mező vagy érték várható, helyette: %2",
    u"se esperaba un campo o un valor después de '%1', se encontró %2",
    u"un champ ou une valeur était attendu après '%1', trouvé : %2"};
constexpr LocalizedText expectedOperand {u"expected a field or value, found %1",
    u"mező vagy érték várható, helyette: %1", u"se esperaba un campo o un valor, se encontró %1",
    u"un champ ou une valeur était attendu, trouvé : %1"};
constexpr LocalizedText unknownField {
    u"unknown field '%1'", u"ismeretlen mező: '%1'", u"campo desconocido '%1'", u"champ inconnu '%1'"};
constexpr LocalizedText numberOutOfRange {u"number %1 is out of range",
    u"a szám kívül esik a tartományon: %1", u"el número %1 está fuera de rango",
    u"le nombre %1 est hors limites"};

// Descriptions of what stands in the text, as the messages above quote them.
constexpr LocalizedText endOfText {u"end of text", u"a szöveg vége", u"final del texto", u"fin du texte"};
constexpr LocalizedText textLiteral {u"text '%1'", u"'%1' szöveg", u"texto '%1'", u"texte '%1'"};
constexpr LocalizedText numberLiteral {u"number %1", u"%1 szám", u"número %1", u"nombre %1"};
constexpr LocalizedText integerField {
    u"integer field '%1'", u"'%1' egész típusú mező", u"campo entero '%1'", u"champ entier '%1'"};
constexpr LocalizedText textField {
    u"text field '%1'", u"'%1' szöveg típusú mező", u"campo de texto '%1'", u"champ texte '%1'"};

[[noreturn]] void fail(StoreError::Kind kind, const QString& message)
{
    throw StoreError(kind, message);
}

// Positions are counted from 0 in the code and from 1 in messages, so a fault at offset 0 reads
// "Position 1". The description goes in last, so a place marker the user typed into the criteria
// is not filled in here.
[[noreturn]] void failAt(
    qsizetype position, const QString& what, StoreError::Kind kind = StoreError::Kind::BadCriteria)
{
    fail(kind, localized(atPosition).arg(position + 1).arg(what));
}

// A text in a number field counts if it reads as a whole number: "12" gives 12. "1.5" or "x" gives
// none, just as null does, which makes the comparison Unknown instead of an error.
std::optional<Number> numberOf(const FieldValue& value)
{
    switch (value.kind()) {
    case FieldValue::Kind::Null:
        return std::nullopt;
    case FieldValue::Kind::Integer:
        return value.toInteger();
    case FieldValue::Kind::Real:
        return value.toReal();
    case FieldValue::Kind::Text:
        break;
    }
    bool ok = false;
    const qint64 integer = value.toString().toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return integer;
}

std::optional<QString> textOf(const FieldValue& value)
{
    if (value.isNull())
        return std::nullopt;
    return value.toString();
}

// Two texts without regard to case, or unordered when either is empty; texts
// are compared where they lie.
std::partial_ordering compareTexts(const FieldValue& left, const FieldValue& right)
{
    if (left.kind() == FieldValue::Kind::Text && right.kind() == FieldValue::Kind::Text)
        return QAnyStringView::compare(left.textView(), right.textView(), Qt::CaseInsensitive) <=> 0;
    // Anything else goes through its string form first; null has none and makes the result
    // unordered.
    const std::optional<QString> l = textOf(left);
    const std::optional<QString> r = textOf(right);
    if (!l || !r)
        return std::partial_ordering::unordered;
    return QString::compare(*l, *r, Qt::CaseInsensitive) <=> 0;
}

double asDouble(const Number& number)
{
    return std::visit([](auto value) { return static_cast<double>(value); }, number);
}

// Two integers are compared exactly. As doubles, 9007199254740993 and 9007199254740992 would be
// equal, since a double has 53 bits of precision; only a pair with a real number in it goes that
// way.
std::partial_ordering compareNumbers(const Number& left, const Number& right)
{
    if (std::holds_alternative<qint64>(left) && std::holds_alternative<qint64>(right))
        return std::get<qint64>(left) <=> std::get<qint64>(right);
    return asDouble(left) <=> asDouble(right);
}

Truth truthOf(bool value)
{
    return value ? Truth::True : Truth::False;
}

// An unordered pair is Unknown for every relation, NotEqual too, so mondat <> 'x' does not match a
// row whose mondat is null.
Truth holds(Relation relation, std::partial_ordering order)
{
    if (order == std::partial_ordering::unordered)
        return Truth::Unknown;
    switch (relation) {
    case Relation::Equal:
        return truthOf(order == 0);
    case Relation::NotEqual:
        return truthOf(order != 0);
    case Relation::Less:
        return truthOf(order < 0);
    case Relation::LessOrEqual:
        return truthOf(order <= 0);
    case Relation::Greater:
        return truthOf(order > 0);
    case Relation::GreaterOrEqual:
        return truthOf(order >= 0);
    }
    return Truth::Unknown;
}

// The code points of a text, each folded to its case-free form, into `folded`:
// the texts a row holds are matched where they lie, in their UTF-8.
char32_t folded(char32_t codePoint)
{
    // The letters of the sentences (Latin with their accents) are looked up in a table of their own.
    static const std::array<char32_t, 0x800> twoByteLetters = [] {
        // Filled once, on first use. These 0x800 code points are the ones that UTF-8 writes in one
        // or two bytes.
        std::array<char32_t, 0x800> table {};
        for (char32_t c = 0; c < table.size(); ++c)
            table[c] = QChar::toCaseFolded(c);
        return table;
    }();
    return codePoint < twoByteLetters.size() ? twoByteLetters[codePoint] : QChar::toCaseFolded(codePoint);
}

// Decodes UTF-8 straight into folded code points, without a QString in between. É is the bytes C3
// 89: C3 announces one following byte and contributes 3, 89 contributes 9, 3 << 6 | 9 is C9, and
// that folds to E9, é.
void foldUtf8(QUtf8StringView text, std::u32string& result)
{
    // No text has more characters than bytes.
    result.resize(std::size_t(text.size()));
    char32_t* out = result.data();
    const auto* at = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = at + text.size();
    while (at < end) {
        const unsigned char lead = *at++;
        if (lead < 0x80) {
            *out++ = lead >= 'A' && lead <= 'Z' ? lead + 32 : lead;
            continue;
        }
        // The lead byte tells how many bytes follow: C3 gives 1, E2 gives 2, F0 gives 3. A
        // continuation byte (80 to BF) in this place, or F8 and above, gives -1 and ends as the
        // replacement character.
        const int following = lead >= 0xF8 ? -1 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
        // Compared with the bytes left, so that a character cut off at the end of the text does
        // not read past it.
        bool valid = following > 0 && end - at >= following;
        // Keeps the lead byte's payload bits: the mask is 1F, 0F or 07 for 1, 2 or 3 following
        // bytes.
        char32_t codePoint = valid ? lead & (0x3F >> following) : 0;
        for (int i = 0; valid && i < following; ++i, ++at) {
            valid = (*at & 0xC0) == 0x80;
            codePoint = codePoint << 6 | (*at & 0x3F);
        }
        // A byte that starts no character stands for the replacement character, as in a QString.
        *out++ = valid ? folded(codePoint) : char32_t(QChar::ReplacementCharacter);
    }
    result.resize(std::size_t(out - result.data()));
}

void fold(const FieldValue& value, std::u32string& result)
{
    // toUcs4 joins surrogate pairs, so ? stands for one whole character here as it does after
    // foldUtf8.
    const auto foldCodePoints = [&result](const QString& text) {
        result.clear();
        for (const char32_t codePoint : text.toUcs4())
            result.push_back(folded(codePoint));
    };
    // A number found in a text field is matched by its written form.
    if (value.kind() != FieldValue::Kind::Text)
        return foldCodePoints(value.toString());
    // The view may hold UTF-8 or another encoding; only UTF-8 is read in place. Well-formed text
    // gives the same folded code points both ways.
    value.textView().visit([&](auto view) {
        if constexpr (std::is_same_v<decltype(view), QUtf8StringView>)
            foldUtf8(view, result);
        else
            foldCodePoints(view.toString());
    });
}

// Like with * (any run, also empty) and ? (one character) over the whole value, both folded.
// Every other character stands for itself. Backtracks only to the last *, so the cost stays
// text length times pattern length.
bool wildcardMatch(const std::u32string& value, const std::u32string& wildcards)
{
    // at and next are the places reached in value and pattern. lastStar is the latest * passed,
    // and resumeAt the place in the value where the pattern after it was last tried.
    size_t at = 0;
    size_t next = 0;
    size_t lastStar = std::u32string::npos;
    size_t resumeAt = 0;
    // After a star, a match can resume only where the value holds the pattern's next
    // character; false when it holds it nowhere from `from` on.
    const auto resumeFrom = [&](size_t from) {
        // A trailing star, another star or a ? gives no fixed character to look for, so the match
        // resumes at from itself.
        const char32_t wanted = next < wildcards.size() ? wildcards[next] : U'*';
        resumeAt = wanted == U'*' || wanted == U'?' ? from : value.find(wanted, from);
        at = resumeAt;
        return resumeAt != std::u32string::npos;
    };
    while (at < value.size()) {
        // Tested before the equality below, so that a * in the pattern is a wildcard even where
        // the value holds a * too.
        if (next < wildcards.size() && wildcards[next] == U'*') {
            lastStar = next++;
            if (!resumeFrom(at))
                return false;
        } else if (next < wildcards.size() && (wildcards[next] == U'?' || wildcards[next] == value[at])) {
            ++at;
            ++next;
        } else if (lastStar != std::u32string::npos) {
            // The attempt failed, so the last star takes in more. For "abcbd" against "a*bd" the
            // first try starts at the b at index 1 and fails at c; the next b is at index 3, and
            // from there bd matches to the end. Earlier stars need no second try, as the last one
            // can take in whatever they would.
            next = lastStar + 1;
            if (!resumeFrom(resumeAt + 1))
                return false;
        } else {
            return false;
        }
    }
    // The value is used up; what is left of the pattern may only be stars. "ab" matches "ab*" but
    // not "ab?".
    while (next < wildcards.size() && wildcards[next] == U'*')
        ++next;
    return next == wildcards.size();
}

// One side of a comparison: a field of the row or a literal.
struct Operand {
    // For a field this is the declared type, not that of the value a row turns out to hold.
    ValueType type;
    int field; // index into the row, or -1 for a literal
    QVariant literal; // qint64, double or QString
    QString description; // for messages: "integer field 'szint'", "text '1'"

    FieldValue valueIn(const Row& row) const
    {
        if (field < 0) {
            switch (fieldValueType(literal)) {
            case QMetaType::LongLong:
                return FieldValue::integer(literal.toLongLong());
            case QMetaType::Double:
                return FieldValue::real(literal.toDouble());
            default:
                // Hands over the QString inside the literal, not a temporary copy, so the text
                // lives as long as the operand.
                return FieldValue::text(*static_cast<const QString*>(literal.constData()));
            }
        }
        // The row is shorter than the field list used for parsing. That is a mistake of the
        // caller, so it throws instead of counting as no match.
        if (static_cast<size_t>(field) >= row.size())
            fail(StoreError::Kind::Failed, localized(rowHasNoValue).arg(description));
        return row[static_cast<size_t>(field)];
    }
};

} // namespace

// Nodes answer in Truth instead of bool, since a Negation above must tell False, which it turns to
// True, from Unknown, which it leaves.
struct Criteria::Node {
    virtual ~Node() = default;
    virtual Truth evaluate(const Row& row) const = 0;
};

namespace {

using NodePtr = std::shared_ptr<const Criteria::Node>;

// And or Or over any number of terms, kept flat so that long chains do not deepen the tree.
class Junction : public Criteria::Node {
public:
    Junction(bool isAnd, std::vector<NodePtr> terms)
        : m_decisive(isAnd ? Truth::False : Truth::True)
        , m_terms(std::move(terms))
    {
    }

    Truth evaluate(const Row& row) const override
    {
        // Starts from the value that holds if no term objects: True for And, False for Or. An
        // Unknown is noted but the loop goes on, because a later decisive term still settles it:
        // Unknown And False is False, Unknown And True is Unknown.
        Truth result = m_decisive == Truth::False ? Truth::True : Truth::False;
        for (const NodePtr& term : m_terms) {
            const Truth truth = term->evaluate(row);
            if (truth == m_decisive)
                return truth;
            if (truth == Truth::Unknown)
                result = Truth::Unknown;
        }
        return result;
    }

private:
    Truth m_decisive; // the value that settles the whole junction: false for And, true for Or
    std::vector<NodePtr> m_terms;
};

// Unknown stays Unknown, so Not szint = 3 does not match a row with an empty szint any more than
// szint = 3 does.
class Negation : public Criteria::Node {
public:
    explicit Negation(NodePtr operand)
        : m_operand(std::move(operand))
    {
    }

    Truth evaluate(const Row& row) const override
    {
        switch (m_operand->evaluate(row)) {
        case Truth::True:
            return Truth::False;
        case Truth::False:
            return Truth::True;
        case Truth::Unknown:
            break;
        }
        return Truth::Unknown;
    }

private:
    NodePtr m_operand;
};

class Comparison : public Criteria::Node {
public:
    Comparison(Relation relation, Operand left, Operand right)
        : m_relation(relation)
        , m_left(std::move(left))
        , m_right(std::move(right))
    {
    }

    Truth evaluate(const Row& row) const override
    {
        // The parser has checked that both sides have the same type, so the left one decides for
        // both.
        if (m_left.type == ValueType::Number) {
            const std::optional<Number> left = numberOf(m_left.valueIn(row));
            const std::optional<Number> right = numberOf(m_right.valueIn(row));
            if (!left || !right)
                return Truth::Unknown;
            return holds(m_relation, compareNumbers(*left, *right));
        }
        return holds(m_relation, compareTexts(m_left.valueIn(row), m_right.valueIn(row)));
    }

private:
    Relation m_relation;
    Operand m_left;
    Operand m_right;
};

// A pattern written in the criteria is folded once; only a pattern taken from a field is folded per row.
class LikeMatch : public Criteria::Node {
public:
    LikeMatch(Operand value, Operand pattern)
        : m_value(std::move(value))
        , m_pattern(std::move(pattern))
    {
        if (m_pattern.field < 0)
            fold(m_pattern.valueIn({}), m_foldedPattern);
    }

    Truth evaluate(const Row& row) const override
    {
        const FieldValue value = m_value.valueIn(row);
        if (value.isNull())
            return Truth::Unknown;
        // The buffers here keep their storage from row to row, and each thread has its own, so
        // evaluations on different threads do not share them.
        thread_local std::u32string foldedValue;
        fold(value, foldedValue);
        if (m_pattern.field < 0)
            return truthOf(wildcardMatch(foldedValue, m_foldedPattern));
        const FieldValue pattern = m_pattern.valueIn(row);
        if (pattern.isNull())
            return Truth::Unknown;
        thread_local std::u32string foldedPattern;
        fold(pattern, foldedPattern);
        return truthOf(wildcardMatch(foldedValue, foldedPattern));
    }

private:
    Operand m_value;
    Operand m_pattern;
    std::u32string m_foldedPattern; // of a literal pattern
};

struct Token {
    enum class Kind { Word, BracketedName, Number, Text, Operator, OpenParen, CloseParen, End };
    Kind kind;
    QString text; // the word, name, operator or unquoted text; the digits of a number
    // Offset of the token's first character, counted from 0; for a quoted text that is the opening
    // quote.
    qsizetype position;
};

// Splits the criteria text into tokens, one at a time.
class Tokenizer {
public:
    explicit Tokenizer(const QString& text)
        : m_text(text)
    {
    }

    // The order of the tests matters: digits are word characters too, so a number must be
    // recognised before a word. At the end of the text it gives End again on every call.
    Token next()
    {
        while (m_at < m_text.size() && m_text[m_at].isSpace())
            ++m_at;
        const qsizetype start = m_at;
        if (m_at == m_text.size())
            return {Token::Kind::End, {}, start};
        const QChar c = m_text[m_at];
        if (c == u'(' || c == u')') {
            ++m_at;
            return {c == u'(' ? Token::Kind::OpenParen : Token::Kind::CloseParen, c, start};
        }
        if (c == u'\'' || c == u'"')
            return quotedText(c);
        if (c == u'[')
            return bracketedName();
        // A minus belongs to a number only with a digit right behind it: -5 is one token, while
        // the minus of - 5 is an unexpected character.
        if (c.isDigit() || (c == u'-' && m_at + 1 < m_text.size() && m_text[m_at + 1].isDigit()))
            return number();
        if (isOperatorChar(c))
            return comparisonOperator();
        if (isWordChar(c)) {
            while (m_at < m_text.size() && isWordChar(m_text[m_at]))
                ++m_at;
            return {Token::Kind::Word, m_text.sliced(start, m_at - start), start};
        }
        failAt(start, localized(unexpectedCharacter).arg(c));
    }

private:
    static bool isWordChar(QChar c) { return c.isLetterOrNumber() || c == u'_'; }
    static bool isOperatorChar(QChar c) { return c == u'=' || c == u'<' || c == u'>' || c == u'!'; }

    // A doubled quote stands for one quote, so 'it''s' gives it's. The other kind of quote is an
    // ordinary character: "it's" gives the same.
    Token quotedText(QChar quote)
    {
        const qsizetype start = m_at++;
        QString text;
        while (m_at < m_text.size()) {
            const QChar c = m_text[m_at++];
            if (c != quote) {
                text += c;
            } else if (m_at < m_text.size() && m_text[m_at] == quote) {
                text += quote;
                ++m_at;
            } else {
                return {Token::Kind::Text, text, start};
            }
        }
        failAt(start, localized(unterminatedText).arg(quote));
    }

    // The name ends at the first ], so it cannot contain one; spaces at its ends are dropped.
    // Brackets also allow a field whose name is a keyword, such as [And].
    Token bracketedName()
    {
        const qsizetype start = m_at;
        const qsizetype close = m_text.indexOf(u']', start + 1);
        if (close < 0)
            failAt(start, localized(missingBracket));
        const QString name = m_text.sliced(start + 1, close - start - 1).trimmed();
        if (name.isEmpty())
            failAt(start, localized(emptyFieldName));
        m_at = close + 1;
        return {Token::Kind::BracketedName, name, start};
    }

    // The first character, a digit or the minus, is stepped over without a test, as next has seen
    // it. A point counts only between digits, and no letter, digit or further point may follow:
    // 1.5 passes, while 1., 1.2.3 and 12a are malformed.
    Token number()
    {
        const qsizetype start = m_at++;
        skipDigits();
        if (m_at + 1 < m_text.size() && m_text[m_at] == u'.' && m_text[m_at + 1].isDigit()) {
            ++m_at;
            skipDigits();
        }
        if (m_at < m_text.size() && (isWordChar(m_text[m_at]) || m_text[m_at] == u'.'))
            failAt(start, localized(malformedNumber));
        return {Token::Kind::Number, m_text.sliced(start, m_at - start), start};
    }

    void skipDigits()
    {
        while (m_at < m_text.size() && m_text[m_at].isDigit())
            ++m_at;
    }

    // Takes the whole run of operator characters before judging it, so that <= is not read as <
    // and then =. No known operator has a !, but as it belongs to the run, != is reported as one
    // unknown operator.
    Token comparisonOperator()
    {
        const qsizetype start = m_at;
        while (m_at < m_text.size() && isOperatorChar(m_text[m_at]))
            ++m_at;
        const QString op = m_text.sliced(start, m_at - start);
        static const QStringList known {"=", "<>", "<", "<=", ">", ">="};
        if (!known.contains(op))
            failAt(start, localized(unknownOperator).arg(op));
        return {Token::Kind::Operator, op, start};
    }

    const QString& m_text;
    qsizetype m_at = 0;
};

// Recursive descent over the grammar in criteria.h, type-checking each comparison as it is built.
class Parser {
public:
    Parser(const QString& text, const QList<FieldInfo>& fields)
        : m_tokens(text)
        , m_fields(fields)
    {
        // From here on m_token is the next token not yet used. Reading the first one can already
        // throw.
        advance();
    }

    NodePtr parseAll()
    {
        if (m_token.kind == Token::Kind::End)
            fail(StoreError::Kind::BadCriteria, localized(emptyCriteria));
        NodePtr root = disjunction(0);
        if (m_token.kind != Token::Kind::End)
            failAt(m_token.position, localized(expectedEnd).arg(shown(m_token)));
        return root;
    }

private:
    void advance() { m_token = m_tokens.next(); }

    // Only a bare word can be a keyword, in upper or lower case: and works like And, while 'And'
    // and [And] do not.
    bool atKeyword(const char* keyword) const
    {
        return m_token.kind == Token::Kind::Word
            && m_token.text.compare(QLatin1String(keyword), Qt::CaseInsensitive) == 0;
    }

    bool atAnyKeyword() const
    {
        return atKeyword("And") || atKeyword("Or") || atKeyword("Not") || atKeyword("Like");
    }

    static QString shown(const Token& token)
    {
        switch (token.kind) {
        case Token::Kind::End:
            return localized(endOfText);
        case Token::Kind::Text:
            return localized(textLiteral).arg(token.text);
        case Token::Kind::BracketedName:
            return QStringLiteral("'[%1]'").arg(token.text);
        default:
            return QStringLiteral("'%1'").arg(token.text);
        }
    }

    // Or binds loosest, then And, then Not. With comparisons a, b and c, a Or b And c is a Or (b
    // And c), since each term of an Or is a whole conjunction.
    NodePtr disjunction(int depth)
    {
        return junction(false, "Or", [this, depth] { return conjunction(depth); });
    }

    NodePtr conjunction(int depth)
    {
        return junction(true, "And", [this, depth] { return negation(depth); });
    }

    template<typename ParseTerm> NodePtr junction(bool isAnd, const char* keyword, ParseTerm parseTerm)
    {
        std::vector<NodePtr> terms {parseTerm()};
        while (atKeyword(keyword)) {
            advance();
            terms.push_back(parseTerm());
        }
        // A single term is returned as it is, so only a real And or Or adds a Junction.
        if (terms.size() == 1)
            return terms.front();
        return std::make_shared<Junction>(isAnd, std::move(terms));
    }

    NodePtr negation(int depth)
    {
        // Only Not and ( add to depth, because only they call back into the recursion; a long And
        // chain is a loop in junction. Depth starts at 0, so 64 levels pass and the 65th fails.
        const bool nests = atKeyword("Not") || m_token.kind == Token::Kind::OpenParen;
        if (nests && depth == maxNesting)
            failAt(m_token.position, localized(nestedTooDeeply).arg(maxNesting));
        if (atKeyword("Not")) {
            advance();
            return std::make_shared<Negation>(negation(depth + 1));
        }
        if (m_token.kind == Token::Kind::OpenParen) {
            const qsizetype open = m_token.position;
            advance();
            NodePtr inner = disjunction(depth + 1);
            if (m_token.kind != Token::Kind::CloseParen)
                failAt(m_token.position, localized(missingParenthesis).arg(open + 1).arg(shown(m_token)));
            advance();
            return inner;
        }
        return comparison();
    }

    NodePtr comparison()
    {
        Operand left = operand(nullptr);
        // A copy, because advance replaces m_token while the operator is still needed for messages
        // and relationOf.
        const Token op = m_token;
        if (op.kind == Token::Kind::Operator) {
            advance();
            Operand right = operand(&op);
            // szint = '3' fails here, at parsing, if szint is an integer field.
            if (left.type != right.type)
                failAt(op.position, localized(cannotCompare).arg(left.description, right.description));
            return std::make_shared<Comparison>(relationOf(op.text), std::move(left), std::move(right));
        }
        // A Not after the operand goes only with Like: mondat Not Like 'a*' becomes a Negation
        // around the match, while mondat Not = 'a' is refused.
        const bool negated = atKeyword("Not");
        if (negated)
            advance();
        if (!atKeyword("Like"))
            failAt(m_token.position, localized(expectedComparison).arg(left.description, shown(m_token)));
        const Token like = m_token;
        advance();
        Operand pattern = operand(&like);
        for (const Operand* side : {&left, &pattern}) {
            if (side->type != ValueType::Text)
                failAt(like.position, localized(likeNeedsTexts).arg(side->description));
        }
        NodePtr match = std::make_shared<LikeMatch>(std::move(left), std::move(pattern));
        return negated ? std::make_shared<Negation>(std::move(match)) : match;
    }

    static Relation relationOf(const QString& op)
    {
        if (op == u"=")
            return Relation::Equal;
        if (op == u"<>")
            return Relation::NotEqual;
        if (op == u"<")
            return Relation::Less;
        if (op == u"<=")
            return Relation::LessOrEqual;
        if (op == u">")
            return Relation::Greater;
        return Relation::GreaterOrEqual;
    }

    // `after` is the operator before a right-hand operand, named when the operand is missing.
    Operand operand(const Token* after)
    {
        const Token token = m_token;
        const bool isName = token.kind == Token::Kind::BracketedName
            || (token.kind == Token::Kind::Word && !atAnyKeyword());
        if (!isName && token.kind != Token::Kind::Number && token.kind != Token::Kind::Text) {
            const QString expected = after ? localized(expectedOperandAfter).arg(after->text, shown(token))
                                           : localized(expectedOperand).arg(shown(token));
            failAt(token.position, expected);
        }
        advance();
        if (isName)
            return fieldOperand(token);
        if (token.kind == Token::Kind::Text)
            return {ValueType::Text, -1, token.text, localized(textLiteral).arg(token.text)};
        return {ValueType::Number, -1, numberValue(token), localized(numberLiteral).arg(token.text)};
    }

    Operand fieldOperand(const Token& token) const
    {
        // The index in the field list becomes the index in the row. Case does not matter, and the
        // first field that fits wins.
        for (qsizetype i = 0; i < m_fields.size(); ++i) {
            const FieldInfo& field = m_fields[i];
            if (field.name.compare(token.text, Qt::CaseInsensitive) != 0)
                continue;
            const bool isText = field.type == FieldType::Text;
            const QString description = localized(isText ? textField : integerField).arg(field.name);
            return {isText ? ValueType::Text : ValueType::Number, static_cast<int>(i), {}, description};
        }
        failAt(token.position, localized(unknownField).arg(token.text), StoreError::Kind::UnknownName);
    }

    static QVariant numberValue(const Token& token)
    {
        bool ok = false;
        // The point decides: 3 becomes a qint64 and 3.0 a double, the types valueIn switches on. A
        // number too large for its type, such as 99999999999999999999, is out of range.
        const QVariant value = token.text.contains(u'.') ? QVariant(token.text.toDouble(&ok))
                                                         : QVariant(token.text.toLongLong(&ok));
        if (!ok)
            failAt(token.position, localized(numberOutOfRange).arg(token.text));
        return value;
    }

    Tokenizer m_tokens;
    const QList<FieldInfo>& m_fields;
    Token m_token {Token::Kind::End, {}, 0};
};

} // namespace

Criteria::Criteria(std::shared_ptr<const Node> root)
    : m_root(std::move(root))
{
}

Criteria Criteria::parse(const QString& text, const QList<FieldInfo>& fields)
{
    if (text.size() > maxTextLength)
        fail(StoreError::Kind::BadCriteria, localized(criteriaTooLong).arg(maxTextLength));
    // The parser refers to text and fields only while this line runs; the tree holds its own
    // copies and indexes.
    return Criteria(Parser(text, fields).parseAll());
}

bool Criteria::matches(std::span<const FieldValue> row) const
{
    // False and Unknown both mean no match.
    return m_root->evaluate(row) == Truth::True;
}

bool Criteria::matches(const std::vector<QVariant>& row) const
{
    // Storage for of(), one string for each value. It gets its full size first and outlives the
    // call below, so the strings do not move while values are in use.
    std::vector<QString> converted(row.size());
    std::vector<FieldValue> values;
    values.reserve(row.size());
    for (size_t i = 0; i < row.size(); ++i)
        values.push_back(FieldValue::of(row[i], converted[i]));
    return matches(values);
}

} // namespace zv
