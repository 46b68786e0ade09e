#pragma once

#include "data/explanations.h"
#include "data/fieldrules.h"

#include <array>

class QLabel;
class QPlainTextEdit;
class QWidget;

namespace zv {

// The editor's boxes for a sentence's explanation, in English and in Hungarian,
// in a strip below the window's design: it shows an explanation and reads back
// what was typed, one step each way, as the sentence's own form does.
class ExplanationForm {
public:
    static constexpr int stripHeight = 1800;

    // Builds the captions and boxes, hidden, on the editor's client area from `top` twips down.
    ExplanationForm(QWidget* client, int top);

    void localize();
    void show(const Explanation& explanation);
    Explanation read() const;
    bool differsFrom(const Explanation& explanation) const { return !(read() == explanation); }
    void setEditable(bool editable);

    // The box of magyarazat_en or magyarazat_hu, or none.
    QWidget* boxOf(const char* field) const;
    std::array<QWidget*, 4> controls() const;

private:
    QLabel* m_englishCaption; // Label12
    QLabel* m_hungarianCaption; // Label13
    QPlainTextEdit* m_englishBox; // Text11: magyarazat_en
    QPlainTextEdit* m_hungarianBox; // Text12: magyarazat_hu
};

} // namespace zv
