#pragma once

#include "support/windowtest.h"
#include "testmode/testwindow.h"

namespace zv::testing {

// The test window over sentences 1 to 25, stored in that order with the order
// keys 100, 200, ... 2500 (so "&51", above 430, finds sentence 5); every
// solution is B. hiba1 holds its placeholder row.
class TestModeTest : public WindowTest {
protected:
    TestModeTest();

    // Sentences 1 to `count` with order keys 100 × number.
    static std::vector<QuestionRecord> numberedSentences(int count);

    // Shows the test window, as the main window's OK does.
    Window* open();
    Window* test() const { return windowUnderTest(); }
    const TestRun& run() const;

    // The number of the sentence on screen, by its text (a drawn one has a leading blank).
    int sentenceShown() const;
    // Types the answer (' ' leaves the item unanswered), then clicks the Next that is shown.
    void answerAndNext(char key);
    // Fraction and percentage of the score panel: "17/20 85%".
    QString score() const;
    // The rows of hiba1 in the data file, each "hiba|mondat|a|b|c|d|felelet1|felelet2".
    QStringList failedRows() const;
};

} // namespace zv::testing
