/*
 * Checks the criteria language that selects rows: what parses, what matches, and how a bad text is
 * reported. Valid texts go through Criteria::parse with a field list and are then matched against
 * four fixed rows or a single text value. Bad texts go through parseError, which hands back the
 * StoreError so that its kind, position and wording can be compared. The last tests cover the
 * working language, type mismatches and the limits on nesting and length.
 */
#include "data/criteria.h"
#include "data/fieldvalue.h"
#include "data/runvalues.h"
#include "data/storeerror.h"

#include <gtest/gtest.h>

#include <optional>

using namespace zv;
using Kind = StoreError::Kind;

namespace {

// The order of the fields is also the order of the values in the rows below; a row carries no
// names, so the two lists have to change together.
const QList<FieldInfo> questionFields {{"sorszam", FieldType::Integer}, {"szint", FieldType::Integer},
    {"a", FieldType::Text}, {"mondat", FieldType::Text}, {"kulcs1", FieldType::Text},
    {"felelet2", FieldType::Text}};

// Rows identified by their sorszam; the last two have empty (null) fields.
const std::vector<std::vector<QVariant>> questionRows {
    {qint64(1), qint64(1), "alma", "A ház nagy.", "1", "A"},
    {qint64(2), 2, "Körte", "Az árvíztűrő tükörfúrógép", "1", "b"},
    {qint64(12), qint64(3), {}, "Mennyi?", "2", {}},
    {qint64(20), {}, "O'Brien", {}, {}, "C"},
};

std::vector<int> matchingRows(const QString& text)
{
    // Parsed once and then applied to each row. Rows are reported by their first value, sorszam,
    // in the order of the table.
    const Criteria criteria = Criteria::parse(text, questionFields);
    std::vector<int> numbers;
    for (const std::vector<QVariant>& row : questionRows) {
        if (criteria.matches(row))
            numbers.push_back(row[0].toInt());
    }
    return numbers;
}

// Criteria over a single text field `w`, for checks of text comparison and Like. The value
// is matched as a QString and as the UTF-8 a stored row holds, which must agree.
bool textMatches(const QString& text, const QString& value)
{
    const Criteria criteria = Criteria::parse(text, {{"w", FieldType::Text}});
    const bool matches = criteria.matches({value});
    const QByteArray utf8 = value.toUtf8();
    // The view does not own its bytes, so the UTF-8 array is kept in a local that lives through
    // the match.
    const FieldValue stored[] = {FieldValue::text(QUtf8StringView(utf8))};
    EXPECT_EQ(criteria.matches(stored), matches)
        << text.toStdString() << " on stored " << value.toStdString();
    return matches;
}

std::optional<StoreError> parseError(const QString& text)
{
    try {
        Criteria::parse(text, questionFields);
    } catch (const StoreError& error) {
        // Only a StoreError is caught; an exception of another type would still fail the test. An
        // empty result means that the text was accepted.
        return error;
    }
    return std::nullopt;
}

struct RowCase {
    const char* criteria;
    std::vector<int> expected;
};

void expectRows(const std::vector<RowCase>& cases)
{
    for (const RowCase& c : cases)
        EXPECT_EQ(matchingRows(QString::fromUtf8(c.criteria)), c.expected) << c.criteria;
}

void expectBadCriteria(const QString& text)
{
    const std::optional<StoreError> error = parseError(text);
    ASSERT_TRUE(error) << text.toStdString() << " was accepted";
    // The kind matters as much as the refusal: an unknown field is reported as UnknownName, so a
    // misspelled field in a test text would be noticed here.
    EXPECT_EQ(error->kind(), Kind::BadCriteria)
        << text.toStdString() << ": " << error->message().toStdString();
}

QString repeated(const QString& piece, int times)
{
    QString text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

} // namespace

TEST(Criteria, SelectsRowsByValidForms)
{
    // And binds tighter than Or. In "szint = 1 oR szint = 2 AND kulcs1 = '2'" row 1 matches
    // through the left side alone, and row 2 fails because its kulcs1 is "1"; read from left to
    // right, the text would select nothing. In "felelet2 <> 'A' Or szint <= 2" row 12 drops out,
    // since its felelet2 is empty and its szint is 3.
    expectRows({
        {"szint >= 1", {1, 2, 12}},
        {"Szint = 2", {2}},
        {"sorszam > 10", {12, 20}},
        {"sorszam < 2", {1}},
        {"sorszam <= 2", {1, 2}},
        {"sorszam <> 12", {1, 2, 20}},
        {"SORSZAM = 12", {12}},
        {"[szint] = 3", {12}},
        {"[ Szint ]=3", {12}},
        {"kulcs1 = '1'", {1, 2}},
        {"kulcs1 = '1' And felelet2 = 'B'", {2}},
        {"a = \"alma\"", {1}},
        {"a = 'O''Brien'", {20}},
        {"a = \"O'Brien\"", {20}},
        {"szint > 1.5", {2, 12}},
        {"szint > -1", {1, 2, 12}},
        {"12 = sorszam", {12}},
        {"10 < sorszam", {12, 20}},
        {"sorszam = szint", {1, 2}},
        {"sorszam > szint", {12}},
        {"a <> mondat", {1, 2}},
        {"sorszam > 1 And Not (szint = 3)", {2}},
        {"felelet2 <> 'A' Or szint <= 2", {1, 2, 20}},
        {"szint = 1 oR szint = 2 AND kulcs1 = '2'", {1}},
        {"(szint = 1 Or szint = 3) And kulcs1 = '2'", {12}},
        {"((szint = 1)) or (not (sorszam <> 20))", {1, 20}},
        {"mondat Like '*ház*'", {1}},
        {"mondat not like '*ház*'", {2, 12}},
        {"1 = 1", {1, 2, 12, 20}},
        {"'x' = 'y'", {}},
    });
}

TEST(Criteria, EmptyFieldMakesComparisonAndItsNegationFalse)
{
    // A comparison with an empty field is unknown, Not leaves unknown as it is, and a row is
    // selected only on true. For "szint = 3" row 20 is therefore missing from the result and from
    // its negation. "Like '*'" skips row 20 as well, because its mondat is null, not a text of
    // length zero.
    expectRows({
        {"szint = 3", {12}},
        {"Not (szint = 3)", {1, 2}},
        {"Not Not szint = 3", {12}},
        {"szint <> 3", {1, 2}},
        {"mondat Like '*'", {1, 2, 12}},
        {"Not mondat Like '*'", {}},
        // false And unknown is false, so its negation holds for rows 12 and 20.
        {"Not (szint = 9 And a = 'x')", {1, 2, 12, 20}},
        // true Or unknown is true; false Or unknown stays unknown.
        {"Not (szint = 3 Or a = 'alma')", {2}},
        {"Not (szint = 9 Or a = 'x')", {1, 2}},
    });
}

TEST(Criteria, ComparesTextsWithoutRegardToCase)
{
    struct Case {
        const char* criteria;
        const char* value;
        bool expected;
    };
    // Case is ignored in ordering too: by character code "a" (97) comes after "B" (66), yet "w <
    // 'B'" has to accept it. Accents and trailing spaces do count, so "o" is not "ő" and "ház " is
    // not "ház".
    const Case cases[] = {
        {"w = 'ÁRVÍZTŰRŐ TÜKÖRFÚRÓGÉP'", "árvíztűrő tükörfúrógép", true},
        {"w = 'Ő'", "ő", true},
        {"w = 'o'", "ő", false},
        {"w = 'ház'", "ház ", false},
        {"w < 'B'", "a", true},
        {"w > 'a'", "B", true},
        {"w >= 'ALMA'", "alma", true},
        {"w Like 'h?z'", "HÁZ", true},
        {"w Like '*ŐR*'", "őrség", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(textMatches(QString::fromUtf8(c.criteria), QString::fromUtf8(c.value)), c.expected)
            << c.criteria << " on " << c.value;
}

TEST(Criteria, LikeMatchesWholeValueWithWildcardsOnly)
{
    struct Case {
        const char* pattern;
        const char* value;
        bool expected;
    };
    // A question mark stands for one character, not one byte: "ház" takes four bytes in UTF-8 and
    // must still match "h?z" in its stored form. "*ab" on "aab" needs a second try, because after
    // the first "a" the next character is not "b" and the star has to take one more.
    const Case cases[] = {
        {"*ház*", "A ház nagy.", true},
        {"ház", "A ház", false},
        {"h?z", "ház", true},
        {"h?z", "hz", false},
        {"h?z", "hááz", false},
        {"*", "", true},
        {"?", "", false},
        {"a*b*c", "aXbYc", true},
        {"a*b*c", "aXbYcd", false},
        {"*ab", "aab", true},
        {"**x", "x", true},
        // Regular-expression characters stand for themselves.
        {"3.4", "314", false},
        {"3.4", "3.4", true},
        {"(kb.)", "(kb.)", true},
        {"[x]", "x", false},
        {"[x]", "[x]", true},
        {"a+b", "aab", false},
        {"^a$", "^a$", true},
        {"\\d", "5", false},
        {"\\d", "\\d", true},
        {"a|b", "a", false},
        {"x{2}", "xx", false},
    };
    for (const Case& c : cases) {
        const QString pattern = QString::fromUtf8(c.pattern);
        const QString value = QString::fromUtf8(c.value);
        EXPECT_EQ(textMatches("w Like '" + pattern + "'", value), c.expected)
            << c.pattern << " on " << c.value;
        // The value is not null here, so Not Like must give the exact opposite.
        EXPECT_EQ(textMatches("w Not Like '" + pattern + "'", value), !c.expected)
            << c.pattern << " on " << c.value;
    }
}

TEST(Criteria, RejectsMalformedAndHostileTexts)
{
    // Several entries sit just beside a valid form. In "a = 'x''" the doubled quote stands for a
    // quote inside the text, which leaves the text open. "(szint) = 1" fails because parentheses
    // enclose conditions, not operands. A minus must touch its number and appear once, a decimal
    // point needs a digit after it, and the twenty-digit number is beyond the 64-bit range.
    const char* texts[] = {
        "",
        "   ",
        "szint",
        "szint =",
        "= 1",
        "szint = 'abc",
        "a = \"abc",
        "a = 'x''",
        "a = 'x' And",
        "And a = 'x'",
        "Or",
        "Not",
        "szint = 1 And Or szint = 2",
        "(szint = 1",
        "((szint = 1)",
        "szint = 1)",
        "()",
        "(szint) = 1",
        "sorszam = 1; DROP TABLE test1",
        "sorszam = 1 -- comment",
        "szint = 1 /* */",
        "szint == 1",
        "szint != 1",
        "szint => 1",
        "szint =< 1",
        "szint ~ 1",
        "szint = = 1",
        "szint = 1 2",
        "szint = 1 szint = 2",
        "szint = szint = 1",
        "szint = --1",
        "szint = - 1",
        "szint = 1.",
        "szint = 1x",
        "szint = 1.2.3",
        "szint = 99999999999999999999",
        "szint Is Null",
        "a Like",
        "a Not 'x'",
        "a Like 'x' Like 'y'",
        "[szint = 1",
        "[] = 1",
        "szint = And",
        "'x'",
    };
    for (const char* text : texts)
        expectBadCriteria(QString::fromUtf8(text));
    // The NUL is appended as a QChar because a C string in the table would end at it.
    expectBadCriteria(QStringLiteral("a = 'x'") + QChar(u'\0'));
}

TEST(Criteria, MessagesSayWhatIsWrongAndWhere)
{
    struct Case {
        const char* criteria;
        const char* part;
    };
    // Positions count characters from 1. In "sorszam = 1; DROP TABLE test1" the semicolon is the
    // twelfth character. An error at the end points one past the last character, so "szint >="
    // with its eight characters gives position 9.
    const Case cases[] = {
        {"sorszam = 1; DROP TABLE test1", "Position 12: unexpected character ';'"},
        {"szint = 1 szint = 2", "Position 11: expected And, Or or the end of the text, found 'szint'"},
        {"szint >=", "Position 9: expected a field or value after '>=', found end of text"},
        {"a = 'abc", "Position 5: unterminated text"},
        {"(szint = 1", "Position 11: missing ')' for the '(' at position 1"},
        {"szint == 1", "Position 7: unknown operator '=='"},
        {"szint = '1'", "Position 7: cannot compare integer field 'szint' with text '1'"},
        {"szint Like 'x'", "Position 7: Like needs texts, not integer field 'szint'"},
    };
    for (const Case& c : cases) {
        const std::optional<StoreError> error = parseError(c.criteria);
        ASSERT_TRUE(error) << c.criteria;
        EXPECT_TRUE(error->message().contains(c.part))
            << c.criteria << ": " << error->message().toStdString();
    }
}

TEST(Criteria, UnknownFieldIsNamed)
{
    struct Case {
        const char* criteria;
        const char* message;
    };
    // The bracketed name may contain a space, and the message quotes it without the brackets.
    const Case cases[] = {
        {"foo = 1", "Position 1: unknown field 'foo'."},
        {"szint = bar", "Position 9: unknown field 'bar'."},
        {"[no such] Like 'x'", "Position 1: unknown field 'no such'."},
        {"szint = 1 Or x = 'y'", "Position 14: unknown field 'x'."},
    };
    for (const Case& c : cases) {
        const std::optional<StoreError> error = parseError(c.criteria);
        ASSERT_TRUE(error) << c.criteria;
        EXPECT_EQ(error->kind(), Kind::UnknownName) << c.criteria;
        EXPECT_EQ(error->message(), c.message);
    }
}

// The details follow the working language, words quoted from the text included as typed.
TEST(Criteria, MessagesAreInTheWorkingLanguage)
{
    struct Case {
        const char* criteria;
        const char* message;
    };
    const Case cases[] = {
        {"", "A keresési feltétel üres."},
        {"a = 'abc", "5. pozíció: lezáratlan szöveg, hiányzik a záró '."},
        {"szint >=", "9. pozíció: '>=' után mező vagy érték várható, helyette: a szöveg vége."},
        {"(szint = 1", "11. pozíció: a '(' (1. pozíció) nincs lezárva ')' jellel, helyette: a szöveg vége."},
        {"szint = 'egy'", "7. pozíció: 'szint' egész típusú mező és 'egy' szöveg nem hasonlítható össze."},
        {"a Like 5", "3. pozíció: a Like csak szövegekre alkalmazható, erre nem: 5 szám."},
        {"mondat = 'x' Or ár = 1", "17. pozíció: ismeretlen mező: 'ár'."},
    };
    langBase = hungarianBase;
    for (const Case& c : cases) {
        const std::optional<StoreError> error = parseError(QString::fromUtf8(c.criteria));
        // An accepted text yields an empty string here, so the case fails with its criteria
        // printed instead of reading an error that is not there.
        EXPECT_EQ(error ? error->message() : QString(), QString::fromUtf8(c.message)) << c.criteria;
    }
    // The language is shared by the whole process. The expectations in the loop do not leave the
    // function on failure, so this line is reached and later tests get English messages again.
    langBase = englishBase;
}

TEST(Criteria, RejectsTypeMismatches)
{
    // Types are checked while parsing, whichever side the field is on and even between two
    // constants, as in "1 = 'a'". No text is converted to a number.
    for (const char* text : {"szint = '1'", "'1' = szint", "kulcs1 = 1", "1 < kulcs1", "szint = a", "1 = 'a'",
             "szint Like '1*'", "a Like 1", "a Like szint", "1 Like '1'"})
        expectBadCriteria(text);
}

TEST(Criteria, BoundsNestingDepthAndLength)
{
    const QString comparison = "szint = 1";
    // Sixty-four levels are the deepest that is accepted, for parentheses and for Not alike, and
    // 65 are refused.
    EXPECT_EQ(matchingRows(repeated("(", 64) + comparison + repeated(")", 64)), std::vector<int> {1});
    expectBadCriteria(repeated("(", 65) + comparison + repeated(")", 65));
    EXPECT_EQ(matchingRows(repeated("Not ", 64) + comparison), std::vector<int> {1});
    expectBadCriteria(repeated("Not ", 65) + comparison);
    // Both kinds of nesting count together: 33 Nots and 33 parentheses make 66 levels, although
    // neither kind alone exceeds 64.
    expectBadCriteria(repeated("Not (", 33) + comparison + repeated(")", 33));
    // At 3999 characters this is still within the length limit, so length is not what refuses it.
    expectBadCriteria(repeated("(", 3999));

    // A long flat chain stays within the length bound and does not count as nesting.
    const QString link = " Or szint = 1";
    QString chain = comparison;
    // The comparison has 9 characters and each link 13, so 307 links bring the chain to exactly
    // 4000, the longest text accepted. One more link makes 4013 and must be refused.
    while (chain.size() + link.size() <= 4000)
        chain += link;
    EXPECT_EQ(matchingRows(chain), std::vector<int> {1});
    expectBadCriteria(chain + link);
}
