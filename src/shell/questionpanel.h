#pragma once

#include <QObject>
#include <QRect>

#include <array>

class QButtonGroup;
class QFrame;
class QKeyEvent;
class QLabel;
class QRadioButton;
class QWidget;

namespace zv {

class ClickLabel;
class RecordSet;
class RecordSource;

// The sentence on show, as the practice, test and review windows present it:
// the item number with its ".", the sentence, the four options with their
// letter tags, and the answer panel with an option button for each of A to D.
// The controls are the window's own (children of its client area, under their
// design names); this object builds them and keeps their rules in one place.
class QuestionPanel : public QObject {
    Q_OBJECT

public:
    // Which option buttons answer A to D. A fifth one is never shown: selecting
    // it clears the visible choice.
    enum class Options {
        TwoToFive, // Option3D2 to Option3D5, Option3D1 clears
        OneToFour, // Option3D1 to Option3D4, Option3D5 clears
    };

    QuestionPanel(QWidget* client, Options options);

    // The green and red fields of the verdict, at one place; they start hidden.
    void addVerdict(const char* rightName, const char* wrongName, const QRect& place);

    // The sentence, the options and the solution letter follow the source's current row.
    void bindTo(RecordSource* source);
    // The row's sentence and options, each after one blank (an empty field as the blank alone).
    void showSentence(const RecordSet& row);

    // The item number, its ".", the sentence, the options and their tags.
    void showQuestion() { setQuestionVisible(true); }
    void hideQuestion() { setQuestionVisible(false); }

    // Marks option 0 to 3 (A to D) as the answer and announces it.
    void choose(int option);
    void clearChoice();
    // The plain typed keys a to d choose an answer; the key still goes on to the focused control.
    void previewKey(const QKeyEvent* event);

    // The chosen letter against the solution letter, exactly.
    bool answerIsRight() const;
    void showVerdict();
    void hideVerdict();

    QLabel* itemNumberLabel() const { return m_itemNumber; }
    QLabel* sentenceLabel() const { return m_sentence; }
    // Options a to d (Label14, Label12, Label15, Label16).
    const std::array<ClickLabel*, 4>& optionLabels() const { return m_options; }
    QFrame* answerPanel() const { return m_answerPanel; }
    // The option buttons A to D.
    const std::array<QRadioButton*, 4>& answerButtons() const { return m_answerButtons; }
    QLabel* chosenLetterLabel() const { return m_chosenLetter; }
    QLabel* solutionLetterLabel() const { return m_solutionLetter; }
    QLabel* rightVerdictLabel() const { return m_rightVerdict; }

signals:
    void chosen(int option);

private:
    void buildAnswerPanel(Options options);
    void setQuestionVisible(bool visible);
    void clickOptionButton(int option);

    QLabel* m_itemNumber; // Label22
    QLabel* m_dot; // Label11
    QLabel* m_sentence; // Label13
    // A click on an option's text or its tag is a click on its option button.
    std::array<ClickLabel*, 4> m_tags; // Label1 to Label4
    std::array<ClickLabel*, 4> m_options;
    QFrame* m_answerPanel; // Frame3D1
    QButtonGroup* m_answerGroup;
    std::array<QRadioButton*, 4> m_answerButtons;
    QRadioButton* m_clearingOption;
    QLabel* m_chosenLetter; // Label9, never visible
    QLabel* m_solutionLetter; // Label10, never visible
    QLabel* m_rightVerdict = nullptr;
    QLabel* m_wrongVerdict = nullptr;
};

} // namespace zv
