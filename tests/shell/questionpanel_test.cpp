/*
 * Puts a question panel on a bare window and finds its controls by object name. One test sends a
 * stored row through a RecordSource into the panel and reads the sentence label; the other
 * compares two pictures of a focused option button.
 */
#include "data/recordsource.h"
#include "shell/appearance.h"
#include "shell/questionpanel.h"
#include "support/datafile.h"

#include <gtest/gtest.h>

#include <QFrame>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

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
    // Bound before open(), which delivers the row that fills the label.
    source.bindRow([panel](const RecordSet& row) {
        panel->showItem(ShownItem::ofQuestion(row), QuestionPanel::Texts::AsStored);
    });
    source.open();
    auto* sentence = window.findChild<QLabel*>("Label13");

    EXPECT_EQ(sentence->textFormat(), Qt::PlainText);
    EXPECT_EQ(sentence->text(), "<b>Bold</b> &lt; ...");
}

// The style's own outline around a focused option button is a faint blue on the panel's grey; the
// frame must stand out from the panel as a focus indicator has to (a contrast of 3 at least).
TEST(QuestionPanel, AFocusedOptionButtonShowsAFrameThatStandsOutFromThePanel)
{
    QWidget window;
    auto* panel = new QuestionPanel(&window, QuestionPanel::Options::OneToFour);
    panel->setAnswerPanelVisible(true);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    panel->showFocusOnAnswer();
    QRadioButton* a = window.findChild<QRadioButton*>("Option3D1");
    ASSERT_TRUE(a->hasFocus()) << "before a choice the keyboard is on A";

    const QImage framed = a->grab().toImage();
    // Takes away only the sign of keyboard focus. The button keeps the focus itself, so the pixels
    // that differ between the two pictures belong to the frame.
    window.setAttribute(Qt::WA_KeyboardFocusChange, false);
    const QImage plain = a->grab().toImage();
    const QColor face = window.findChild<QFrame*>("Frame3D1")->palette().color(QPalette::Window);
    // Counts a pixel only if it changed and also reaches a contrast of 3 with the panel colour; a
    // faint outline changes pixels but adds nothing here.
    int standingOut = 0;
    for (int y = 0; y < framed.height(); ++y)
        for (int x = 0; x < framed.width(); ++x)
            if (framed.pixel(x, y) != plain.pixel(x, y) && contrastRatio(framed.pixelColor(x, y), face) >= 3)
                ++standingOut;
    EXPECT_GE(standingOut, 20) << "no frame that stands out from the panel";
}
