/*
 * Checks how a choice of level, topic, starting point or special selection decides which sentences
 * are practised, in which order, and which controls are shown. Each test makes its choices through
 * the menus or labels, usually presses Start, and then reads the sentence, the ticks and the
 * position. A choice before Start prepares ordered practice, while Start without a choice leads to
 * random practice. The expected numbers follow from the six sentences of the fixture, whose order
 * keys differ from their stored order.
 */
#include "practice/practicetest.h"

#include "data/runvalues.h"

#include <QMenu>
#include <QTest>

using namespace zv;
using namespace zv::testing;

class PracticeSelectionTest : public PracticeTest {
protected:
    // Reads the texts even while the labels are hidden, so visibility is checked separately.
    QString position() const { return label("Label30")->text() + "/" + label("Label31")->text(); }
    bool startingPointsEnabled() const
    {
        // A submenu is greyed through its menu action, so that is what is asked here.
        return child<QMenu>(practice(), "mnustart")->menuAction()->isEnabled();
    }
    // True only when all four buttons show; one hidden button is enough for false.
    bool rowVisible() const
    {
        return visible("Command5") && visible("Command7") && visible("Command8") && visible("Command9");
    }
};

TEST_F(PracticeSelectionTest, ALevelSelectsItsSentencesInOrderBeforeStart)
{
    open();
    // The item index is one below the level: item 1 is level 2, which holds sentences 7 (key 50)
    // and 2 (key 100), in that order.
    choose("mnuNivelItem(1)");

    EXPECT_EQ(tickedItems("mnuLevel"), QStringList({"mnuNivelItem(1)"}));
    EXPECT_TRUE(visible("Label27"));
    EXPECT_TRUE(visible("Label28"));
    EXPECT_EQ(label("Label27")->text(), "2");
    EXPECT_FALSE(visible("Label21"));
    EXPECT_FALSE(visible("Label29"));
    EXPECT_TRUE(visible("Command2"));
    // After a level choice the row waits for Start, unlike after a topic choice, which shows it at
    // once.
    EXPECT_FALSE(rowVisible());
    EXPECT_TRUE(visible("Label30") && visible("Label31") && visible("Label32"));
    EXPECT_EQ(position(), "1/2");
    EXPECT_FALSE(visible("Label13")) << "the sentence waits for Start";

    clickOn("Command3");
    EXPECT_EQ(sentenceShown(), 7);
    EXPECT_TRUE(rowVisible());
    clickOn("Command2");
    EXPECT_EQ(sentenceShown(), 2);
}

