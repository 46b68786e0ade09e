/*
 * Checks a question bank and collects the faults as a list of BankFault instead of stopping at the
 * first one. structureFaults reads the sentences singly and then as a numbered run, spreadFaults
 * and orderKeyFaults tally the whole list, and contentFaults joins these three results.
 * explanationFaults stands apart, because it needs the bank's explanations beside its questions.
 * The checks keep no state between calls, and an empty result means that no fault was found.
 */
#include "bank/bankcheck.h"

#include "bank/questionbank.h"
#include "data/fieldrules.h"
#include "data/reshuffle.h"
#include "data/topics.h"

#include <QMap>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace zv {

namespace {

constexpr size_t minimumBankSize = 1100;
constexpr int minimumPerTopic = 40;
// Shares are fractions of 1. In a bank of 1200 sentences each level needs at least 300, and each
// solution letter must hold 240 to 360.
constexpr double minimumLevelShare = 0.25;
constexpr double minimumLetterShare = 0.20;
constexpr double maximumLetterShare = 0.30;
constexpr int minimumSpecialSelection = 20;
// An absolute distance from 1/6, not a proportion of it: a sixth may hold about 11.7% to 21.7% of
// the keys.
constexpr double sixthTolerance = 0.05;

// The position of the letter in solutionLetters() picks the option, so that list must run in the
// order a, b, c, d. An unknown letter gives an empty string.
QString option(const QuestionRecord& q, const QString& letter)
{
    const int i = solutionLetters().indexOf(letter);
    return i < 0 ? QString() : QStringList {q.a, q.b, q.c, q.d}[i];
}

QString percent(double share)
{
    // Rounding to one decimal can make a failing share look like the limit: 0.2496 is below 0.25
    // but prints as "25.0%".
    return QString::number(share * 100, 'f', 1) + '%';
}

QString topicCodes(const TopicEntry& topic)
{
    const QString kulcs1 = QStringLiteral("kulcs1 \"%1\"").arg(topic.kulcs1);
    // A topic whose kulcs2 is null is described by kulcs1 alone.
    return topic.kulcs2 ? kulcs1 + QStringLiteral(", kulcs2 \"%1\"").arg(topic.kulcs2) : kulcs1;
}

BankFault bankFault(const QString& text)
{
    // Without a sentence number, describe() puts "bank: " in front of the text.
    return {std::nullopt, text};
}

// The faults of one sentence, read on its own.
void addSentenceFaults(const QuestionRecord& q, BankFaults& faults)
{
    const auto fault = [&](const QString& text) { faults.push_back(BankFault::inSentence(q, text)); };
    // The field rules are evaluated once; breaks() then looks up single rules in the result, and
    // the last loop goes through it again for the text rules.
    const std::vector<FieldFault> broken = fieldFaults(q);
    const auto breaks = [&broken](FieldRule rule) {
        return std::any_of(
            broken.begin(), broken.end(), [rule](const FieldFault& field) { return field.rule == rule; });
    };
    // A shipped sentence fills its level, solution letter and order key: empty is as wrong as off the rule.
    if (!q.szint || breaks(FieldRule::Level))
        fault(QStringLiteral("level \"%1\" is not 1, 2 or 3").arg(q.szint ? QString::number(*q.szint) : ""));
    if (!topicOf({q.kulcs1, q.kulcs2}) && !(q.kulcs1 >= "2" && q.kulcs1 <= "9"))
        fault(QStringLiteral("the topic codes \"%1\" \"%2\" name no topic").arg(q.kulcs1, q.kulcs2));
    // The solution text is compared only when the letter is usable, so a bad letter does not bring
    // a second, misleading fault about the text.
    if (q.felelet2.isEmpty() || breaks(FieldRule::SolutionLetter))
        fault(QStringLiteral("the solution letter \"%1\" is not A, B, C or D").arg(q.felelet2));
    else if (q.felelet1 != option(q, q.felelet2))
        fault(QStringLiteral("the solution text \"%1\" is not option %2 \"%3\"")
                  .arg(q.felelet1, q.felelet2, option(q, q.felelet2)));
    // QString::count() counts overlapping matches, so three dots are one gap, but four dots in a
    // row count as two and are reported.
    if (const qsizetype gaps = q.mondat.count("..."); gaps != 1)
        fault(QStringLiteral("the sentence has %1 gaps \"...\" instead of one").arg(gaps));
    const QStringList options = {q.a, q.b, q.c, q.d};
    for (int i = 0; i < options.size(); ++i)
        if (options[i].isEmpty())
            fault(QStringLiteral("option %1 is empty").arg(solutionLetters()[i]));
    // The set drops repeats, so a smaller size means that at least two options are equal. Two
    // empty options are reported here as well as one by one above.
    if (QSet<QString>(options.begin(), options.end()).size() != options.size())
        fault(QStringLiteral("the four options are not all different"));
    if (!q.sorrend2 || breaks(FieldRule::OrderKey))
        fault(QStringLiteral("the order key \"%1\" is not within 1 to %2")
                  .arg(q.sorrend2 ? QString::number(*q.sorrend2) : "")
                  .arg(highestOrderKey));
    // Rules for which textFaultText() has no wording are passed over here.
    for (const FieldFault& field : broken)
        if (const QString what = textFaultText(field.rule); !what.isEmpty())
            fault(QStringLiteral("%1 holds %2").arg(field.field, what));
}

// Sentence numbers run 1 to N in the bank's order, each once.
void addNumberingFaults(const std::vector<QuestionRecord>& questions, BankFaults& faults)
{
    QMap<int, int> uses;
    std::optional<int> previous;
    for (const QuestionRecord& q : questions) {
        if (!q.sorszam) {
            // An unnumbered sentence is left out of the order and gap checks, and previous stays
            // at the last number seen.
            faults.push_back(BankFault::inSentence(q, "no sentence number"));
            continue;
        }
        // The old count is 1 only at the second use, so a number held by three sentences is still
        // reported once.
        if (uses[*q.sorszam]++ == 1)
            faults.push_back({q.sorszam, QStringLiteral("the number is used more than once")});
        // The comparison is strict, so a repeated number is not also reported as out of order.
        if (previous && *q.sorszam < *previous)
            faults.push_back({q.sorszam,
                QStringLiteral("comes after sentence %1; the bank runs in order of number").arg(*previous)});
        // Updated even after a step back: in 1, 5, 3, 4 only 3 is reported, since 4 is compared
        // with 3.
        previous = q.sorszam;
    }
    // lastKey() and firstKey() need a map that is not empty.
    if (uses.isEmpty())
        return;
    // Missing numbers are named as ranges, so one gap early on is one fault.
    const int highest = uses.lastKey();
    for (int n = 1; n <= highest; ++n) {
        if (uses.contains(n))
            continue;
        const int first = n;
        // Moves n to the end of the missing run, so the outer loop goes on behind it. With 1, 2
        // and 6 in use, first is 3 and n stops at 5, giving "3 to 5".
        while (n + 1 <= highest && !uses.contains(n + 1))
            ++n;
        faults.push_back(bankFault(first == n
                ? QStringLiteral("sentence number %1 is missing").arg(n)
                : QStringLiteral("sentence numbers %1 to %2 are missing").arg(first).arg(n)));
    }
    // Catches zero and negative numbers, which the loop above does not visit; a missing 1 has
    // already been reported there.
    if (uses.firstKey() < 1)
        faults.push_back(
            bankFault(QStringLiteral("sentence numbers start at 1, not %1").arg(uses.firstKey())));
}

} // namespace

