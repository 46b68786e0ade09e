/*
 * Puts deliberate faults into question banks and compares the complete list of described faults,
 * so a missing, extra or reordered line fails the test. A bank of four sentences serves the
 * structure and explanation tests, while a generated one of 1200 serves the spread and order key
 * tests, whose limits are shares and minimum counts. Table-driven tests go through
 * expectEachFaultFound, which first proves the clean bank free of faults. The spelling tests need
 * hunspell on the PATH, and the last test hides it for one call.
 */
#include "bank/bankcheck.h"
#include "bank/questionbank.h"
#include "bank/spelling.h"
#include "data/topics.h"

#include "support/datafile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <functional>

using namespace zv;
using zv::testing::sampleQuestion;

namespace {

using Bank = std::vector<QuestionRecord>;

// Comparing the described lines instead of the records covers the sentence number, the wording and
// the order of the faults in a single expectation, and a failure prints readable text.
QStringList described(const BankFaults& faults)
{
    QStringList lines;
    for (const BankFault& fault : faults)
        lines << fault.describe();
    return lines;
}

// One fault put into a bank that has none, and what the check says of it.
struct FaultCase {
    // Printed when the case fails, to tell which entry of the table it was.
    const char* fault;
    // Changes the bank in place; it gets a copy that belongs to this case alone.
    std::function<void(Bank&)> put;
    // The whole answer of the check, not an excerpt: a side effect of the change that the check
    // also reports must be listed here.
    QStringList expected;
};

void expectEachFaultFound(const Bank& clean, const std::function<BankFaults(const Bank&)>& check,
    const std::vector<FaultCase>& cases)
{
    // If the clean bank already had faults, the lists expected below would mean nothing, so the
    // helper returns here without running the cases.
    ASSERT_EQ(described(check(clean)), QStringList()) << "the clean bank";
    for (const FaultCase& c : cases) {
        // A fresh copy for each case keeps the faults from adding up.
        Bank bank = clean;
        c.put(bank);
        EXPECT_EQ(described(check(bank)), c.expected) << c.fault;
    }
}

// Four sentences numbered 1 to 4 (solution B, options aN to dN).
Bank smallBank()
{
    // The arguments are sentence number, level, kulcs1, kulcs2 and order key. The cases below
    // depend on these values, for example on sentence 3 having "b3" as its option B.
    return {sampleQuestion(1, 1, "1", "0", 10), sampleQuestion(2, 2, "1", "a", 20),
        sampleQuestion(3, 3, "2", "0", 30), sampleQuestion(4, 1, "a", "2", 40)};
}

TEST(BankCheck, StructureFaultsAreFoundWithTheirSentence)
{
    // An index is one less than the sentence number, so b[1] is sentence 2. The gap case erases
    // indexes 1 and 2, which leaves sentences 1 and 4 and one fault for the missing range 2 to 3.
    // The swap gives the order 1, 3, 2, 4, where only sentence 2 follows a higher number.
    expectEachFaultFound(smallBank(), structureFaults,
        {
            {"level off the scale", [](Bank& b) { b[1].szint = 4; },
                {"sentence 2: level \"4\" is not 1, 2 or 3"}},
            {"no level", [](Bank& b) { b[1].szint.reset(); }, {"sentence 2: level \"\" is not 1, 2 or 3"}},
            {"unknown topic", [](Bank& b) { b[1].kulcs2 = "z"; },
                {"sentence 2: the topic codes \"1\" \"z\" name no topic"}},
            {"solution letter", [](Bank& b) { b[2].felelet2 = "E"; },
                {"sentence 3: the solution letter \"E\" is not A, B, C or D"}},
            {"solution text", [](Bank& b) { b[2].felelet1 = "c3"; },
                {"sentence 3: the solution text \"c3\" is not option B \"b3\""}},
            {"two gaps", [](Bank& b) { b[0].mondat = "... and ..."; },
                {"sentence 1: the sentence has 2 gaps \"...\" instead of one"}},
            {"no gap", [](Bank& b) { b[0].mondat = "None."; },
                {"sentence 1: the sentence has 0 gaps \"...\" instead of one"}},
            {"empty option", [](Bank& b) { b[3].d = QString(); }, {"sentence 4: option D is empty"}},
            {"same options", [](Bank& b) { b[3].d = b[3].a; },
                {"sentence 4: the four options are not all different"}},
            {"order key out of range", [](Bank& b) { b[3].sorrend2 = 3001; },
                {"sentence 4: the order key \"3001\" is not within 1 to 3000"}},
            {"line break in a field", [](Bank& b) { b[0].c = "c\n1"; },
                {"sentence 1: c holds a TAB or a line break"}},
            {"NUL in a field", [](Bank& b) { b[2].mondat = QString("...") + QChar(0); },
                {"sentence 3: mondat holds a NUL character"}},
            {"gap in the numbers", [](Bank& b) { b.erase(b.begin() + 1, b.begin() + 3); },
                {"bank: sentence numbers 2 to 3 are missing"}},
            {"number twice", [](Bank& b) { b[3].sorszam = 3; },
                {"sentence 3: the number is used more than once"}},
            {"out of order", [](Bank& b) { std::swap(b[1], b[2]); },
                {"sentence 2: comes after sentence 3; the bank runs in order of number"}},
            {"no number", [](Bank& b) { b[3].sorszam.reset(); },
                {"bank: a sentence without a number (\"Sentence 4 ...\"): no sentence number"}},
        });
}

// 1200 sentences spread evenly: every topic, level and letter in turn, the
// special selection on every fifth of the topics filed by kulcs1 alone, order
// keys two or three apart (two hundred in each sixth of the range).
Bank balancedBank()
{
    Bank bank;
    for (int i = 0; i < 1200; ++i) {
        const TopicEntry& topic = topicCatalogue()[i % topicCount];
        // Integer arithmetic from left to right: i / 200 picks one of six blocks of 500 keys, and
        // i % 200 * 5 / 2 gives the offsets 0, 2, 5, 7 and so on up to 497. Sentence 1 gets key 1,
        // sentence 200 gets 498, sentence 201 starts the next block at 501, and sentence 1200 ends
        // at 2998. No key repeats.
        const int orderKey = 1 + i / 200 * 500 + i % 200 * 5 / 2;
        QuestionRecord q
            = sampleQuestion(i + 1, i % 3 + 1, topic.kulcs1, topic.kulcs2 ? topic.kulcs2 : "0", orderKey);
        // Topics that have a kulcs2 of their own are left alone, since overwriting it would move
        // the sentence out of its topic.
        if (!topic.kulcs2 && i % 5 == 0)
            q.kulcs2 = "9";
        // The letter and the solution text use the same i % 4, so they name the same option; the
        // content test runs the structure check on this bank too. Over 1200 sentences each letter
        // comes up 300 times, which is 25%.
        q.felelet2 = QStringList {"A", "B", "C", "D"}[i % 4];
        q.felelet1 = QStringList {q.a, q.b, q.c, q.d}[i % 4];
        bank.push_back(q);
    }
    return bank;
}

void forEach(Bank& bank, const std::function<void(QuestionRecord&)>& change)
{
    for (QuestionRecord& q : bank)
        change(q);
}

TEST(BankCheck, SpreadFaultsAreFound)
{
    // The changes are sized to break one limit and keep the others. Lowering level 3 to 2 empties
    // level 3, and the larger level 2 brings no fault, because the levels have a lower limit only
    // in the expected text.
    expectEachFaultFound(balancedBank(), spreadFaults,
        {
            {"too few sentences", [](Bank& b) { b.resize(1099); },
                {"bank: 1099 sentences; a shipped bank holds at least 1100"}},
            {"a topic short of sentences",
                [](Bank& b) {
                    // The sentences of this topic numbered up to 860 stay, and there are 39 of
                    // them, one below the minimum. The later ones move to kulcs2 "f" rather than
                    // being deleted, so the size of the bank does not change.
                    forEach(b, [](QuestionRecord& q) {
                        if (q.kulcs1 == "1" && q.kulcs2 == "e" && *q.sorszam > 860)
                            q.kulcs2 = "f";
                    });
                },
                {"bank: topic 5 (kulcs1 \"1\", kulcs2 \"e\") has 39 sentences, fewer than 40"}},
            {"a level short of sentences",
                [](Bank& b) { forEach(b, [](QuestionRecord& q) { q.szint = std::min(*q.szint, 2); }); },
                {"bank: level 3 holds 0.0% of the sentences, less than 25.0%"}},
            {"one solution letter too often",
                [](Bank& b) {
                    // D falls on the numbers divisible by four, so up to 400 there are 100 to
                    // change. A rises from 300 to 400 of 1200, which is 33.3%, and D drops to 200,
                    // which is 16.7%; both leave the allowed band.
                    forEach(b, [](QuestionRecord& q) {
                        if (q.felelet2 == "D" && *q.sorszam <= 400) {
                            q.felelet2 = "A";
                            q.felelet1 = q.a;
                        }
                    });
                },
                {"bank: solution A holds 33.3% of the sentences, not 20.0% to 30.0%",
                    "bank: solution D holds 16.7% of the sentences, not 20.0% to 30.0%"}},
            {"no special selection",
                [](Bank& b) { forEach(b, [](QuestionRecord& q) { q.kulcs2.replace("9", "0"); }); },
                {"bank: the special selection (kulcs2 \"9\") has 0 sentences, fewer than 20"}},
        });
}

TEST(BankCheck, OrderKeyFaultsAreFound)
{
    expectEachFaultFound(balancedBank(), orderKeyFaults,
        {
            {"an order key twice", [](Bank& b) { b[1].sorrend2 = b[0].sorrend2; },
                {"sentence 2: order key 1 is also held by sentence 1"}},
            {"keys crowded in one part of the range",
                [](Bank& b) {
                    // The 200 keys of the first block move into the second, making 400 of 1200
                    // there, or 33.3%. Adding 501 instead of 500 avoids duplicates: key 1 becomes
                    // 502 and key 3 becomes 504, between the present 501, 503 and 506. The
                    // highest, 498, becomes 999 and stays within the block.
                    forEach(b, [](QuestionRecord& q) {
                        if (*q.sorrend2 <= 500)
                            *q.sorrend2 += 501;
                    });
                },
                {"bank: order keys 1 to 500 hold 0.0% of the keys, not 11.7% to 21.7%",
                    "bank: order keys 501 to 1000 hold 33.3% of the keys, not 11.7% to 21.7%"}},
        });
}

TEST(BankCheck, ContentFaultsGatherEveryCheck)
{
    // One structure fault and one order key fault in the same bank, expected in that order.
    // Changing a single level and a single key moves the shares by less than a tenth of a percent,
    // so the spread checks stay quiet.
    Bank bank = balancedBank();
    bank[0].szint = 0;
    bank[1199].sorrend2 = bank[0].sorrend2;
    EXPECT_EQ(described(contentFaults(bank)),
        QStringList({"sentence 1: level \"0\" is not 1, 2 or 3",
            "sentence 1200: order key 1 is also held by sentence 1"}));
}

// Hunspell's unknown words are traced back to the sentences they stand in;
// the allow-list and the other sentences stay quiet.
TEST(BankCheck, MisspelledWordsAreFoundInTheirSentences)
{
    // felelet1 and option B change together because the solution of the small bank is B. The
    // misspelled word stands in two sentences and must be reported for both, while the name in
    // sentence 1 is passed by the allow-list.
    Bank bank = smallBank();
    bank[0].mondat = "Brrrtyné minden reggel ... egy kiflit.";
    bank[0].felelet1 = bank[0].b = "vesz";
    bank[1].mondat = "Péter ... egy frisss kiflit.";
    bank[1].felelet1 = bank[1].b = "vett";
    bank[2].mondat = "A frisss kenyér ... finom.";
    bank[2].felelet1 = bank[2].b = "nagyon";
    bank[3].mondat = "Holnap ... a pékségbe.";
    bank[3].felelet1 = bank[3].b = "megyek";
    const SpellingCheck check = checkSpelling(bank, {"Brrrtyné"});
    ASSERT_TRUE(check.ran) << check.notRunReason.toStdString();
    EXPECT_EQ(described(check.faults),
        QStringList({"sentence 2: unknown word \"frisss\"", "sentence 3: unknown word \"frisss\""}));
}

// Hunspell cuts long input lines into pieces; no word of a long sentence is cut with them.
TEST(BankCheck, ALongSentenceHasNoFaultsMadeUpFromCutWords)
{
    Bank bank {sampleQuestion(1, 1, "1", "0", 10)};
    // One copy of the text has 61 characters, so the sentence grows to 61,000. Its thousand gaps
    // would not pass the structure check, but this test runs the spelling check alone.
    bank[0].mondat = QString("Péter minden reggel vesz egy kiflit a pékségben, és ... azt. ").repeated(1000);
    bank[0].felelet1 = bank[0].b = "megeszi";
    const SpellingCheck check = checkSpelling(bank, {});
    ASSERT_TRUE(check.ran) << check.notRunReason.toStdString();
    EXPECT_EQ(described(check.faults), QStringList());
}

// The small bank, each sentence explained in both languages.
QuestionBank explainedBank()
{
    // Explanations run parallel to the questions: the entry at index 1 belongs to sentence 2. The
    // vector therefore has as many entries as the small bank has sentences.
    QuestionBank bank {smallBank(), std::vector<Explanation>(4, {"The accusative.", "Tárgyeset."})};
    return bank;
}

TEST(BankCheck, ExplanationFaultsAreFoundWithTheirSentence)
{
    // Builds a new bank for each call, so the changes below do not affect one another. The first
    // call changes nothing and shows that the bank starts without faults.
    const auto faultsOf = [](const std::function<void(QuestionBank&)>& put) {
        QuestionBank bank = explainedBank();
        put(bank);
        return described(explanationFaults(bank));
    };
    EXPECT_EQ(faultsOf([](QuestionBank&) {}), QStringList());
    EXPECT_EQ(faultsOf([](QuestionBank& b) { b.explanations.reset(); }),
        QStringList({"bank: the bank has no explanation columns magyarazat_en and magyarazat_hu"}));
    EXPECT_EQ(faultsOf([](QuestionBank& b) { (*b.explanations)[1].hungarian.clear(); }),
        QStringList({"sentence 2: magyarazat_hu is empty"}));
    // One character over the limit; the next expectation takes exactly 300 to fix the boundary
    // from the other side.
    EXPECT_EQ(faultsOf([](QuestionBank& b) { (*b.explanations)[2].english = QString(301, u'x'); }),
        QStringList({"sentence 3: magyarazat_en is longer than 300 characters"}));
    EXPECT_EQ(
        faultsOf([](QuestionBank& b) { (*b.explanations)[2].english = QString(300, u'x'); }), QStringList())
        << "300 characters are allowed";
    EXPECT_EQ(faultsOf([](QuestionBank& b) { (*b.explanations)[3].hungarian = "Tárgy\teset."; }),
        QStringList({"sentence 4: magyarazat_hu holds a TAB or a line break"}));
}

TEST(BankCheck, MisspelledWordsOfTheHungarianExplanationsAreFound)
{
    // Both languages get a misspelled word, in different sentences. Only sentence 3 may be
    // reported, which shows that the English text is not held against the Hungarian dictionary.
    QuestionBank bank = explainedBank();
    (*bank.explanations)[2].hungarian = "Tárgyesset kell.";
    (*bank.explanations)[3].english = "Accusativ, in English.";
    const SpellingCheck check = checkExplanationSpelling(bank, {});
    ASSERT_TRUE(check.ran) << check.notRunReason.toStdString();
    EXPECT_EQ(described(check.faults), QStringList({"sentence 3: unknown word \"Tárgyesset\""}));
}

TEST(BankCheck, SpellingIsLeftOutWithAReasonWhenHunspellIsMissing)
{
    const QByteArray path = qgetenv("PATH");
    const QTemporaryDir empty;
    qputenv("PATH", empty.path().toUtf8());
    const SpellingCheck check = checkSpelling(smallBank(), {});
    // PATH belongs to the whole process, so it is put back right after the call; later tests in
    // the same run could not find hunspell otherwise.
    qputenv("PATH", path);
    EXPECT_FALSE(check.ran);
    EXPECT_EQ(check.notRunReason, "hunspell is not installed");
    EXPECT_TRUE(check.faults.empty());
}

} // namespace
