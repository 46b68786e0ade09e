/*
 * Checks the Listen button, Command12, which says the solved sentence once it was answered or its
 * solution shown. A RecordingSpeech in the fixture stands in for the voice, so tests read what was
 * said and whether speech is still going on instead of hearing it. The voice is made at the first
 * press and kept for the window, and a move or Close stops it. If speech cannot be had, that press
 * disables the button and puts the reason in its tooltip.
 */
#include "practice/practicetest.h"

#include "data/runvalues.h"
#include "support/recordingspeech.h"

#include <QTest>
#include <QToolTip>

using namespace zv;
using namespace zv::testing;

// Sentence 7 comes first in order: "Sentence 7 ...", solution B, "b7".
class PracticeListenTest : public PracticeTest {
protected:
    bool listenOffered() const { return visible("Command12"); }

    // made counts the voices created, said keeps the texts in order, and speaking tells whether
    // one is under way. Googletest builds a new fixture for each test, so these start afresh.
    RecordingSpeech speech;
};

TEST_F(PracticeListenTest, AfterAnAnswerSaysTheSolvedSentenceAndEnterStillMovesOn)
{
    open();
    clickOn("Command3");
    EXPECT_FALSE(listenOffered()) << "nothing before an answer";
    type('a');
    ASSERT_TRUE(listenOffered());
    EXPECT_EQ(button("Command12")->text(), "L&isten");
    EXPECT_TRUE(button("Command12")->isEnabled());
    EXPECT_EQ(speech.made, 0) << "nothing of speech is loaded before the first press";
    clickOn("Command12");
    EXPECT_EQ(speech.said, QStringList {"Sentence 7 b7"}) << "the gap filled by the solution, trimmed";
    EXPECT_EQ(focusName(), "Command10");

    pressKey(practice(), Qt::Key_Return);
    EXPECT_EQ(label("Label22")->text(), "2") << "Enter moved on";
    EXPECT_FALSE(speech.speaking) << "the move stopped the sentence";
    EXPECT_FALSE(listenOffered());
    // The second sentence is drawn at random, so its number is read from the window and the
    // expected text built from it.
    clickOn("Command1");
    clickOn("Command12");
    const QString n = QString::number(sentenceShown());
    EXPECT_EQ(speech.said.last(), "Sentence " + n + " b" + n) << "the solution offers it too";
    EXPECT_EQ(speech.made, 1) << "one voice for the window";
}

TEST_F(PracticeListenTest, EveryMoveAndTheWindowsEndStopTheSentence)
{
    open();
    choose("mnuNivelItem(3)"); // every level, in order: 7, 2, 1, 4, 5, 8
    clickOn("Command3");
    // Starting at 7, the moves lead to 2, 7, 8, 7 and 2, so each one really changes the sentence.
    // Each pass answers again, because the button is hidden after a move.
    for (const char* move : {"Command8", "Command7", "Command9", "Command5", "Command2"}) {
        type('b');
        clickOn("Command12");
        ASSERT_TRUE(speech.speaking) << move;
        clickOn(move);
        EXPECT_FALSE(speech.speaking) << move;
        EXPECT_FALSE(listenOffered()) << move;
    }

    type('b');
    clickOn("Command12");
    clickOn("Command6");
    // Lets the closing of the window run to its end before the speech is checked.
    processEvents();
    EXPECT_FALSE(speech.speaking) << "Close";
}

TEST_F(PracticeListenTest, SpeaksHungarianUnderAHungarianCaption)
{
    langBase = hungarianBase;
    open();
    clickOn("Command3");
    type('c');
    EXPECT_EQ(button("Command12")->text(), "Meg&hallgatás");
    clickOn("Command12");
    // Only the captions change with langBase; the sentence said is the same as under English.
    EXPECT_EQ(speech.said, QStringList {"Sentence 7 b7"});
}

// A key of its own in either language: one press says the sentence, and the focus goes back to Next.
TEST_F(PracticeListenTest, ItsAccessKeyPressesItAtOnceInEitherLanguage)
{
    for (const auto& [base, key] :
        {std::pair {englishBase, Qt::Key_I}, std::pair {hungarianBase, Qt::Key_H}}) {
        langBase = base;
        reopen();
        clickOn("Command3");
        type('b');
        practice()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(practice()));
        // speech lives through both passes, so the texts add up. The press is measured against the
        // count before it: 0 in the first pass, 1 in the second.
        const qsizetype saidBefore = speech.said.size();
        QTest::keyClick(practice()->focusWidget(), key, Qt::AltModifier);
        // A button's access key presses it the way a click that is seen does, a moment later.
        EXPECT_TRUE(QTest::qWaitFor([&] { return speech.said.size() == saidBefore + 1; }, 1000)) << base;
        EXPECT_EQ(focusName(), "Command10") << base;
    }
}