TEST_F(PracticeSelectionTest, EveryLevelFilter)
{
    struct Case {
        const char* item;
        QString shown;
        QList<int> sentences;
    };
    const Case cases[] = {
        {"mnuNivelItem(0)", "1", {1, 4, 8}},
        {"mnuNivelItem(1)", "2", {7, 2}},
        {"mnuNivelItem(2)", "3", {5}},
        {"mnuNivelItem(3)", "1-3", {7, 2, 1, 4, 5, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        // A new window for each case keeps the ticks and the place of the previous case out of
        // this one.
        reopen();
        choose(c.item);
        clickOn("Command3");
        EXPECT_EQ(tickedItems("mnuLevel"), QStringList({c.item}));
        EXPECT_EQ(label("Label31")->text(), QString::number(c.sentences.size()));
        QList<int> seen;
        // Each round notes the sentence and then steps forward, so the final click goes past the
        // end; its message is not checked here.
        for (qsizetype i = 0; i < c.sentences.size(); ++i) {
            seen << sentenceShown();
            clickOn("Command8");
        }
        EXPECT_EQ(seen, c.sentences);
    }
}

TEST_F(PracticeSelectionTest, ATopicSelectsAllLevelsAndShowsItsName)
{
    open();
    choose("mnuNivelItem(1)");
    // Topic 0 takes every sentence with kulcs1 "1", whatever its kulcs2: 1, 2, 5 and 8, hence 1/4.
    // The earlier choice of level 2 no longer filters, or only sentence 2 would remain, yet its
    // tick stays.
    choose("mnuTopicItem(0)");

    EXPECT_EQ(tickedItems("mnuTopic"), QStringList({"mnuTopicItem(0)"}));
    EXPECT_FALSE(visible("Label27"));
    EXPECT_FALSE(visible("Label28"));
    EXPECT_TRUE(visible("Label21"));
    EXPECT_TRUE(visible("Label29"));
    EXPECT_EQ(label("Label21")->text(), "Verbs");
    EXPECT_TRUE(rowVisible());
    EXPECT_TRUE(visible("Label23"));
    EXPECT_EQ(position(), "1/4");
    EXPECT_EQ(tickedItems("mnuLevel"), QStringList({"mnuNivelItem(1)"})) << "a topic leaves the level ticks";

    choose("mnuTopicItem(1)");
    clickOn("Command3");
    EXPECT_EQ(tickedItems("mnuTopic"), QStringList({"mnuTopicItem(1)"}));
    EXPECT_EQ(label("Label21")->text(), "Verbs_Tenses");
    EXPECT_EQ(position(), "1/3");
    EXPECT_EQ(sentenceShown(), 1);
}

TEST_F(PracticeSelectionTest, ATopicWithoutSentencesSaysSoAndKeepsTheOldName)
{
    open();
    choose("mnuTopicItem(1)");
    // No sentence belongs to topic 19. The tick moves to it although the name on screen remains
    // that of the previous topic.
    choose("mnuTopicItem(19)");

    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages[0].text, "No match. Choose other topic.");
    EXPECT_EQ(dialogs.messages[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(dialogs.messages[0].title, "Practice");
    EXPECT_EQ(tickedItems("mnuTopic"), QStringList({"mnuTopicItem(19)"}));
    EXPECT_EQ(label("Label21")->text(), "Verbs_Tenses");

    // The empty selection stays: Start shows the old texts and Next only reports the end.
    clickOn("Command3");
    EXPECT_EQ(sentenceShown(), 1);
    clickOn("Command2");
    EXPECT_EQ(dialogs.messages.size(), 2);
    EXPECT_EQ(label("Label22")->text(), "1");
    // On an empty selection the row does nothing and stays silent, so the count remains at the two
    // messages from the choice and from Next.
    for (const char* move : {"Command5", "Command7", "Command8", "Command9"})
        clickOn(move);
    EXPECT_EQ(dialogs.messages.size(), 2);
}

TEST_F(PracticeSelectionTest, ALevelOrSpecialSelectionWithoutSentencesSaysSo)
{
    std::vector<QuestionRecord> sentences = sixSentences();
    // The index relies on the stored order 1, 2, 4, 5, 7, 8; position 3 is sentence 5.
    sentences.erase(sentences.begin() + 3); // sentence 5, the only one of level 3
    // Overwrites the "9" of sentences 4 and 7, so the special selection finds nothing either.
    for (QuestionRecord& sentence : sentences)
        sentence.kulcs2 = "x";
    useQuestions(sentences);
    open();
    choose("mnuNivelItem(0)");
    clickOn("Command3");
    choose("mnuNivelItem(2)");
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages[0].text, "No match. Choose other topic.");
    EXPECT_EQ(tickedItems("mnuLevel"), QStringList({"mnuNivelItem(2)"}));
    EXPECT_EQ(label("Label27")->text(), "1") << "the old level stays";

    // A click on this label makes the special selection. As it finds nothing, sentence 1 stays on
    // screen.
    QTest::mouseClick(label("Label28"), Qt::LeftButton);
    ASSERT_EQ(dialogs.messages.size(), 2);
    EXPECT_EQ(dialogs.messages[1].text, "No match. Choose other topic.");
    EXPECT_EQ(sentenceShown(), 1);
}

TEST_F(PracticeSelectionTest, ALevelWhoseFirstSentenceLacksItsSolutionSaysSo)
{
    std::vector<QuestionRecord> sentences = sixSentences();
    // Every solution is B, so clearing felelet2 leaves this sentence without the text of its right
    // answer. The choice alone brings the message, before Start.
    sentences[0].felelet2.clear(); // sentence 1, the first of level 1 in order
    useQuestions(sentences);
    langBase = hungarianBase;
    open();
    choose("mnuNivelItem(0)");
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages[0].text,
        QString::fromUtf16(u"Ez a mondat nem jeleníthető meg, mert üres a(z) felelet2 mezője."));
    EXPECT_EQ(dialogs.messages[0].icon, MessageIcon::Exclamation);
}

TEST_F(PracticeSelectionTest, StartingPointsJumpFromTheCurrentSentence)
{
    struct Case {
        const char* before; // a topic chosen first, or null
        const char* point;
        int shown;
    };
    // Without a topic the place is sentence 7 (key 50), with topic 1 it is sentence 1 (key 500).
    // The search starts behind that sentence and takes the first key above the threshold; within
    // topic 1, beg(0) therefore gives 5 (key 1300) and not 1 again.
    const Case cases[] = {
        {nullptr, "beg(0)", 2}, // the search begins after the first sentence
        {nullptr, "beg(1)", 1}, // above 430: 500
        {nullptr, "beg(3)", 5}, // above 1290: 1300
        {nullptr, "beg(6)", 7}, // nothing above 2580: the first stays
        {"mnuTopicItem(1)", "beg(3)", 5},
        {"mnuTopicItem(1)", "beg(0)", 5}, // a threshold below the current key: the next one
    };
    for (const Case& c : cases) {
        // The null check matters because a std::string must not be built from a null pointer.
        SCOPED_TRACE(std::string(c.before ? c.before : "") + " " + c.point);
        reopen();
        if (c.before)
            choose(c.before);
        choose(c.point);
        // The tick remains on the first entry whichever starting point was chosen.
        EXPECT_EQ(tickedItems("mnustart"), QStringList({"beg(0)"}));
        EXPECT_TRUE(rowVisible());
        EXPECT_FALSE(visible("Label30") || visible("Label31") || visible("Label32"));
        clickOn("Command3");
        EXPECT_TRUE(visible("Command2")) << "a starting point means ordered practice";
        EXPECT_EQ(sentenceShown(), c.shown);
        // Holds for beg(6) too: a jump that finds nothing is not reported.
        EXPECT_TRUE(dialogs.messages.isEmpty());
    }
}

TEST_F(PracticeSelectionTest, TheSpecialSelectionTakesKulcs2NineInStoredOrder)
{
    open();
    choose("mnuNivelItem(1)");
    clickOn("Command3");
    clickOn("Command2");
    ASSERT_EQ(position(), "2/2");

    // By key, sentence 7 (50) would come before 4 (900); getting 4 first shows that the stored
    // order is used. Label27 changes to 1, the level of sentence 4, while the menu tick stays on
    // level 2.
    QTest::mouseClick(label("Label28"), Qt::LeftButton);
    EXPECT_EQ(sentenceShown(), 4);
    EXPECT_EQ(label("Label27")->text(), "1");
    EXPECT_EQ(position(), "1/2") << "the position display counts the new selection";
    EXPECT_EQ(tickedItems("mnuLevel"), QStringList({"mnuNivelItem(1)"}));
    clickOn("Command2");
    EXPECT_EQ(sentenceShown(), 7);
}

// "Level:" is a Tab stop; Enter on it makes the special selection as a click does. Level 1 has
// three sentences, the special selection two: the position display names the latter.
TEST_F(PracticeSelectionTest, TheSpecialSelectionByKeyboardIsCountedAsASelectionOfItsOwn)
{
    open();
    choose("mnuNivelItem(0)");
    clickOn("Command3");
    clickOn("Command2");
    ASSERT_EQ(position(), "2/3");

    // Starts from Close so that a single Tab has to arrive at the label.
    button("Command6")->setFocus(Qt::TabFocusReason);
    pressKey(practice(), Qt::Key_Tab);
    ASSERT_EQ(focusName(), "Label28");
    pressKey(practice(), Qt::Key_Return);
    EXPECT_EQ(sentenceShown(), 4);
    EXPECT_EQ(position(), "1/2");
    EXPECT_EQ(label("Label22")->text(), "2") << "the item number goes on";
    clickOn("Command2");
    EXPECT_EQ(sentenceShown(), 7);
    EXPECT_EQ(position(), "2/2");
    // The third Next runs past the two sentences: it reports the end and begins again at 4, as it
    // does for a level.
    clickOn("Command2");
    EXPECT_EQ(dialogs.messages.size(), 1) << "the end of the special selection";
    EXPECT_EQ(sentenceShown(), 4);
    EXPECT_EQ(position(), "1/2");
}

TEST_F(PracticeSelectionTest, StartInOrderedModeMakesNextTheDefault)
{
    open();
    choose("mnuTopicItem(1)");
    clickOn("Command3");

    EXPECT_FALSE(visible("Command3"));
    EXPECT_TRUE(visible("Command2"));
    EXPECT_FALSE(visible("Command10"));
    EXPECT_TRUE(rowVisible());
    EXPECT_TRUE(visible("Label23"));
    EXPECT_TRUE(startingPointsEnabled());
    EXPECT_EQ(focusName(), "Command2");
    EXPECT_TRUE(button("Command2")->isDefault());
    EXPECT_EQ(label("Label22")->text(), "1");

    // Enter where no button has the focus still means Next.
    child<QWidget>(practice(), "Option3D4")->setFocus();
    // The option has the focus, so the key can reach Next only through the default button;
    // sentence 5 and item 2 show that it did.
    pressKey(practice(), Qt::Key_Return);
    EXPECT_EQ(sentenceShown(), 5);
    EXPECT_EQ(label("Label22")->text(), "2");
}

TEST_F(PracticeSelectionTest, StartWithNothingChosenPractisesAtRandom)
{
    open();
    clickOn("Command3");

    EXPECT_TRUE(visible("Command10"));
    EXPECT_FALSE(visible("Command2"));
    EXPECT_FALSE(rowVisible());
    EXPECT_FALSE(visible("Label23"));
    EXPECT_FALSE(visible("Label30"));
    EXPECT_FALSE(startingPointsEnabled());
    // With no choice made, the whole table is the selection, and its lowest key (50) belongs to
    // sentence 7.
    EXPECT_EQ(sentenceShown(), 7);
    // Unlike Next in ordered practice, the random button is not made the default.
    EXPECT_FALSE(button("Command10")->isDefault());
}

TEST_F(PracticeSelectionTest, AChoiceAfterARandomStartSwitchesToOrderedPracticeForGood)
{
    open();
    clickOn("Command3");
    choose("mnuTopicItem(1)");
    EXPECT_TRUE(visible("Command2"));
    EXPECT_FALSE(visible("Command10"));
    EXPECT_TRUE(rowVisible());
    EXPECT_TRUE(visible("Label23"));
    // The starting points were greyed by the random start, and the later topic choice does not
    // bring them back.
    EXPECT_FALSE(startingPointsEnabled());

    reopen();
    clickOn("Command3");
    // After a random start a level choice brings Next but, unlike a topic choice, neither the row
    // nor Label23.
    choose("mnuNivelItem(0)");
    EXPECT_TRUE(visible("Command2"));
    EXPECT_FALSE(visible("Command10"));
    EXPECT_FALSE(rowVisible());
    EXPECT_FALSE(visible("Label23"));
    clickOn("Command1");
    EXPECT_EQ(focusName(), "Command2");
    clickOn("Command2");
    // The level choice had already put sentence 1 on screen, so the first Next goes to 4.
    EXPECT_EQ(sentenceShown(), 4);
}
