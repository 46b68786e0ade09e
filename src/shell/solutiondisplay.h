#pragma once

#include <QColor>
#include <QObject>

class QLabel;
class QString;
class QWidget;

namespace zv {

// The solution of the item on show, as the practice and review windows reveal
// it below the answer: the letter on a coloured field and, under it, the
// solution text on light yellow. Both start hidden. The labels are children of
// the window's client area under the design names given.
class SolutionDisplay : public QObject {
    Q_OBJECT

public:
    SolutionDisplay(
        QWidget* client, const char* letterName, const char* textName, const QColor& letterColour);

    void setLetter(const QString& letter);
    void setText(const QString& text);
    void setVisible(bool visible);

private:
    QLabel* m_letter; // Label18 in practice, Label19 in the review
    QLabel* m_text; // Label17 in practice, Label20 in the review
};

} // namespace zv
