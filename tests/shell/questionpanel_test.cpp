#include "data/recordsource.h"
#include "shell/questionpanel.h"
#include "support/datafile.h"

#include <gtest/gtest.h>

#include <QLabel>

using namespace zv;
using zv::testing::sampleQuestion;

TEST(QuestionPanel, ASentenceShowsStoredMarkupAsPlainCharacters)
{
    QuestionRecord markup = sampleQuestion(1, 1, "1", "0", 10);
    markup.mondat = "<b>Bold</b> &lt; ...";
    zv::testing::TestDataFile file({markup});
    QWidget window;
    auto* panel = new QuestionPanel(&window, QuestionPanel::Options::OneToFour);
    RecordSource source("test1", &window);
    source.setDatabaseName(file.path());
    source.bindRow([panel](const RecordSet& row) {
        panel->showItem(ShownItem::ofQuestion(row), QuestionPanel::Texts::AsStored);
    });
    source.open();
    auto* sentence = window.findChild<QLabel*>("Label13");

    EXPECT_EQ(sentence->textFormat(), Qt::PlainText);
    EXPECT_EQ(sentence->text(), "<b>Bold</b> &lt; ...");
}
