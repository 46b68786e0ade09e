#pragma once

#include "data/sqlite.h"

#include <QChar>
#include <QString>
#include <QVariant>

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace zv {

// One row of test1: a sentence with its gap, four options and the solution.
// A null QString or an empty optional is an empty field.
struct QuestionRecord {
    std::optional<int> sorszam; // sentence number shown to the learner
    QString mondat; // the sentence with its gap
    QString a, b, c, d; // the options shown after the letters A to D
    QString felelet1; // the solution text
    QString felelet2; // the solution letter, "A" to "D"
    std::optional<int> szint; // level 1 to 3
    QString kulcs1, kulcs2; // topic codes
    std::optional<int> sorrend2; // presentation order key, distinct

    bool operator==(const QuestionRecord&) const = default;
};

// One row of hiba1: a sentence answered wrongly in a test, with the learner's letter.
struct FailedItemRecord {
    QString hiba; // the learner's letter, or "0" when none was chosen
    QString mondat;
    QString a, b, c, d;
    QString felelet1;
    QString felelet2;
};

// The fields of test1, in the order of its columns.
inline constexpr std::array<const char*, 12> questionFields {
    "sorszam", "mondat", "a", "b", "c", "d", "felelet1", "felelet2", "szint", "kulcs1", "kulcs2", "sorrend2"};

// The position of a field in questionFields, by its name as test1 spells it.
constexpr int questionFieldIndex(std::string_view field)
{
    for (int i = 0; i < int(questionFields.size()); ++i)
        if (questionFields[i] == field)
            return i;
    return -1;
}

// A sentence's fields in the order of questionFields, as the store holds them:
// null for an empty field, a whole number or a text.
using QuestionValues = std::array<QVariant, questionFields.size()>;
QuestionValues fieldValues(const QuestionRecord& q);
QuestionRecord questionRecord(const QuestionValues& values);

// Appends the sentences to test1, all in one transaction.
void insertQuestions(const Connection& connection, const std::vector<QuestionRecord>& questions);

// Appends failed items to hiba1, all in one transaction.
void insertFailedItems(const Connection& connection, const std::vector<FailedItemRecord>& items);

// The letter a failed item keeps: the learner's, or "0" for an item left unanswered.
inline QString failedItemLetter(const std::optional<QChar>& chosen)
{
    return chosen ? QString(*chosen) : QStringLiteral("0");
}

// The fields of the options A to D, in both tables.
inline constexpr std::array<const char*, 4> optionFields {"a", "b", "c", "d"};

// The first row of hiba1, which every data file is delivered with: the review never shows
// it, so the failed items are the rows after it.
inline FailedItemRecord placeholderFailedItem()
{
    FailedItemRecord placeholder;
    placeholder.hiba = failedItemLetter(std::nullopt);
    placeholder.mondat = "";
    return placeholder;
}

// Whether a row of hiba1 is a placeholder by what it holds: no sentence, option or
// solution, and no letter but the "0" of none. A failed item always has its sentence.
inline bool isPlaceholder(const FailedItemRecord& row)
{
    const bool noLetter = row.hiba.isEmpty() || row.hiba == failedItemLetter(std::nullopt);
    return noLetter && row.mondat.isEmpty() && row.a.isEmpty() && row.b.isEmpty() && row.c.isEmpty()
        && row.d.isEmpty() && row.felelet1.isEmpty() && row.felelet2.isEmpty();
}

} // namespace zv
