/*
 * Copies a record set's current row into a ShownItem. Both tables share sentenceWithSolution();
 * ofQuestion() adds number, level and topic, which ofFailedItem() leaves empty.
 */
#include "data/shownitem.h"

#include "data/records.h"
#include "data/recordset.h"

namespace zv {

namespace {

std::optional<int> wholeNumber(const RecordSet& row, const char* field)
{
    // Checked before the conversion, since toInt() would turn an empty field into 0.
    const QVariant value = row.value(field);
    if (value.isNull())
        return std::nullopt;
    return value.toInt();
}

// The fields both tables have.
ShownItem sentenceWithSolution(const RecordSet& row)
{
    ShownItem item;
    item.sentence = row.text("mondat");
    for (std::size_t i = 0; i < optionFields.size(); ++i)
        item.options[i] = row.text(optionFields[i]);
    item.solutionLetter = row.text("felelet2");
    item.solutionText = row.text("felelet1");
    return item;
}

} // namespace

ShownItem ShownItem::ofQuestion(const RecordSet& row)
{
    ShownItem item = sentenceWithSolution(row);
    item.number = wholeNumber(row, "sorszam");
    item.level = wholeNumber(row, "szint");
    item.topic = {row.text("kulcs1"), row.text("kulcs2")};
    return item;
}

ShownItem ShownItem::ofFailedItem(const RecordSet& row)
{
    return sentenceWithSolution(row);
}

QString ShownItem::solvedSentence() const
{
    // "C" gives 67 - 65 = 2, the third option. A lower-case "a" gives 32, beyond the four options,
    // and an empty or longer text gives -1; both fall back to solutionText.
    const qsizetype option = solutionLetter.size() == 1 ? solutionLetter[0].unicode() - 'A' : -1;
    const bool namesOption = option >= 0 && option < qsizetype(options.size());
    return fillGap(sentence, namesOption ? options[option] : solutionText).simplified();
}

QString fillGap(const QString& sentence, const QString& answer)
{
    // replace() works in place, hence the copy. Every "..." is filled, and a sentence without one
    // comes back unchanged.
    return QString(sentence).replace("...", answer);
}

} // namespace zv
