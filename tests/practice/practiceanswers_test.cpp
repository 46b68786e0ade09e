/*
 * Checks how the practice window shows a sentence, judges an answer and clears the display again.
 * Answers come in by option button, by lower-case key or by a click on an option's text or tag,
 * and end in the same state: Label9 holds the letter, Label19 or Label20 shows the verdict, and
 * the focus goes to the Next button of the mode. That button is Command2 after a level or topic
 * was chosen and Command10 otherwise. The expected values rest on sentences whose solution is B,
 * with texts numbered after the sentence, such as b7.
 */
#include "practice/practicetest.h"

#include <QRadioButton>
#include <QTest>

#include <functional>

using namespace zv;
using namespace zv::testing;

namespace {

// Counts the key presses that reach a control.
class KeyCounter : public QObject {
public:
    // Qt drops the filter when this object is destroyed, so a counter on the stack of a test
    // leaves nothing behind on the control.
    explicit KeyCounter(QWidget* control) { control->installEventFilter(this); }
    int presses = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress)
            ++presses;
        // False lets the event go on to the control, so counting does not change what the key
        // does.
        return false;
    }
};

} // namespace

class PracticeAnswersTest : public PracticeTest {
protected:
    QRadioButton* option(const char* name) const { return child<QRadioButton>(practice(), name); }
};

TEST_F(PracticeAnswersTest, StartShowsTheFirstSentenceWithItsOptions)
{
    open();
    // No level is chosen, yet the sentence is known: Start begins with 7, the first in order. The
    // option texts and the sentence are expected with a leading space, the solution in Label17
    // without one.
    clickOn("Command3");

    EXPECT_EQ(label("Label13")->text(), " Sentence 7 ...");
    EXPECT_EQ(label("Label14")->text(), " a7");
    EXPECT_EQ(label("Label12")->text(), " b7");
    EXPECT_EQ(label("Label15")->text(), " c7");
    EXPECT_EQ(label("Label16")->text(), " d7");
    EXPECT_EQ(label("Label17")->text(), "b7");
    EXPECT_EQ(label("Label18")->text(), "B");
    EXPECT_EQ(label("Label26")->text(), "7");
    EXPECT_EQ(label("Label27")->text(), "2");
    EXPECT_EQ(label("Label22")->text(), "1");
    for (const char* shown : {"Label13", "Label14", "Label12", "Label15", "Label16", "Label1", "Label22",
             "Label11", "Label24", "Frame3D1", "Command1", "Option3D2"})
        EXPECT_TRUE(visible(shown)) << shown;
    // The solution, its letter and the record number are filled in by now and only hidden, so the
    // text checks above do not tell whether the learner can see them.
    for (const char* hidden : {"Label17", "Label18", "Label19", "Label20", "Label9", "Label10", "Option3D1",
             "Label25", "Label26", "Command3"})
        EXPECT_FALSE(visible(hidden)) << hidden;
}

TEST_F(PracticeAnswersTest, AClickOrALowerCaseKeyJudgesTheAnswerAtOnce)
{
    open();
    clickOn("Command3");

    clickOn("Option3D3");
    EXPECT_EQ(label("Label9")->text(), "B");
    EXPECT_TRUE(visible("Label19"));
    EXPECT_FALSE(visible("Label20"));
    EXPECT_EQ(focusName(), "Command10");

    // An answer can be changed: the verdict follows the last choice, and the one shown before must
    // disappear.
    type('a');
    EXPECT_TRUE(option("Option3D2")->isChecked());
    EXPECT_EQ(label("Label9")->text(), "A");
    EXPECT_FALSE(visible("Label19"));
    EXPECT_TRUE(visible("Label20"));

    clickOn("Option3D5");
    EXPECT_EQ(label("Label9")->text(), "D");
    EXPECT_TRUE(visible("Label20"));
    type('b');
    EXPECT_TRUE(option("Option3D3")->isChecked());
    EXPECT_TRUE(visible("Label19"));
}

TEST_F(PracticeAnswersTest, CapitalLettersChooseNothingAndEveryKeyGoesOnToTheFocusedControl)
{
    open();
    clickOn("Command3");
    clickOn("Option3D3");
    // The counter watches the control that has the focus now. The keys below must leave the focus
    // there, or the count would miss them.
    KeyCounter counter(practice()->focusWidget());

    type('A');
    type('e');
    EXPECT_EQ(label("Label9")->text(), "B");
    EXPECT_TRUE(option("Option3D3")->isChecked());
    EXPECT_TRUE(visible("Label19"));

    type('c');
    EXPECT_EQ(label("Label9")->text(), "C");
    EXPECT_EQ(counter.presses, 3 + 1); // the Shift of 'A' is a press of its own
}

