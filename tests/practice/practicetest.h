#pragma once

#include "support/windowtest.h"

namespace zv::testing {

// The practice window over six sentences with known order keys, levels, topics
// and gaps in the numbering (3 and 6 are missing):
//
//   number  level  kulcs1/kulcs2  order key
//      1      1       1/a           500
//      2      2       1/b           100
//      4      1       2/9           900
//      5      3       1/a          1300
//      7      2       3/9            50
//      8      1       1/a          2000
//
// In order of the key: 7, 2, 1, 4, 5, 8. Level 1: 1, 4, 8. Topic 1 (1/a): 1, 5, 8.
// The special selection (kulcs2 "9") in stored order: 4, 7. Every solution is B.
class PracticeTest : public WindowTest {
protected:
    PracticeTest();

    static std::vector<QuestionRecord> sixSentences();

    // Shows the practice window, as the main window's OK does.
    Window* open();
    // Closes the window without its own way out and opens it anew.
    Window* reopen();

    Window* practice() const { return windowUnderTest(); }

    // The number of the sentence on screen, by its text.
    int sentenceShown() const;
};

} // namespace zv::testing
