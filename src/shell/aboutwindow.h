#pragma once

#include "shell/window.h"
#include "shell/windownames.h"

class QFrame;
class QLabel;
class QPushButton;
class QTimer;

namespace zv {

class ClickLabel;

// The about window, with the title, the walking turtle, the credit and a
// picture to click for more information. While splashDone is 0 it is the
// start-up splash: hourglass pointer, no OK, and the first tick of Timer1
// brings up the main window and closes the splash. From the Help menu it is the
// about box, which stays until its OK button is pressed.
class AboutWindow : public Window {
    Q_OBJECT

public:
    static constexpr const char* designName = windows::sobre;

    AboutWindow();

    // The Help menu's About: OK appears and the splash timer stops.
    void becomeAboutBox();

protected:
    void load() override;
    void unloadHandling() override;
    void closeRequested() override;

private:
    void localizeAboutWindow();
    void closeSplash();
    void showNextFrame();
    void returnToMainWindow();
    void showInformation();

    QFrame* Panel3D1;
    QLabel* Label1; // the title
    QLabel* Image1; // the current frame of the animation
    QLabel* Label2; // the credit
    QLabel* Label4; // place and year
    QLabel* Label3; // invitation to click Image2
    ClickLabel* Image2; // shows the information message
    QPushButton* Command1; // OK, only in the about box
    QLabel* Image3; // the three frames of the animation, hidden
    QLabel* Image4;
    QLabel* Image5;
    QTimer* Timer2; // advances the animation
    QTimer* Timer1; // closes the splash
};

} // namespace zv