// Before Start no sentence is on show, so there is nothing to answer.
TEST_F(PracticeAnswersTest, KeysChooseNothingBeforeStart)
{
    open();
    type('b');
    EXPECT_FALSE(option("Option3D3")->isChecked());
    EXPECT_FALSE(visible("Label19"));
    EXPECT_FALSE(visible("Label20"));

    clickOn("Command3");
    type('b');
    EXPECT_EQ(label("Label9")->text(), "B");
    EXPECT_TRUE(visible("Label19"));
}

TEST_F(PracticeAnswersTest, SolutionShowsTheSolutionAndFocusesTheNextButtonOfTheMode)
{
    open();
    clickOn("Command3");
    clickOn("Command1");
    EXPECT_TRUE(visible("Label17"));
    EXPECT_TRUE(visible("Label18"));
    EXPECT_EQ(focusName(), "Command10");

    // The second half needs a new window, because the mode comes from choices made before Start.
    // Level 1 runs 1, 4, 8, so Enter on Command2 must bring 4.
    reopen();
    choose("mnuNivelItem(0)");
    clickOn("Command3");
    // The focus is first taken away from Command2, where it has been since Start. Otherwise the
    // check below would pass even if the solution did not move it.
    button("Command6")->setFocus();
    clickOn("Command1");
    EXPECT_EQ(focusName(), "Command2");
    pressKey(practice(), Qt::Key_Return);
    EXPECT_EQ(sentenceShown(), 4);
    EXPECT_FALSE(visible("Label17"));
}

TEST_F(PracticeAnswersTest, EnterAfterAVerdictGoesToTheNextSentence)
{
    open();
    // A topic chosen before Start gives ordered practice as a level does, so the focus goes to
    // Command2 here. The topic's first two sentences are 1 and 5.
    choose("mnuTopicItem(1)");
    clickOn("Command3");
    EXPECT_EQ(sentenceShown(), 1);
    clickOn("Option3D2");
    EXPECT_EQ(focusName(), "Command2");
    pressKey(practice(), Qt::Key_Return);
    EXPECT_EQ(sentenceShown(), 5);
    EXPECT_EQ(label("Label22")->text(), "2");
}

TEST_F(PracticeAnswersTest, TheHintRevealsTheRecordNumberForGood)
{
    open();
    choose("mnuNivelItem(0)");
    clickOn("Command3");
    EXPECT_EQ(label("Label24")->text(), "If you want to see the record number, click here.");
    QTest::mouseClick(label("Label24"), Qt::LeftButton);

    EXPECT_FALSE(visible("Label24"));
    EXPECT_TRUE(visible("Label25"));
    EXPECT_EQ(label("Label25")->text(), "The record number is:");
    EXPECT_TRUE(visible("Label26"));
    EXPECT_EQ(label("Label26")->text(), "1");
    // The caption must end before the number begins, or the two labels would overlap once they are
    // both shown.
    EXPECT_LE(label("Label25")->geometry().right(), label("Label26")->geometry().left());

    // The next sentence changes the number from 1 to 4 and must not bring the hint back.
    clickOn("Command2");
    EXPECT_EQ(label("Label26")->text(), "4");
    EXPECT_FALSE(visible("Label24"));
}

