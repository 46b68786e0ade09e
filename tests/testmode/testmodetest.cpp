/*
 * Drives the test window through its own menus, keys and buttons, and reads the results back from
 * its labels, its run and the data file.
 */
#include "testmode/testmodetest.h"

#include "data/database.h"

#include <QRegularExpression>

namespace zv::testing {

// The sentences are stored before a window opens; a test that needs others calls useQuestions
// again before open().
TestModeTest::TestModeTest()
    : WindowTest(windows::sptest)
{
    useQuestions(numberedSentences(25));
}

std::vector<QuestionRecord> TestModeTest::numberedSentences(int count)
{
    std::vector<QuestionRecord> sentences;
    for (int n = 1; n <= count; ++n)
        sentences.push_back(sampleQuestion(n, 1, "1", "a", 100 * n));
    return sentences;
}

Window* TestModeTest::open()
{
    return windowRegistry().show(windows::sptest);
}

const TestRun& TestModeTest::run() const
{
    // The cast is unchecked, so open() must have shown the window first.
    return static_cast<const TestWindow*>(test())->run();
}

int TestModeTest::sentenceShown() const
{
    const QRegularExpressionMatch match
        = QRegularExpression("^ ?Sentence (\\d+) \\.\\.\\.$").match(label("Label13")->text());
    // Any other text gives 0, which is none of the numbers 1 to 25.
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

void TestModeTest::answerAndNext(char key)
{
    if (key != ' ')
        type(key);
    // A timed run shows neither button; its tests fire Timer1 instead.
    clickOn(visible("Command2") ? "Command2" : "Command4");
}

QString TestModeTest::score() const
{
    return label("Label18")->text() + " " + label("Label21")->text();
}

QStringList TestModeTest::failedRows() const
{
    // Reads the file afresh on each call, so only rows really stored count.
    RecordSet rows = Database::open(file->path()).openSnapshot("hiba1");
    QStringList result;
    for (; !rows.eof(); rows.moveNext()) {
        QStringList fields;
        for (const char* field : {"hiba", "mondat", "a", "b", "c", "d", "felelet1", "felelet2"})
            fields << rows.text(field);
        result << fields.join('|');
    }
    return result;
}

} // namespace zv::testing
