#pragma once

#include "shell/window.h"

#include <QHash>
#include <QPointer>
#include <QString>

#include <functional>

namespace zv {

// Design names of the program's windows.
namespace windows {
inline constexpr char lang[] = "lang"; // language window, the first one
inline constexpr char hatter[] = "hatter"; // backdrop behind everything
inline constexpr char sobre[] = "sobre"; // about window and start-up splash
inline constexpr char mainform[] = "Mainform"; // task chooser
inline constexpr char form3[] = "Form3"; // how-to window
inline constexpr char spgyak[] = "Spgyak"; // practice
inline constexpr char sptest[] = "Sptest"; // test
inline constexpr char hibatst[] = "Hibatst"; // failed-items review
inline constexpr char form1[] = "Form1"; // database editor
} // namespace windows

// Each window exists at most once. show creates it (its load handling runs and
// ends before it becomes visible), hide keeps it or creates it hidden, unload
// runs its unload handling and destroys it; the next show creates it anew.
class WindowRegistry {
public:
    using Factory = std::function<Window*()>;

    static WindowRegistry& instance();

    void registerWindow(const QString& name, Factory factory);

    Window* show(const QString& name);
    Window* hide(const QString& name);
    void unload(const QString& name);
    // The window if it exists, else null; creates nothing.
    Window* find(const QString& name) const;
    // The window, created hidden (with its load handling) if it does not exist.
    Window* ensure(const QString& name);

    template<class W> W* find() const { return qobject_cast<W*>(find(W::designName)); }

    // Ends the program at once: every window goes, and no unload handling runs.
    void endProgram();
    // Destroys every window without its unload handling (between tests).
    void destroyAll();

private:
    QHash<QString, Factory> m_factories;
    QHash<QString, QPointer<Window>> m_windows;
};

inline WindowRegistry& windowRegistry()
{
    return WindowRegistry::instance();
}

} // namespace zv
