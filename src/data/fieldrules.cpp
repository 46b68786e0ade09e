/*
 * Checks a sentence and its explanation field by field and collects the faults instead of stopping
 * at the first. The texts share one test for forbidden characters, while numbers and the solution
 * letter are held against fixed ranges or values.
 */
#include "data/fieldrules.h"

#include "data/reshuffle.h"

namespace zv {

namespace {

// A missing number passes, and both bounds are allowed: for szint, 1 and 3 pass while 0 and 4
// fail.
bool within(const std::optional<int>& number, int lowest, int highest)
{
    return !number || (*number >= lowest && *number <= highest);
}

} // namespace

const QStringList& solutionLetters()
{
    static const QStringList letters {"A", "B", "C", "D"};
    return letters;
}

std::optional<FieldRule> textFault(const QString& text)
{
    // Tested before NUL, so a text with both a TAB and a NUL reports OneLine alone.
    if (text.contains(u'\t') || text.contains(u'\n') || text.contains(u'\r'))
        return FieldRule::OneLine;
    if (text.contains(QChar(0)))
        return FieldRule::NoNul;
    return std::nullopt;
}

std::vector<FieldFault> fieldFaults(const QuestionRecord& q)
{
    std::vector<FieldFault> faults;
    // The field names passed in are string literals, so the pointer kept in a fault stays valid
    // after this function returns.
    const auto breaks = [&faults](const char* field, bool broken, FieldRule rule) {
        if (broken)
            faults.push_back({field, rule});
    };
    const auto checkText = [&faults](const char* field, const QString& text) {
        if (const std::optional<FieldRule> rule = textFault(text))
            faults.push_back({field, *rule});
    };
    breaks("sorszam", !within(q.sorszam, 1, highestSentenceNumber), FieldRule::SentenceNumber);
    checkText("mondat", q.mondat);
    checkText("a", q.a);
    checkText("b", q.b);
    checkText("c", q.c);
    checkText("d", q.d);
    checkText("felelet1", q.felelet1);
    // The whole value must equal one of the letters, case included: "b" and "AB" both fail.
    breaks("felelet2", !q.felelet2.isEmpty() && !solutionLetters().contains(q.felelet2),
        FieldRule::SolutionLetter);
    breaks("szint", !within(q.szint, 1, 3), FieldRule::Level);
    checkText("kulcs1", q.kulcs1);
    checkText("kulcs2", q.kulcs2);
    breaks("sorrend2", !within(q.sorrend2, lowestOrderKey, highestOrderKey), FieldRule::OrderKey);
    return faults;
}

std::vector<FieldFault> explanationFaults(const Explanation& explanation)
{
    std::vector<FieldFault> faults;
    for (const auto& [field, text] :
        {std::pair {"magyarazat_en", &explanation.english}, {"magyarazat_hu", &explanation.hungarian}}) {
        // The length is looked at only when the characters pass. Exactly 300 is accepted and 301
        // is not, counted in UTF-16 units, so a character outside the basic plane counts as two.
        if (const std::optional<FieldRule> rule = textFault(*text))
            faults.push_back({field, *rule});
        else if (text->size() > longestExplanation)
            faults.push_back({field, FieldRule::ExplanationLength});
    }
    return faults;
}

} // namespace zv
