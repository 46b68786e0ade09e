#pragma once

#include <QString>

namespace zv {

// The numbered interface texts: a language block at base 16 (English),
// 116 (Hungarian), 216 (Spanish) or 316 (French) plus an offset that is the
// same in every block. Texts keep their "&" access-key markers.

// The text with this number, or an empty text when the table has none.
QString textByNumber(int number);

// The text at `offset` in the working language's block (langBase + offset,
// formed at each call so that a language change takes effect at once).
QString uiText(int offset);

// A text of the program's own beyond the numbered table, in the table's four
// languages. Every offset of the table's blocks is in use, so the messages the
// program adds are written beside the code that shows them.
struct LocalizedText {
    const char16_t* english;
    const char16_t* hungarian;
    const char16_t* spanish;
    const char16_t* french;
};

// The text in the working language; empty for a base that has no block.
QString localized(const LocalizedText& text);

// Number 81, the English title, which every task window's caption begins with.
inline constexpr int programTitleNumber = 81;

// A task window's caption: the English title, "  ----  ", then the window's own name.
QString taskWindowCaption(const QString& windowName);

} // namespace zv
