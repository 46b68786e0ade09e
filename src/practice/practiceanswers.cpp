// Putting a sentence on screen, judging the learner's answer, the solution and the record number.

#include "practice/practicewindow.h"

#include "data/texttable.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace zv {

namespace {

// The sentence and its options are shown after one blank, an empty field as the blank alone.
QString withBlank(const RecordSet& row, const char* field)
{
    return " " + row.text(field);
}

// The solution, number and level are turned into text directly, which an empty field cannot be.
QString fieldText(const RecordSet& row, const char* field)
{
    const QVariant value = row.value(field);
    if (value.isNull())
        throw StoreError(StoreError::Kind::InvalidValue, QStringLiteral("The field %1 is empty.").arg(field));
    return value.toString();
}

} // namespace

// Fills the labels field by field, so a failing field leaves the later labels as they were.
void PracticeWindow::showRecord(const RecordSet& row, LevelCopy level)
{
    if (level == LevelCopy::First)
        Label27->setText(fieldText(row, "szint"));
    Label13->setText(withBlank(row, "mondat"));
    Label14->setText(withBlank(row, "a"));
    Label12->setText(withBlank(row, "b"));
    Label15->setText(withBlank(row, "c"));
    Label16->setText(withBlank(row, "d"));
    Label10->setText(fieldText(row, "felelet2"));
    Label18->setText(fieldText(row, "felelet2"));
    Label17->setText(fieldText(row, "felelet1"));
    Label26->setText(fieldText(row, "sorszam"));
    if (level == LevelCopy::Last)
        Label27->setText(fieldText(row, "szint"));
}

void PracticeWindow::previewKey(QKeyEvent* event)
{
    // Typed lower-case a to d only; with Alt the letter is an access key, not typed.
    if (event->modifiers() & Qt::AltModifier)
        return;
    const QString text = event->text();
    if (text.size() == 1 && text[0] >= 'a' && text[0] <= 'd')
        chooseAnswer(text[0].unicode() - 'a');
}

// Option 0 to 3 is the answer A to D; choosing the marked option again shows its verdict again.
void PracticeWindow::chooseAnswer(int option)
{
    answerOptions[option]->setChecked(true);
    Label9->setText(QString(QChar('A' + option)));
    showVerdict();
}

void PracticeWindow::showVerdict()
{
    const bool right = Label9->text() == Label10->text();
    Label19->setVisible(right);
    Label20->setVisible(!right);
    if (!Command2->isHidden())
        Command2->setFocus();
    else if (!Command10->isHidden())
        Command10->setFocus();
}

void PracticeWindow::showSolution()
{
    Label17->show();
    Label18->show();
    (m_orderedMode ? Command2 : Command10)->setFocus();
}

void PracticeWindow::showRecordNumber()
{
    Label24->hide();
    Label25->setText(uiText(81));
    // The caption sizes itself to its text and grows to the left, ending where the number begins.
    const int right = Label25->geometry().right();
    const int width = Label25->sizeHint().width();
    Label25->setGeometry(right - width + 1, Label25->y(), width, Label25->height());
    Label25->show();
    Label26->show();
}

void PracticeWindow::clearChoice()
{
    Option3D1->setChecked(true);
}

void PracticeWindow::hideSolutionAndVerdict()
{
    for (QLabel* label : {Label17, Label18, Label19, Label20})
        label->hide();
}

} // namespace zv
