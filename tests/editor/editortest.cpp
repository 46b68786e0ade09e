/*
 * Gives the editor tests a data file with five known sentences, steps that work the window through
 * clicks and keys, and readers for the outcome. The readers of stored sentences open the data file
 * themselves instead of asking the window, so they see an edit only once it has been saved. What
 * is typed but not yet saved has to be checked in the boxes.
 */
#include "editor/editortest.h"

#include "data/database.h"
#include "data/texttable.h"
#include "shell/accesskeys.h"

#include <QTest>

namespace zv::testing {

EditorTest::EditorTest()
    : WindowTest(windows::form1)
{
    useQuestions(fiveSentences());
}

std::vector<QuestionRecord> EditorTest::fiveSentences()
{
    return {sampleQuestion(1, 1, "1", "c", 100), sampleQuestion(2, 2, "2", "x", 200),
        sampleQuestion(3, 3, "a", "1", 300), sampleQuestion(4, 1, "1", "", 400),
        sampleQuestion(5, 2, "9", "0", 500)};
}

Window* EditorTest::open()
{
    return windowRegistry().show(windows::form1);
}

Window* EditorTest::openAndStart()
{
    Window* editor = open();
    clickOn("Command10");
    return editor;
}

void EditorTest::deleteConfirmed()
{
    dialogs.questionAnswers.push_back(false);
    clickOn("Command4");
}

// The same texts name the menu items, where an & marks the access key; the label shows the name
// without it.
QString EditorTest::topicNamed(int offset)
{
    return withoutAccessKeys(uiText(offset));
}

QString EditorTest::noTopic()
{
    return QString();
}

void EditorTest::typeInto(const char* boxName, const QString& text)
{
    // The first character replaces the selected text. An empty text sends no key at all, so the
    // old content stays in the box, merely selected.
    auto* target = child<QWidget>(windowUnderTest(), boxName);
    QTest::mouseClick(target, Qt::LeftButton);
    QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
    // Each character as a key with its text, so that Hungarian letters type as the others do.
    for (const QChar character : text)
        QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(character), Qt::NoModifier);
}

std::vector<StoredSentence> EditorTest::stored() const
{
    RecordSet rows = Database::open(file->path()).openSnapshot("test1");
    std::vector<StoredSentence> sentences;
    for (; !rows.eof(); rows.moveNext())
        sentences.push_back({rows.value("sorszam").toInt(), rows.text("mondat"), rows.text("kulcs1"),
            rows.text("kulcs2"), rows.value("sorrend2").toInt()});
    return sentences;
}

std::vector<int> EditorTest::storedNumbers() const
{
    std::vector<int> numbers;
    for (const StoredSentence& sentence : stored())
        numbers.push_back(sentence.number);
    return numbers;
}

QStringList EditorTest::takeMessages()
{
    // The texts are taken before the list is cleared, so that each call returns only what came
    // after the one before.
    const QStringList texts = messageTexts();
    dialogs.messages.clear();
    return texts;
}

} // namespace zv::testing
