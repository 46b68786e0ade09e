#include "practice/practicetest.h"

#include <QRegularExpression>
#include <QTest>

namespace zv::testing {

PracticeTest::PracticeTest()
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
    processEvents();
    return open();
}

bool PracticeTest::visible(const char* name) const
{
    auto* control = child<QWidget>(practice(), name);
    return control && control->isVisible();
}

void PracticeTest::type(char character)
{
    QWidget* target = practice()->focusWidget() ? practice()->focusWidget() : practice();
    const bool capital = character >= 'A' && character <= 'Z';
    QTest::keyClick(target, character, capital ? Qt::ShiftModifier : Qt::NoModifier);
}

int PracticeTest::sentenceShown() const
{
    const QRegularExpressionMatch match
        = QRegularExpression("^ Sentence (\\d+) \\.\\.\\.$").match(label("Label13")->text());
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

QString PracticeTest::focusName() const
{
    return practice()->focusWidget() ? practice()->focusWidget()->objectName() : QString();
}

QStringList PracticeTest::messageTexts() const
{
    QStringList texts;
    for (const RecordingDialogs::Message& message : dialogs.messages)
        texts << message.text;
    return texts;
}

} // namespace zv::testing
