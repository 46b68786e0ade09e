#pragma once

#include "shell/window.h"
#include "shell/windownames.h"

#include <array>

class QLabel;
class QPushButton;

namespace zv {

// The first window: the learner picks the working language, English or Magyar,
// and the about window comes up as the splash. Its texts are fixed.
class LanguageWindow : public Window {
    Q_OBJECT

public:
    static constexpr const char* designName = windows::lang;

    LanguageWindow();

protected:
    void load() override;
    // Before a language is chosen the program can still be ended: Esc and the title bar's close end it.
    void closeRequested() override { endProgram(); }
    void keyPressEvent(QKeyEvent* event) override;

private:
    void chooseLanguage(int base);
    void endProgram();

    QLabel* m_turtle; // Image1: the picture in the top-left corner
    QLabel* m_welcome; // Label3: "Welcome to"
    QLabel* m_title; // Label1: "ZELVANO HUNGARIAN"
    QWidget* m_languageFrame; // Label2: "Please select the working language:" around the buttons
    QPushButton* m_englishButton; // Command1
    QPushButton* m_frenchButton; // Command2, never enabled
    QPushButton* m_germanButton; // Command3, never enabled
    QPushButton* m_italianButton; // Command4, never enabled
    QPushButton* m_spanishButton; // Command5, never enabled
    QPushButton* m_magyarButton; // Command6
    std::array<QLabel*, 6> m_flagPictures; // Image(0) to Image(5): the flag beside each button
};

} // namespace zv
