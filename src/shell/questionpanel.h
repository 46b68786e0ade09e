#pragma once

#include "data/shownitem.h"

#include <QChar>
#include <QObject>
#include <QRect>

#include <array>
#include <optional>

class QButtonGroup;
class QFrame;
class QKeyEvent;
class QLabel;
class QRadioButton;
class QWidget;

namespace zv {

class ClickLabel;

// The sentence on show, as the practice, test and review windows present it:
// the item number with its ".", the sentence, the four options with their
// letter tags, and the answer panel with an option button for each of A to D.
// It holds the item on show and the learner's choice as values; the design
// labels mirror them. The controls are the window's own (children of its client
// area, under their design names); this object builds them and keeps their
// rules in one place.
class QuestionPanel : public QObject {
    Q_OBJECT

public:
    // Which option buttons answer A to D. A fifth one is never shown: selecting
    // it clears the visible choice.
    enum class Options {
        TwoToFive, // Option3D2 to Option3D5, Option3D1 clears
        OneToFour, // Option3D1 to Option3D4, Option3D5 clears
    };

    // How the sentence and the options are put on screen: as stored, or each
    // after one blank (an empty field then shows as the blank alone).
    enum class Texts { AsStored, AfterBlank };

    QuestionPanel(QWidget* client, Options options);

    // The green and red fields of the verdict, at one place; they start hidden.
    void addVerdict(const char* rightName, const char* wrongName, const QRect& place);

    void showItem(const ShownItem& item, Texts texts);
    // The item with its sentence and options as the learner sees them; nothing until
    // the first item is put on show.
    std::optional<ShownItem> itemAsShown() const;
    void setItemNumber(int number);
    // How many items the run has, when it is known: the item is then announced as "Item N of M".
    void setItemTotal(std::optional<int> total);

    // The item number, its ".", the sentence, the options and their tags.
    void setQuestionVisible(bool visible);
    void setAnswerPanelVisible(bool visible);

    // Marks option 0 to 3 (A to D) as the answer and announces it.
    void choose(int option);
    void clearChoice();
    // The keyboard on the chosen option button, or on A before a choice, with its focus frame.
    void showFocusOnAnswer();
    // "A" to "D"; nothing until a choice is made and again once it is cleared.
    const std::optional<QChar>& chosenLetter() const { return m_chosenLetter; }
    // The plain typed keys a to d choose an answer; the key still goes on to the focused control.
    void previewKey(const QKeyEvent* event);

    // The chosen letter against the item's solution letter, exactly; no choice is never right.
    bool answerIsRight() const;
    void showVerdict();
    void hideVerdict();

    // The option buttons A to D.
    const std::array<QRadioButton*, 4>& answerButtons() const { return m_answerButtons; }

signals:
    void chosen(int option);

private:
    void buildAnswerPanel(Options options);
    void clickOptionButton(int option);
    void showChosenLetter();
    void nameAnswerButtons();
    void announceItem();

    QLabel* m_itemNumber; // Label22
    QLabel* m_dot; // Label11
    QLabel* m_sentence; // Label13
    // A click on an option's text or its tag is a click on its option button.
    std::array<ClickLabel*, 4> m_tags; // Label1 to Label4
    std::array<ClickLabel*, 4> m_options; // Label14, Label12, Label15, Label16
    QFrame* m_answerPanel; // Frame3D1
    QButtonGroup* m_answerGroup; // the exclusive group of the answer panel's option buttons
    std::array<QRadioButton*, 4> m_answerButtons; // Option3D2 to Option3D5, or Option3D1 to Option3D4
    QRadioButton* m_clearingOption; // Option3D1 or Option3D5, never visible
    QLabel* m_chosenLetterLabel; // Label9, never visible
    QLabel* m_solutionLetter; // Label10, never visible
    // The green and red fields, under the window's names (Label19 and Label20 in practice).
    QLabel* m_rightVerdict = nullptr;
    QLabel* m_wrongVerdict = nullptr;

    std::optional<ShownItem> m_item;
    Texts m_texts = Texts::AsStored;
    std::optional<QChar> m_chosenLetter;
    std::optional<int> m_itemTotal;
};

} // namespace zv
