#pragma once

#include "data/storeerror.h"
#include "shell/moves.h"

#include <QWidget>

class QKeyEvent;
class QMenuBar;
class QPushButton;

namespace zv {

// A window of the program. The window registry creates it, runs its load
// handling before it first becomes visible, and runs its unload handling
// before destroying it. No window has a control box: it is left through its
// own buttons and menus, and a close request from the window manager
// (Alt+F4) does what the window's own way out does. A window names no other:
// it asks for a move, and the window flow decides what opens and closes.
//
// Controls are children of clientArea(), placed in twips from its top-left
// corner; a window with menus gets its menu bar above the client area.
class Window : public QWidget {
    Q_OBJECT

public:
    explicit Window(const char* designName);

    // The load handling; the window's record sources open once it has finished.
    void runLoadHandling();
    void runUnloadHandling() { unloadHandling(); }

signals:
    // The window asks for a move; the window flow carries it out before the signal returns.
    void moveRequested(zv::Move move);

protected:
    virtual void load() { }
    virtual void unloadHandling() { }
    // What the window's own way out does; by default the window refuses to close.
    virtual void closeRequested() { }
    // With key preview on, every key pressed in the window passes through
    // here before the focused control gets it (the key is not consumed).
    virtual void previewKey(QKeyEvent*) { }

    // A record source of the window could not be opened after loading; by
    // default a message box names the file and what is wrong with it.
    virtual void recordSourceFailed(const StoreError& error);
    // Opens again the record sources that could not be opened after loading;
    // false, with the failure reported as then, when one still cannot be opened.
    bool reopenRecordSources();

    QWidget* clientArea() const { return m_client; }
    QMenuBar* menuBar();
    // Fixes the window's size: the client area plus the menu bar, if any.
    void setClientSize(const QSize& size);
    void setBackground(const QColor& colour);
    void setKeyPreview(bool on);
    // For a window whose only button is OK: Enter and Esc press it wherever the focus is.
    void setOkButton(QPushButton* ok)
    {
        m_okButton = ok;
        m_escapeButton = ok;
    }
    // Esc presses this button wherever the focus is: the window's way out.
    void setEscapeButton(QPushButton* button) { m_escapeButton = button; }

    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Every record source, or only those not open; false when one failed.
    bool openRecordSources(bool onlyThoseNotOpen);
    void paintMenuBar();
    int menuBarHeight() const;
    QPushButton* defaultButton() const;

    QWidget* m_client;
    QMenuBar* m_menuBar = nullptr;
    QPushButton* m_okButton = nullptr;
    QPushButton* m_escapeButton = nullptr;
    bool m_keyPreview = false;
};

} // namespace zv
