#pragma once

#include "shell/window.h"
#include "shell/windownames.h"

#include <array>

class QFrame;
class QLabel;
class QPushButton;
class QTimer;

namespace zv {

class ClickLabel;

// The about window, with the title, the walking turtle, the credit and a
// picture to click for more information. While splashDone is 0 it is the
// start-up splash: hourglass pointer, no OK, and the first tick of the splash
// timer brings up the main window and closes the splash. From the Help menu it
// is the about box, which stays until its OK button is pressed.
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

    QFrame* m_panel; // Panel3D1
    QLabel* m_title; // Label1
    QLabel* m_animation; // Image1: the current frame of the walking turtle
    QLabel* m_credit; // Label2
    QLabel* m_placeAndYear; // Label4
    QLabel* m_informationHint; // Label3: the invitation to click the picture
    ClickLabel* m_informationPicture; // Image2: a click shows the information message
    QPushButton* m_okButton; // Command1: only in the about box
    std::array<QLabel*, 3> m_frames; // Image3, Image4, Image5: the animation's frames, hidden
    QTimer* m_animationTimer; // Timer2: advances the animation
    QTimer* m_splashTimer; // Timer1: closes the splash
};

} // namespace zv
