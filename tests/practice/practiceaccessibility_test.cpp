/*
 * Checks what a screen reader gets from the practice window: roles and names of controls, the link
 * from a label to its button, and the text spoken on the focus. Tests drive the window by clicks
 * and keys, then read it back through Qt's accessibility interface. startOrdered gives a fixed run
 * of sentences, so expected texts can name them. Tests that cover both languages destroy the
 * windows and set langBase before opening again.
 */
#include "data/runvalues.h"
#include "practice/practicetest.h"
#include "support/accessibletext.h"

#include <QFrame>
#include <QRadioButton>
#include <QTest>

using namespace zv;
using namespace zv::testing;

class PracticeAccessibilityTest : public PracticeTest {
protected:
    QRadioButton* option(const char* name) const { return child<QRadioButton>(practice(), name); }

    // Level 1 in order: sentences 1, 4 and 8.
    void startOrdered()
    {
        open();
        // As for a learner, the window is active before Start: its activation moves the focus too.
        ASSERT_TRUE(QTest::qWaitForWindowActive(practice()));
        // The level has to be chosen before Start: it puts the window in ordered mode, where
        // Command2 goes on to the next sentence. Without it the window would practise at random
        // and the sentences after the first would not be fixed.
        choose("mnuNivelItem(0)");
        clickOn("Command3");
        // The learner hears the item before answering it.
        processEvents();
    }

    // Read in the order A to D, so names on the wrong buttons show as a difference in the list.
    // Option3D1 is left out: it is the hidden button that is checked while nothing is chosen.
    QStringList answerNames() const
    {
        QStringList names;
        for (const char* name : {"Option3D2", "Option3D3", "Option3D4", "Option3D5"})
            names << accessibleText(option(name));
        return names;
    }
};

TEST_F(PracticeAccessibilityTest, TheWindowIsAWindowNamedByItsCaptionAndTheAnswerPanelAGroup)
{
    open();
    EXPECT_EQ(accessibleRole(practice()), QAccessible::Window);
    EXPECT_EQ(accessibleText(practice()), practice()->windowTitle());
    clickOn("Command3");
    auto* panel = child<QFrame>(practice(), "Frame3D1");
    EXPECT_EQ(accessibleRole(panel), QAccessible::Grouping);
    EXPECT_EQ(accessibleText(panel), "Answer");
}

TEST_F(PracticeAccessibilityTest, EachAnswerButtonSaysWhatItChoosesForEveryNewItem)
{
    // Level 1 goes from sentence 1 to sentence 4, so the same four buttons must change from a1 to
    // a4 and so on with one press of Command2.
    startOrdered();
    EXPECT_EQ(answerNames(), QStringList({"A: a1", "B: b1", "C: c1", "D: d1"}));
    clickOn("Command2");
    EXPECT_EQ(answerNames(), QStringList({"A: a4", "B: b4", "C: c4", "D: d4"}));
}

// The tags and texts beside a button label it, so a reader does not read them as texts of their own.
TEST_F(PracticeAccessibilityTest, TheTagsAndTheOptionTextLabelTheirButton)
{
    startOrdered();
    for (const char* name : {"Label2", "Label12", "Label6"}) {
        SCOPED_TRACE(name);
        // Labelled is asked from the label's side: the relation leads from the label to the object
        // it names. The size is asserted first because the next line reads element 0.
        const auto labelled
            = QAccessible::queryAccessibleInterface(label(name))->relations(QAccessible::Labelled);
        ASSERT_EQ(labelled.size(), 1);
        EXPECT_EQ(labelled[0].first->object(), option("Option3D3"));
    }
}

