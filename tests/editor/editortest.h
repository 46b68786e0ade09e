#pragma once

#include "support/windowtest.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace zv::testing {

// A sentence as the data file holds it after the editor's work.
struct StoredSentence {
    int number;
    QString mondat;
    QString kulcs1;
    QString kulcs2;
    int orderKey;
};

// The database editor over five sentences, in the table's own order:
//
//   number  kulcs1/kulcs2  order key
//      1       1/c          100
//      2       2/x          200
//      3       a/1          300
//      4       1/(empty)    400
//      5       9/0          500
class EditorTest : public WindowTest {
protected:
    EditorTest();

    static std::vector<QuestionRecord> fiveSentences();

    // Shows the editor, as a maintainer's Tasks menu does; then Start.
    Window* open();
    Window* openAndStart();

    QLineEdit* box(const char* name) const { return child<QLineEdit>(windowUnderTest(), name); }
    QPlainTextEdit* sentenceBox() const { return child<QPlainTextEdit>(windowUnderTest(), "Text3"); }
    // The number in the number box, as the maintainer reads it.
    QString numberShown() const { return box("Text1")->text(); }
    // The topic label, and what it shows for the name at a text offset, or for no name.
    QString topicShown() const { return label("Label10")->text(); }
    static QString topicNamed(int offset);
    static QString noTopic();

    // Clicks Delete and answers its question with Yes.
    void deleteConfirmed();
    // Types into a box the way a maintainer does: clicks into it, selects its text, types over it.
    void typeInto(const char* boxName, const QString& text);

    // The data file's sentences in the table's own order.
    std::vector<StoredSentence> stored() const;
    std::vector<int> storedNumbers() const;
    // The message texts so far, then forgets them.
    QStringList takeMessages();
};

} // namespace zv::testing
