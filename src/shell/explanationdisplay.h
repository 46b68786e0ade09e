#pragma once

#include "data/explanations.h"

#include <QObject>

#include <optional>

class QLabel;
class QPushButton;
class QWidget;

namespace zv {

// Why the solution of the item on show is right, as the practice and review
// windows offer it once the learner has answered or asked for the solution: a
// "Why?" button in a strip below the window's design, and the explanation, in
// the working language, in a field beside it once the button is pressed. An
// item without an explanation offers nothing. The controls are children of the
// window's client area under the names given; the strip adds `stripHeight`
// twips to the bottom of the client area, so nothing of the design moves.
class ExplanationDisplay : public QObject {
    Q_OBJECT

public:
    static constexpr int stripHeight = 1080;

    // `top`: where the strip begins, in twips from the top of the client area.
    ExplanationDisplay(QWidget* client, const char* buttonName, const char* textName, int top);

    void localize();
    // A new item: its explanation, if it has one; nothing of it is on show yet.
    void setExplanation(std::optional<Explanation> explanation);
    // The learner has answered or asked for the solution.
    void offer();
    // Nothing on show, until the next offer.
    void withdraw();

    QPushButton* button() const { return m_button; }

signals:
    // The explanation is on show; the window decides where the focus goes.
    void shown();

private:
    void show();

    QPushButton* m_button;
    QLabel* m_text;
    std::optional<Explanation> m_explanation;
};

} // namespace zv