TEST_F(PracticeAccessibilityTest, TheItemIsAnnouncedWithItsGapAsAWordInTheWorkingLanguage)
{
    struct Case {
        int base;
        const char* first;
        const char* second;
    };
    // The position in the selection follows the item.
    const Case cases[] = {{englishBase, "Item 1: Sentence 1 blank. Position 1 of 3",
                              "Item 2: Sentence 4 blank. Position 2 of 3"},
        {hungarianBase, "1. mondat: Sentence 1 üres hely. Helyzet: 1 / 3",
            "2. mondat: Sentence 4 üres hely. Helyzet: 2 / 3"}};
    // The old window goes before langBase changes, so startOrdered opens a new one in the language
    // of this pass.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.base);
        windowRegistry().destroyAll();
        processEvents();
        langBase = c.base;
        startOrdered();
        EXPECT_EQ(spokenOnFocus(practice()), QString::fromUtf8(c.first));
        clickOn("Command2");
        EXPECT_EQ(spokenOnFocus(practice()), QString::fromUtf8(c.second));
    }
}

TEST_F(PracticeAccessibilityTest, TheVerdictIsNamedAndSpokenOnTheFocusInTheWorkingLanguage)
{
    struct Case {
        int base;
        const char* right;
        const char* wrong;
    };
    for (const Case& c : {Case {englishBase, "Right", "Wrong"}, Case {hungarianBase, "Helyes", "Hibás"}}) {
        SCOPED_TRACE(c.base);
        windowRegistry().destroyAll();
        processEvents();
        langBase = c.base;
        startOrdered();
        // The solution is B, so 'b' is right and 'a' and 'c' are both wrong: the last two answers
        // give the same verdict in a row.
        type('b');
        EXPECT_TRUE(visible("Label19"));
        EXPECT_EQ(accessibleText(label("Label19")), QString::fromUtf8(c.right));
        EXPECT_EQ(spokenOnFocus(practice()), QString::fromUtf8(c.right));
        type('a');
        EXPECT_TRUE(visible("Label20"));
        EXPECT_EQ(accessibleText(label("Label20")), QString::fromUtf8(c.wrong));
        EXPECT_EQ(spokenOnFocus(practice()), QString::fromUtf8(c.wrong));
        // The same verdict again is spoken again.
        type('c');
        EXPECT_EQ(spokenOnFocus(practice()), QString::fromUtf8(c.wrong));
    }
}

TEST_F(PracticeAccessibilityTest, TheSolutionIsAnnouncedWithItsLetterAndText)
{
    startOrdered();
    clickOn("Command1");
    EXPECT_EQ(spokenOnFocus(practice()), "Solution: B, b1");
}

TEST_F(PracticeAccessibilityTest, TheButtonsCaptionedNextHaveNamesOfTheirOwn)
{
    open();
    const QStringList names = {accessibleText(button("Command2")), accessibleText(button("Command10")),
        accessibleText(button("Command8"))};
    EXPECT_EQ(names, QStringList({"Next sentence", "Next random sentence", "Next record"}));
}

TEST_F(PracticeAccessibilityTest, TheRecordNumberHintIsALinkThatShowsTheNumber)
{
    startOrdered();
    QAccessibleInterface* hint = QAccessible::queryAccessibleInterface(label("Label24"));
    EXPECT_EQ(hint->role(), QAccessible::Link);
    // simplified() trims the label's text and joins runs of white space, so spacing used for
    // layout does not count in the name.
    EXPECT_EQ(hint->text(QAccessible::Name), label("Label24")->text().simplified());
    ASSERT_NE(hint->actionInterface(), nullptr);
    // Pressed through the accessibility interface, as a screen reader would do it, with no mouse
    // or key event from the test.
    hint->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(visible("Label26"));
}

// Readers pass over a changed description on a control that keeps the focus; a notification that
// appears with the text is spoken.
TEST_F(PracticeAccessibilityTest, AnAnswerThatLeavesTheFocusWhereItIsAppearsAsANotification)
{
    startOrdered();
    // After Start the focus is already on Command2, so this answer moves it nowhere. The events
    // are processed before the notification is looked up.
    type('a');
    processEvents();
    auto* notification = child<QWidget>(practice(), "announcement");
    ASSERT_NE(notification, nullptr);
    EXPECT_EQ(accessibleRole(notification), QAccessible::Notification);
    EXPECT_EQ(accessibleText(notification), "Wrong");
    EXPECT_TRUE(notification->isVisible());
}