TEST_F(PracticeAnswersTest, EachOperationClearsItsShareOfTheAnswerDisplay)
{
    // clearsChoice means that the hidden Option3D1 gets checked, which unchecks the learner's
    // option. The other flags stand for Label17, Label18, Label19 and Label20, in that order.
    struct Case {
        const char* operation;
        std::function<void()> run;
        bool clearsChoice, hidesText, hidesLetter, hidesGreen, hidesRed;
    };
    // Both helpers only return a function. The click or choice has to wait until the loop below
    // has opened a window and answered in it.
    const auto clicking = [this](const char* name) { return [this, name] { clickOn(name); }; };
    const auto choosing = [this](const char* name) { return [this, name] { choose(name); }; };
    const Case cases[] = {
        {"ordered Next", clicking("Command2"), true, true, true, true, true},
        {"First", clicking("Command5"), false, true, true, true, true},
        {"Previous", clicking("Command7"), false, true, true, true, true},
        {"Next in the selection", clicking("Command8"), false, true, true, true, true},
        {"Last", clicking("Command9"), false, true, true, true, true},
        // A new selection shows a sentence not yet answered: nothing of the last answer stays.
        {"level", choosing("mnuNivelItem(1)"), true, true, true, true, true},
        {"topic", choosing("mnuTopicItem(0)"), true, true, true, true, true},
        {"topic without sentences", choosing("mnuTopicItem(19)"), true, true, true, true, true},
        {"starting point", choosing("beg(0)"), true, true, true, true, true},
        {"special selection", [this] { QTest::mouseClick(label("Label28"), Qt::LeftButton); }, true, true,
            true, true, true},
    };
    // Each operation runs once after a right and once after a wrong answer, as only one verdict
    // can be on show at a time: 10 operations make 20 passes.
    for (const Case& c : cases)
        for (const char answer : {'b', 'a'}) {
            SCOPED_TRACE(std::string(c.operation) + ", answer " + answer);
            reopen();
            // Level 1 is 1, 4, 8: the second sentence leaves room to move both ways.
            choose("mnuNivelItem(0)");
            clickOn("Command3");
            clickOn("Command8");
            ASSERT_EQ(sentenceShown(), 4);
            // The solution is shown before answering, so that Label17 and Label18 are visible and
            // the operation has something to hide.
            clickOn("Command1");
            type(answer);
            const bool right = answer == 'b';
            c.run();

            // For "First" after 'b', clearsChoice is false: Option3D1 stays unchecked, Option3D3
            // stays checked, and the four labels must be hidden. For "ordered Next" the first two
            // results are the other way round.
            EXPECT_EQ(option("Option3D1")->isChecked(), c.clearsChoice);
            EXPECT_EQ(option(right ? "Option3D3" : "Option3D2")->isChecked(), !c.clearsChoice);
            EXPECT_EQ(visible("Label17"), !c.hidesText);
            EXPECT_EQ(visible("Label18"), !c.hidesLetter);
            // A verdict can remain only if it was on show: after 'a' the green one is expected
            // hidden whatever the flag says.
            EXPECT_EQ(visible("Label19"), right && !c.hidesGreen);
            EXPECT_EQ(visible("Label20"), !right && !c.hidesRed);
        }
}

TEST_F(PracticeAnswersTest, ARandomDrawClearsTheWholeAnswerDisplay)
{
    // The scripted draw fixes which sentence Command10 brings, so that 5 can be expected below.
    ScriptedRandom random({ScriptedRandom::drawing(5, 8)});
    open();
    clickOn("Command3");
    clickOn("Command1");
    type('a');
    clickOn("Command10");

    EXPECT_EQ(sentenceShown(), 5);
    EXPECT_TRUE(option("Option3D1")->isChecked());
    for (const char* hidden : {"Label17", "Label18", "Label19", "Label20"})
        EXPECT_FALSE(visible(hidden)) << hidden;
}

TEST_F(PracticeAnswersTest, AnEmptySolutionStopsTheCopyAtThatField)
{
    std::vector<QuestionRecord> sentences = sixSentences();
    sentences[4].felelet1 = QString(); // sentence 7, the first in order
    useQuestions(sentences);
    open();
    clickOn("Command3");

    EXPECT_EQ(sentenceShown(), 7);
    // The letter is copied before the empty field and arrives. The solution text is the empty
    // field itself, and the record number comes after it, so both labels stay empty.
    EXPECT_EQ(label("Label18")->text(), "B");
    EXPECT_EQ(label("Label17")->text(), "");
    EXPECT_EQ(label("Label26")->text(), "") << "the fields after the empty one keep their text";
}

TEST_F(PracticeAnswersTest, AClickOnAnOptionsTextOrTagGivesTheVerdictOfItsOptionButton)
{
    struct Option {
        const char* button;
        const char* text;
        const char* tag;
    };
    const Option options[] = {{"Option3D2", "Label14", "Label1"}, {"Option3D3", "Label12", "Label2"},
        {"Option3D4", "Label15", "Label3"}, {"Option3D5", "Label16", "Label4"}};
    open();
    clickOn("Command3");
    // Sums up the state after a click in one string, so that three ways of answering can be
    // compared at once. For Option3D3 the parts are B, green, an empty part for red, Command10 and
    // Option3D3.
    const auto answerAfterClickOn = [this](const char* control) {
        clickOn("Command10"); // a fresh sentence with the choice cleared; every solution is B
        QTest::mouseClick(child<QWidget>(practice(), control), Qt::LeftButton);
        QStringList answer {label("Label9")->text(), visible("Label19") ? "green" : "",
            visible("Label20") ? "red" : "", focusName()};
        for (const char* button : {"Option3D2", "Option3D3", "Option3D4", "Option3D5"})
            if (option(button)->isChecked())
                answer << button;
        return answer.join(' ').toStdString();
    };
    for (const Option& choice : options) {
        const std::string byButton = answerAfterClickOn(choice.button);
        // The reference must name its own button. Without this check, three clicks that all did
        // nothing would give equal strings and pass.
        EXPECT_NE(byButton.find(choice.button), std::string::npos) << byButton;
        EXPECT_EQ(answerAfterClickOn(choice.text), byButton) << choice.text;
        EXPECT_EQ(answerAfterClickOn(choice.tag), byButton) << choice.tag;
    }
}
