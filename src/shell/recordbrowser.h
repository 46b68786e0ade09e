#pragma once

#include <QObject>
#include <QRect>

#include <array>
#include <functional>

class QPushButton;
class QWidget;

namespace zv {

class RecordSet;

// The First, Previous, Next and Last buttons with which the practice, review
// and editor windows browse their records. The window gives the buttons' design
// names and places, its rows and its rule at their ends, and follows each move
// through `moved`. A click takes one step under the end rule; a step that the
// rule refuses, or that the record store fails, moves nothing and is followed
// by nothing but stepEnded. The buttons start hidden and take the captions
// First, Previous, Next and Last.
class RecordBrowser : public QObject {
    Q_OBJECT

public:
    enum class Step { First, Previous, Next, Last };
    Q_ENUM(Step)

    // A button's design name and place.
    struct ButtonDesign {
        const char* name;
        QRect place;
    };
    struct Buttons {
        ButtonDesign first, previous, next, last;
    };
    // The rows the buttons browse, as they are at the click; throws StoreError when there are none.
    using Rows = std::function<RecordSet&()>;
    // Takes the step on the rows if it may be taken from where they stand; false, with nothing moved, if not.
    using EndRule = std::function<bool(Step, RecordSet&)>;
    // Whether the browser may go on with a step; the editor saves what was typed here.
    using BeforeStep = std::function<bool()>;

    // Builds the buttons on `client`, hidden, in the order First, Previous, Next, Last.
    RecordBrowser(QWidget* client, const Buttons& buttons, Rows rows, EndRule endRule);

    // Asked at each click before anything else; a refusal ends the click.
    void setBeforeStep(BeforeStep beforeStep) { m_beforeStep = std::move(beforeStep); }

    QPushButton* firstButton() const { return m_buttons[0]; }
    QPushButton* previousButton() const { return m_buttons[1]; }
    QPushButton* nextButton() const { return m_buttons[2]; }
    QPushButton* lastButton() const { return m_buttons[3]; }
    const std::array<QPushButton*, 4>& buttons() const { return m_buttons; }

    void setVisible(bool visible);
    void localize();

signals:
    // The rows moved; `fromRecord` says whether they stood on a record before the step
    // (rather than before the first or after the last one).
    void moved(RecordBrowser::Step step, bool fromRecord);
    // The end of every click that got past the before-step check, whether the rows moved or not.
    void stepEnded(RecordBrowser::Step step);

private:
    // A click on the button of `step`.
    void take(Step step);

    std::array<QPushButton*, 4> m_buttons;
    Rows m_rows;
    EndRule m_endRule;
    BeforeStep m_beforeStep;
};

// The record store's own ends, as the practice and the editor browse: First and
// Previous do nothing before the first record, Next and Last nothing after the
// last. A step off an end only sets the flag there, so the step back lands on
// the record at that end again.
bool stopAtEnds(RecordBrowser::Step step, RecordSet& rows);

} // namespace zv