BankFault BankFault::inSentence(const QuestionRecord& q, const QString& text)
{
    // The number stays in its own field, and describe() adds it to the text later.
    if (q.sorszam)
        return {q.sorszam, text};
    return {std::nullopt, QStringLiteral("a sentence without a number (\"%1\"): %2").arg(q.mondat, text)};
}

QString BankFault::describe() const
{
    return (sorszam ? QStringLiteral("sentence %1: ").arg(*sorszam) : QStringLiteral("bank: ")) + text;
}

BankFaults structureFaults(const std::vector<QuestionRecord>& questions)
{
    BankFaults faults;
    addNumberingFaults(questions, faults);
    for (const QuestionRecord& q : questions)
        addSentenceFaults(q, faults);
    return faults;
}

BankFaults spreadFaults(const std::vector<QuestionRecord>& questions)
{
    BankFaults faults;
    if (questions.size() < minimumBankSize)
        faults.push_back(bankFault(QStringLiteral("%1 sentences; a shipped bank holds at least %2")
                                       .arg(questions.size())
                                       .arg(minimumBankSize)));
    // The size fault is enough for an empty bank; going on would divide by a total of zero.
    if (questions.empty())
        return faults;

    QMap<int, int> perTopic;
    QMap<int, int> perLevel;
    QMap<QString, int> perLetter;
    int specialSelection = 0;
    for (const QuestionRecord& q : questions) {
        // A sentence whose codes match no topic counts towards no topic, but it still counts in
        // the total used for the shares.
        if (const auto topic = topicOf({q.kulcs1, q.kulcs2}))
            ++perTopic[*topic];
        // Sentences without a level are gathered under 0, which the loop over levels 1 to 3 does
        // not read. They still lower the share of each real level.
        ++perLevel[q.szint.value_or(0)];
        ++perLetter[q.felelet2];
        specialSelection += q.kulcs2 == "9";
    }
    const double total = double(questions.size());
    for (int topic = 0; topic < topicCount; ++topic)
        if (perTopic.value(topic) < minimumPerTopic)
            faults.push_back(bankFault(QStringLiteral("topic %1 (%2) has %3 sentences, fewer than %4")
                                           .arg(topic)
                                           .arg(topicCodes(topicCatalogue()[topic]))
                                           .arg(perTopic.value(topic))
                                           .arg(minimumPerTopic)));
    for (int level = 1; level <= 3; ++level)
        if (const double share = perLevel.value(level) / total; share < minimumLevelShare)
            faults.push_back(bankFault(QStringLiteral("level %1 holds %2 of the sentences, less than %3")
                                           .arg(level)
                                           .arg(percent(share), percent(minimumLevelShare))));
    for (const QString& letter : solutionLetters())
        if (const double share = perLetter.value(letter) / total;
            share < minimumLetterShare || share > maximumLetterShare)
            faults.push_back(bankFault(
                QStringLiteral("solution %1 holds %2 of the sentences, not %3 to %4")
                    .arg(letter, percent(share), percent(minimumLetterShare), percent(maximumLetterShare))));
    if (specialSelection < minimumSpecialSelection)
        faults.push_back(
            bankFault(QStringLiteral("the special selection (kulcs2 \"9\") has %1 sentences, fewer than %2")
                          .arg(specialSelection)
                          .arg(minimumSpecialSelection)));
    return faults;
}

