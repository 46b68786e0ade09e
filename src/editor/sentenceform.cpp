/*
 * Shows a question record in nine boxes and turns what was typed back into a record. One table
 * pairs each box with its field name and, for the two whole-number fields, a rule; filling,
 * comparing, reading and looking up a box go through that table. No record is kept here: the
 * caller passes one in, and read() lays the typed values over it, so fields without a box come
 * through unchanged.
 */
#include "editor/sentenceform.h"

#include "shell/designlabels.h"
#include "shell/geometry.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>

#include <algorithm>

namespace zv {

namespace {

const QColor darkTeal(0, 64, 64);

// A box that is not a QLineEdit is cast to QPlainTextEdit unchecked, so the table may hold only
// these two kinds.
QString textOf(const QWidget* box)
{
    if (const auto* line = qobject_cast<const QLineEdit*>(box))
        return line->text();
    return typedText(static_cast<const QPlainTextEdit*>(box));
}

void setTextOf(QWidget* box, const QString& text)
{
    if (auto* line = qobject_cast<QLineEdit*>(box))
        line->setText(text);
    else
        static_cast<QPlainTextEdit*>(box)->setPlainText(text);
}

// A whole number as a maintainer types it: digits alone, which the store takes without a doubt.
std::optional<int> typedWholeNumber(const QString& text)
{
    // Nine digits keep the value at 999999999 or below, within a 32-bit int, so toInt() cannot
    // overflow. "007" gives 7, while "-3" and "1.5" give no number.
    static const QRegularExpression digits(QStringLiteral("^\\d{1,9}$"));
    if (!digits.match(text).hasMatch())
        return std::nullopt;
    return text.toInt();
}

} // namespace

// Members are initialised in the order the class declares them, so the boxes must be declared
// before m_fieldBoxes, which copies their pointers.
SentenceForm::SentenceForm(QWidget* client)
    : m_numberBox(valueBox(client, "Text1", twipsRect(120, 960, 735, 420), darkTeal, 12, Qt::AlignRight))
    , m_levelBox(valueBox(client, "Text2", twipsRect(1560, 240, 615, 480), darkTeal, 13.5, Qt::AlignCenter))
    , m_sentenceBox(textBox<QPlainTextEdit>(client, "Text3", twipsRect(1080, 960, 8415, 735)))
    , m_optionBoxes {textBox(client, "Text4", twipsRect(600, 1920, 4095, 420)),
          textBox(client, "Text5", twipsRect(600, 2400, 4095, 420)),
          textBox(client, "Text6", twipsRect(5280, 1920, 4215, 420)),
          textBox(client, "Text7", twipsRect(5280, 2400, 4215, 420))}
    , m_solutionTextBox(textBox(client, "Text8", twipsRect(3600, 3000, 4455, 420)))
    , m_solutionLetterBox(
          valueBox(client, "Text10", twipsRect(3000, 3000, 495, 420), darkTeal, 12, Qt::AlignCenter))
    , m_fieldBoxes {{{m_numberBox, "sorszam", FieldRule::SentenceNumber},
          {m_levelBox, "szint", FieldRule::Level}, {m_sentenceBox, "mondat", {}}, {m_optionBoxes[0], "a", {}},
          {m_optionBoxes[1], "b", {}}, {m_optionBoxes[2], "c", {}}, {m_optionBoxes[3], "d", {}},
          {m_solutionTextBox, "felelet1", {}}, {m_solutionLetterBox, "felelet2", {}}}}
{
    m_sentenceBox->setTabChangesFocus(true);
}

void SentenceForm::show(const QuestionRecord& sentence)
{
    const QuestionValues values = fieldValues(sentence);
    for (const FieldBox& fieldBox : m_fieldBoxes)
        setTextOf(fieldBox.box, values[questionFieldIndex(fieldBox.field)].toString());
}

bool SentenceForm::differsFrom(const QuestionRecord& sentence) const
{
    const QuestionValues values = fieldValues(sentence);
    return std::any_of(m_fieldBoxes.begin(), m_fieldBoxes.end(), [&values](const FieldBox& fieldBox) {
        // Texts are compared, not values: "012" over a stored 12 counts as a difference, though
        // read() makes it 12 again.
        return textOf(fieldBox.box) != values[questionFieldIndex(fieldBox.field)].toString();
    });
}

std::variant<QuestionRecord, FieldFault> SentenceForm::read(const QuestionRecord& sentence) const
{
    QuestionValues values = fieldValues(sentence);
    for (const FieldBox& fieldBox : m_fieldBoxes) {
        QVariant& value = values[questionFieldIndex(fieldBox.field)];
        const QString text = textOf(fieldBox.box);
        // A box left as it was keeps the field as stored, whatever its rules say of it.
        if (text == value.toString())
            continue;
        // With 12 stored in a field that has a rule, "12" was skipped above, an emptied box clears
        // the value, "15" gives 15, and "1a" ends the reading with a fault that names the field.
        // Only the first such box in table order is reported.
        if (text.isEmpty())
            value = QVariant();
        else if (!fieldBox.wholeNumberRule)
            value = text;
        else if (const std::optional<int> number = typedWholeNumber(text))
            value = *number;
        else
            return FieldFault {fieldBox.field, *fieldBox.wholeNumberRule};
    }
    return questionRecord(values);
}

void SentenceForm::setEditable(bool editable)
{
    for (QLineEdit* box : {m_numberBox, m_levelBox, m_optionBoxes[0], m_optionBoxes[1], m_optionBoxes[2],
             m_optionBoxes[3], m_solutionTextBox, m_solutionLetterBox})
        box->setReadOnly(!editable);
    m_sentenceBox->setReadOnly(!editable);
}

QWidget* SentenceForm::boxOf(const char* field) const
{
    const auto found = std::find_if(m_fieldBoxes.begin(), m_fieldBoxes.end(),
        [field](const FieldBox& fieldBox) { return qstrcmp(fieldBox.field, field) == 0; });
    return found == m_fieldBoxes.end() ? nullptr : found->box;
}

QWidget* SentenceForm::levelBox() const
{
    return m_levelBox;
}

std::array<QWidget*, 9> SentenceForm::boxes() const
{
    // The nine places match the table's nine entries; std::transform checks no bounds, so both
    // sizes must change together.
    std::array<QWidget*, 9> all;
    std::transform(m_fieldBoxes.begin(), m_fieldBoxes.end(), all.begin(),
        [](const FieldBox& fieldBox) { return fieldBox.box; });
    return all;
}

} // namespace zv
