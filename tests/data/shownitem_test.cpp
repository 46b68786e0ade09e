#include "data/shownitem.h"

#include <gtest/gtest.h>

namespace zv {
namespace {

struct SolvedCase {
    const char* sentence;
    const char* solutionLetter;
    const char* solutionText;
    const char* solved;
};

void PrintTo(const SolvedCase& c, std::ostream* out)
{
    *out << c.solved;
}

class SolvedSentence : public ::testing::TestWithParam<SolvedCase> { };

// What the voice is given: plain text, the gap filled, no marker, no stray blanks.
TEST_P(SolvedSentence, FillsTheGapWithTheOptionTheSolutionLetterNames)
{
    ShownItem item;
    item.sentence = QString::fromUtf8(GetParam().sentence);
    item.options = {"veszek", "veszel", "vesz", "vesznek"};
    item.solutionLetter = GetParam().solutionLetter;
    item.solutionText = QString::fromUtf8(GetParam().solutionText);
    EXPECT_EQ(item.solvedSentence(), QString::fromUtf8(GetParam().solved));
}

INSTANTIATE_TEST_SUITE_P(ShownItem, SolvedSentence,
    ::testing::Values(
        SolvedCase {"Én minden reggel ... egy kiflit.", "A", "veszek", "Én minden reggel veszek egy kiflit."},
        SolvedCase {" Te ... egy kiflit?  ", "B", "veszel", "Te veszel egy kiflit?"},
        SolvedCase {"...\tegy kiflit.", "C", "", "vesz egy kiflit."},
        // A letter that names no option: the solution text fills the gap.
        SolvedCase {"Ők ... kiflit.", "b", "vesznek", "Ők vesznek kiflit."},
        SolvedCase {"Ők ... kiflit.", "", "vesznek", "Ők vesznek kiflit."},
        SolvedCase {"Nincs hézag.", "D", "", "Nincs hézag."}));

} // namespace
} // namespace zv
