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

private:
    void chooseLanguage(int base);

    QLabel* Image1; // the turtle in the top-left corner
    QLabel* Label3; // "Welcome to"
    QLabel* Label1; // "ZELVANO HUNGARIAN"
    QWidget* Label2; // the frame "Please select the working language:" around the buttons
    QPushButton* Command1; // English
    QPushButton* Command2; // Français, never enabled
    QPushButton* Command3; // Deutsch, never enabled
    QPushButton* Command4; // Italiano, never enabled
    QPushButton* Command5; // Español, never enabled
    QPushButton* Command6; // Magyar
    std::array<QLabel*, 6> Image; // the flag beside Command1 to Command6
};

} // namespace zv