BankFaults orderKeyFaults(const std::vector<QuestionRecord>& questions)
{
    BankFaults faults;
    QMap<int, int> holder; // order key -> the first sentence holding it
    std::vector<int> keys;
    for (const QuestionRecord& q : questions) {
        // A missing key is left to structureFaults and takes no part in the shares below.
        if (!q.sorrend2)
            continue;
        // The first holder stays in the map, so a third sentence with the same key is also
        // compared with the first, not the second.
        if (holder.contains(*q.sorrend2))
            faults.push_back(BankFault::inSentence(q,
                QStringLiteral("order key %1 is also held by sentence %2")
                    .arg(*q.sorrend2)
                    .arg(holder[*q.sorrend2])));
        else
            holder[*q.sorrend2] = q.sorszam.value_or(0);
        // Repeated keys are counted too, so the shares are taken over all sentences that have a
        // key.
        keys.push_back(*q.sorrend2);
    }
    if (keys.empty())
        return faults;
    // Uniform over 1 to 3000: each sixth of the range holds about a sixth of the keys.
    const int sixthWidth = highestOrderKey / 6;
    for (int sixth = 0; sixth < 6; ++sixth) {
        // Subtracting 1 puts the upper bound in its own sixth: with a width of 500, key 500 gives
        // 0, key 501 gives 1 and key 3000 gives 5. A key above the range falls in no sixth but
        // still counts in keys.size().
        const auto inSixth
            = std::count_if(keys.begin(), keys.end(), [&](int k) { return (k - 1) / sixthWidth == sixth; });
        const double share = double(inSixth) / double(keys.size());
        if (std::abs(share - 1.0 / 6) > sixthTolerance)
            faults.push_back(bankFault(QStringLiteral("order keys %1 to %2 hold %3 of the keys, not %4 to %5")
                                           .arg(sixth * sixthWidth + 1)
                                           .arg((sixth + 1) * sixthWidth)
                                           .arg(percent(share), percent(1.0 / 6 - sixthTolerance),
                                               percent(1.0 / 6 + sixthTolerance))));
    }
    return faults;
}

BankFaults explanationFaults(const QuestionBank& bank)
{
    // One fault stands for the whole bank here, rather than two for every sentence.
    if (!bank.explanations)
        return {
            bankFault(QStringLiteral("the bank has no explanation columns magyarazat_en and magyarazat_hu"))};
    BankFaults faults;
    for (size_t n = 0; n < bank.questions.size(); ++n) {
        const QuestionRecord& q = bank.questions[n];
        // Explanations are matched to questions by position, so both lists must have the same
        // order and an entry for each question.
        const Explanation& explanation = bank.explanations->at(n);
        const auto fault = [&](const QString& text) { faults.push_back(BankFault::inSentence(q, text)); };
        if (explanation.english.isEmpty())
            fault(QStringLiteral("magyarazat_en is empty"));
        if (explanation.hungarian.isEmpty())
            fault(QStringLiteral("magyarazat_hu is empty"));
        // This is the overload that takes a single Explanation and returns its broken field rules,
        // not a call back into this function.
        for (const FieldFault& field : zv::explanationFaults(explanation))
            fault(field.rule == FieldRule::ExplanationLength
                    ? QStringLiteral("%1 is longer than %2 characters")
                          .arg(field.field)
                          .arg(longestExplanation)
                    : QStringLiteral("%1 holds %2").arg(field.field, textFaultText(field.rule)));
    }
    return faults;
}

BankFaults contentFaults(const std::vector<QuestionRecord>& questions)
{
    // Structure faults come first, then spread, then order keys. Explanations are not covered, so
    // a caller who wants them checked must also call explanationFaults.
    BankFaults faults = structureFaults(questions);
    for (const BankFaults& more : {spreadFaults(questions), orderKeyFaults(questions)})
        faults.insert(faults.end(), more.begin(), more.end());
    return faults;
}

} // namespace zv
