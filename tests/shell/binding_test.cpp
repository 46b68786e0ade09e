#include "data/recordsource.h"
#include "shell/binding.h"
#include "support/datafile.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

using namespace zv;
using zv::testing::sampleQuestion;

namespace {

// A label beside the bound boxes that shows the sentence of the source's current row.
void showSentenceIn(RecordSource& source, QLabel* label)
{
    source.bindRow([label](const RecordSet& row) { label->setText(row.text("mondat")); });
}

} // namespace

TEST(Binding, BoundControlsFollowTheRowAndTypedTextIsSavedOnLeaving)
{
    zv::testing::TestDataFile file({sampleQuestion(1, 1, "1", "0", 10), sampleQuestion(2, 1, "1", "0", 20)});
    QWidget window;
    auto* sentence = new QLabel(&window);
    auto* optionA = new QLineEdit(&window);
    auto* solution = new QPlainTextEdit(&window);
    RecordSource source("test1", &window);
    source.setDatabaseName(file.path());
    showSentenceIn(source, sentence);
    bindTextBox(&source, optionA, "a");
    bindTextBox(&source, solution, "felelet1");
    source.open();
    EXPECT_EQ(sentence->text(), "Sentence 1 ...");
    EXPECT_EQ(optionA->text(), "a1");

    optionA->setFocus();
    optionA->selectAll();
    QTest::keyClicks(optionA, "alma");
    solution->setPlainText("körte"); // QTest types ASCII only; mark it typed as typing does
    solution->document()->setModified(true);
    source.recordset().moveNext();
    EXPECT_EQ(sentence->text(), "Sentence 2 ...");
    EXPECT_EQ(optionA->text(), "a2");

    source.recordset().movePrevious();
    EXPECT_EQ(optionA->text(), "alma");
    EXPECT_EQ(solution->toPlainText(), "körte");
    source.recordset().moveNext(); // nothing typed: nothing written
    source.refresh();
    EXPECT_EQ(source.recordset().text("a"), "alma");
}

TEST(Binding, PastEitherEndBoundControlsKeepTheRowTheyShowedAndTheStepBackLandsOnIt)
{
    zv::testing::TestDataFile file({sampleQuestion(1, 1, "1", "0", 10), sampleQuestion(2, 1, "1", "0", 20)});
    QWidget window;
    auto* sentence = new QLabel(&window);
    auto* optionA = new QLineEdit(&window);
    RecordSource source("test1", &window);
    source.setDatabaseName(file.path());
    showSentenceIn(source, sentence);
    bindTextBox(&source, optionA, "a");
    source.open();
    RecordSet& rows = source.recordset();

    rows.moveLast();
    rows.moveNext();
    ASSERT_TRUE(rows.eof());
    EXPECT_EQ(sentence->text(), "Sentence 2 ...");
    EXPECT_EQ(optionA->text(), "a2");
    rows.movePrevious();
    EXPECT_EQ(sentence->text(), "Sentence 2 ...");
    EXPECT_EQ(rows.value("sorszam").toInt(), 2);

    rows.moveFirst();
    rows.movePrevious();
    ASSERT_TRUE(rows.bof());
    EXPECT_EQ(sentence->text(), "Sentence 1 ...");
    EXPECT_EQ(optionA->text(), "a1");
    rows.moveNext();
    EXPECT_EQ(optionA->text(), "a1");
    EXPECT_EQ(rows.value("sorszam").toInt(), 1);
}