struct Unavailable {
    Speech::Availability availability;
    int base;
    const char16_t* tooltip;
};

// Takes the recording voice from the Listen fixture and adds the parameter, so the same test runs
// for each reason.
class PracticeListenUnavailableTest : public PracticeListenTest,
                                      public ::testing::WithParamInterface<Unavailable> { };

TEST_P(PracticeListenUnavailableTest, TheFirstPressDisablesTheButtonAndSaysWhyInItsTooltip)
{
    // Set before the press on Command12, since that is when the voice is asked for and found
    // unavailable.
    speech.availability = GetParam().availability;
    langBase = GetParam().base;
    open();
    clickOn("Command3");
    type('b');
    ASSERT_TRUE(listenOffered());
    clickOn("Command12");
    EXPECT_TRUE(speech.said.isEmpty());
    EXPECT_FALSE(button("Command12")->isEnabled());
    EXPECT_EQ(button("Command12")->toolTip(), QString::fromUtf16(GetParam().tooltip));
    EXPECT_EQ(button("Command12")->accessibleDescription(), QString::fromUtf16(GetParam().tooltip));
    EXPECT_EQ(focusName(), "Command10") << "Enter still moves on";
    EXPECT_TRUE(messageTexts().isEmpty());

    // The refusal holds for the window: the next sentence shows the button still disabled, and
    // made stays 1 because no second voice is tried.
    clickOn("Command10");
    type('b');
    EXPECT_FALSE(button("Command12")->isEnabled()) << "the next sentence offers it disabled";
    EXPECT_EQ(speech.made, 1);
}

// Each reason appears once and each language once; the tooltip must match both.
INSTANTIATE_TEST_SUITE_P(Listen, PracticeListenUnavailableTest,
    ::testing::Values(Unavailable {Speech::Availability::NoSoundDevice, englishBase,
                          u"No sound device was found, so the sentence cannot be heard."},
        Unavailable {Speech::Availability::NoHungarianVoice, hungarianBase,
            u"Az espeak-ng magyar hangja nincs telepítve, így a mondat nem hallgatható meg."}));

// The tooltip that says why goes with the button: the learner moves on by keyboard, so no
// mouse ever leaves the button to take it away.
TEST_F(PracticeListenTest, TheTooltipThatSaysWhyGoesWhenTheButtonIsHidden)
{
    speech.availability = Speech::Availability::NoSoundDevice;
    const struct {
        const char* move;
        Qt::Key key;
    } moves[] {{"Next", Qt::Key_Return}, {"Close", Qt::Key_C}};
    for (const auto& [move, key] : moves) {
        SCOPED_TRACE(move);
        // A new window for each way out, because the first press has disabled the button in the
        // old one.
        reopen();
        clickOn("Command3");
        type('b');
        practice()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(practice()));
        // Pressed by its access key, so the mouse plays no part in showing the tooltip or in
        // taking it away.
        QTest::keyClick(practice()->focusWidget(), Qt::Key_I, Qt::AltModifier);
        ASSERT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, 1000));
        ASSERT_EQ(QToolTip::text(), "No sound device was found, so the sentence cannot be heard.");
        // Enter acts on the focused Next button, while Close is reached by its access key and so
        // needs Alt.
        pressKey(practice(), key, key == Qt::Key_C ? Qt::AltModifier : Qt::NoModifier);
        // The tooltip may take a moment to go, so the test waits up to two seconds. It belongs to
        // the whole application, and one left over would spoil the next pass.
        EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000));
    }
}

// The window tests run beside no speech module.
TEST_F(PracticeTest, WithoutTheSpeechModuleListenIsDisabledAndSaysWhy)
{
    // This test uses the plain PracticeTest fixture, without a RecordingSpeech, so the press on
    // Command12 meets the absence of the module itself.
    open();
    clickOn("Command3");
    type('b');
    ASSERT_TRUE(visible("Command12"));
    clickOn("Command12");
    EXPECT_FALSE(button("Command12")->isEnabled());
    EXPECT_EQ(button("Command12")->toolTip(),
        "The program's speech module is not installed, so the sentence cannot be heard.");
}
