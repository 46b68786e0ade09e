#pragma once

#include "data/fieldrules.h"
#include "data/records.h"

#include <array>
#include <optional>
#include <variant>

class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace zv {

// The editor's boxes for the fields of a sentence, as one form: it shows a
// sentence in the boxes and reads back what was typed, one step each way.
// The topic codes and the order key have no box.
class SentenceForm {
public:
    // Builds the boxes, hidden, on the editor's client area.
    explicit SentenceForm(QWidget* client);

    void show(const QuestionRecord& sentence);
    // Whether a box holds other than what show(sentence) put there.
    bool differsFrom(const QuestionRecord& sentence) const;
    // `sentence` with the fields whose boxes differ from it as they are typed (an
    // empty box an empty field), or the fault of a number box that holds no whole number.
    std::variant<QuestionRecord, FieldFault> read(const QuestionRecord& sentence) const;

    // Standing before the first or after the last sentence, the boxes take no input.
    void setEditable(bool editable);

    // The box of a field of test1, or none for a field without one.
    QWidget* boxOf(const char* field) const;
    QWidget* levelBox() const;
    std::array<QWidget*, 9> boxes() const;

private:
    struct FieldBox {
        QWidget* box;
        const char* field; // as test1 names it
        std::optional<FieldRule> wholeNumberRule; // for the whole-number fields
    };

    QLineEdit* m_numberBox; // Text1: sorszam
    QLineEdit* m_levelBox; // Text2: szint
    QPlainTextEdit* m_sentenceBox; // Text3: mondat
    std::array<QLineEdit*, 4> m_optionBoxes; // Text4 to Text7: a to d
    QLineEdit* m_solutionTextBox; // Text8: felelet1
    QLineEdit* m_solutionLetterBox; // Text10: felelet2
    std::array<FieldBox, 9> m_fieldBoxes;
};

} // namespace zv
