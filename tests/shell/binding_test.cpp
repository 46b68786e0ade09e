/*
 * Checks that labels bound to fields of a record source follow its current row. Each test writes a
 * data file, points the source at it, binds the labels and then opens the source, which fills
 * them. After that a move in the record set is enough to change their texts.
 */
#include "data/recordsource.h"
#include "shell/binding.h"
#include "support/datafile.h"

#include <gtest/gtest.h>

#include <QLabel>

using namespace zv;
using zv::testing::sampleQuestion;

TEST(Binding, BoundLabelsFollowTheRow)
{
    zv::testing::TestDataFile file({sampleQuestion(1, 1, "1", "0", 10), sampleQuestion(2, 1, "1", "0", 20)});
    QWidget window;
    auto* sentence = new QLabel(&window);
    auto* optionA = new QLabel(&window);
    RecordSource source("test1", &window);
    source.setDatabaseName(file.path());
    bindLabel(&source, sentence, "mondat");
    bindLabel(&source, optionA, "a");
    source.open();
    EXPECT_EQ(sentence->text(), "Sentence 1 ...");
    EXPECT_EQ(optionA->text(), "a1");

    source.recordset().moveNext();
    EXPECT_EQ(sentence->text(), "Sentence 2 ...");
    EXPECT_EQ(optionA->text(), "a2");
}

TEST(Binding, PastEitherEndBoundControlsKeepTheRowTheyShowedAndTheStepBackLandsOnIt)
{
    zv::testing::TestDataFile file({sampleQuestion(1, 1, "1", "0", 10), sampleQuestion(2, 1, "1", "0", 20)});
    QWidget window;
    auto* sentence = new QLabel(&window);
    auto* optionA = new QLabel(&window);
    RecordSource source("test1", &window);
    source.setDatabaseName(file.path());
    bindLabel(&source, sentence, "mondat");
    bindLabel(&source, optionA, "a");
    source.open();
    RecordSet& rows = source.recordset();

    rows.moveLast();
    // This step leaves the last row for the end position, where there is no row to show, so the
    // labels keep sentence 2. The step back returns to the last row and not to the one before it.
    rows.moveNext();
    ASSERT_TRUE(rows.eof());
    EXPECT_EQ(sentence->text(), "Sentence 2 ...");
    EXPECT_EQ(optionA->text(), "a2");
    rows.movePrevious();
    EXPECT_EQ(sentence->text(), "Sentence 2 ...");
    EXPECT_EQ(rows.value("sorszam").toInt(), 2);

    rows.moveFirst();
    // The same at the front: before the first row the labels keep sentence 1, and moveNext() lands
    // on it again.
    rows.movePrevious();
    ASSERT_TRUE(rows.bof());
    EXPECT_EQ(sentence->text(), "Sentence 1 ...");
    EXPECT_EQ(optionA->text(), "a1");
    rows.moveNext();
    EXPECT_EQ(optionA->text(), "a1");
    EXPECT_EQ(rows.value("sorszam").toInt(), 1);
}

TEST(Binding, ALabelShowsStoredMarkupAsPlainCharacters)
{
    QuestionRecord markup = sampleQuestion(1, 1, "1", "0", 10);
    // QLabel's default AutoText would render this as bold text, so the binding has to set the
    // plain format.
    markup.mondat = "<b>Bold</b> &lt; ...";
    zv::testing::TestDataFile file({markup});
    QWidget window;
    auto* sentence = new QLabel(&window);
    RecordSource source("test1", &window);
    source.setDatabaseName(file.path());
    bindLabel(&source, sentence, "mondat");
    source.open();

    EXPECT_EQ(sentence->textFormat(), Qt::PlainText);
    EXPECT_EQ(sentence->text(), "<b>Bold</b> &lt; ...");
}
