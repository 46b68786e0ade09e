/*
 * Gives each practice test a data file with the same six sentences and opens, reopens and reads
 * the window over it.
 */
#include "practice/practicetest.h"

#include <QRegularExpression>

namespace zv::testing {

PracticeTest::PracticeTest()
    : WindowTest(windows::spgyak)
{
    useQuestions(sixSentences());
}

std::vector<QuestionRecord> PracticeTest::sixSentences()
{
    return {sampleQuestion(1, 1, "1", "a", 500), sampleQuestion(2, 2, "1", "b", 100),
        sampleQuestion(4, 1, "2", "9", 900), sampleQuestion(5, 3, "1", "a", 1300),
        sampleQuestion(7, 2, "3", "9", 50), sampleQuestion(8, 1, "1", "a", 2000)};
}

Window* PracticeTest::open()
{
    return windowRegistry().show(windows::spgyak);
}

Window* PracticeTest::reopen()
{
    windowRegistry().destroyAll();
    // Handles the events left by the destruction before a new window opens.
    processEvents();
    return open();
}

int PracticeTest::sentenceShown() const
{
    const QRegularExpressionMatch match
        = QRegularExpression("^ Sentence (\\d+) \\.\\.\\.$").match(label("Label13")->text());
    // Yields 0 for any other text, so 0 means that no sample sentence is on show.
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

} // namespace zv::testing
