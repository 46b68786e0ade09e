#include "shell/windowflow.h"

#include "data/runvalues.h"
#include "shell/aboutwindow.h"
#include "shell/geometry.h"
#include "shell/keyboardhandback.h"
#include "shell/windownames.h"
#include "shell/windowregistry.h"

#include <QAction>

namespace zv {

WindowFlow::WindowFlow(WindowRegistry& registry)
    : m_registry(registry)
{
}

Window* WindowFlow::start()
{
    return m_registry.show(windows::lang);
}

void WindowFlow::follow(Window& window)
{
    QObject::connect(
        &window, &Window::moveRequested, &window, [this, &window](Move move) { carryOut(window, move); });
    belongToBackdrop(window);
}

// The program is one to the window system: every window is transient for the backdrop, and
// X11 window managers and Wayland shells keep it above the backdrop, minimize and restore them
// together, and leave it out of the task bar. A click on the backdrop can then never bury the
// learner's window. Qt marks a window transient on X11 only when it is a dialog.
void WindowFlow::belongToBackdrop(Window& window)
{
    Window* backdrop = m_registry.find(windows::hatter);
    if (backdrop && &window != backdrop)
        window.setParent(backdrop, (window.windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
}

// The steps of each move, in the order they happen.
void WindowFlow::carryOut(Window& from, Move move)
{
    switch (move) {
    case Move::ShowBackdrop: // lang, at its load: the backdrop shows first and stays behind everything
        m_registry.show(windows::hatter);
        belongToBackdrop(from);
        return;
    case Move::ShowSplash: // lang, Command1 "&English" or Command6 "&Magyar"
        m_registry.show(windows::sobre);
        return;
    case Move::CloseSplash: // sobre, the first tick of Timer1 in splash mode
        handOver(from, windows::mainform);
        splashDone = 1;
        return;
    case Move::CloseLanguageWindow: // Mainform, at its load
        m_registry.unload(windows::lang);
        return;
    case Move::ToPractice: // Mainform's OK; Tasks ▸ Practice in Sptest and Form1
        handOver(from, windows::spgyak);
        return;
    case Move::ToTest: // Mainform's OK; Tasks ▸ Test in Spgyak and Form1
        handOver(from, windows::sptest);
        return;
    case Move::ToEditor: // Mainform's OK; Tasks ▸ Database in Spgyak and Sptest
        handOver(from, windows::form1);
        return;
    case Move::ToProgress: // Mainform's Progress; Tasks ▸ Progress in the task windows
        handOver(from, windows::progress);
        return;
    case Move::ToDuePractice: // Progress, dueButton: practice on the items due now
        if (auto* due = handOver(from, windows::spgyak)->findChild<QAction*>("mnuDue"))
            due->trigger();
        return;
    case Move::ShowHowTo: // Mainform, Help ▸ mnuhow
        m_registry.show(windows::form3);
        return;
    case Move::ShowAbout: // Mainform, Help ▸ mnuabout: the about box, which stays until its OK
        splashDone = 1;
        if (auto* about = qobject_cast<AboutWindow*>(m_registry.show(windows::sobre)))
            about->becomeAboutBox();
        return;
    case Move::ExitProgram: // Mainform, Exi; lang, Esc or its close: no window's unload handling runs
        m_registry.endProgram();
        return;
    case Move::CloseHowTo: // Form3, Command1 "OK"
        m_registry.unload(windows::form3);
        return;
    case Move::ToMainWindow: // sobre's OK; Close and Tasks ▸ Zelvano in Spgyak, Sptest and Form1
        handOver(from, windows::mainform);
        return;
    case Move::OpenReview: { // Sptest, the link Label17: the review on top, the test window out of that layer
        Window* review = m_registry.show(windows::hibatst);
        // The test window, hidden behind the review, never keeps the keyboard while the review is
        // open: a key there would act on a window the learner cannot see. It goes with the review.
        new KeyboardHandBack(&from, review, review);
        makeNotTopmost(&from);
        makeTopmost(review);
        return;
    }
    case Move::CloseReview: // Hibatst, Command6 "&Close"
        // The test window goes back on top, with the keyboard.
        makeTopmost(m_registry.show(windows::sptest));
        m_registry.unload(windows::hibatst);
        return;
    }
}

Window* WindowFlow::handOver(Window& from, const char* next)
{
    Window* shown = m_registry.show(next);
    // The review never stays behind without its test window: however the test window is left,
    // the review goes with it, and its unload handling clears the failed items.
    if (from.objectName() == QLatin1String(windows::sptest))
        m_registry.unload(windows::hibatst);
    m_registry.unload(from.objectName());
    return shown;
}

} // namespace zv
