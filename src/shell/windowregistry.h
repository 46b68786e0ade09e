#pragma once

#include "shell/window.h"

#include <QHash>
#include <QPointer>
#include <QString>

#include <functional>

namespace zv {

// Each window exists at most once. show creates it (its load handling runs and
// ends before it becomes visible), hide keeps it or creates it hidden, unload
// runs its unload handling and destroys it; the next show creates it anew.
class WindowRegistry {
public:
    using Factory = std::function<Window*()>;

    static WindowRegistry& instance();

    void registerWindow(const QString& name, Factory factory);
    // Runs for every window created from now on, before its load handling (which may
    // already ask for a move).
    void onCreate(std::function<void(Window&)> handler) { m_onCreate = std::move(handler); }

    Window* show(const QString& name);
    Window* hide(const QString& name);
    void unload(const QString& name);
    // The window if it exists, else null; creates nothing.
    Window* find(const QString& name) const;
    // The window, created hidden (with its load handling) if it does not exist.
    Window* ensure(const QString& name);

    // Ends the program at once: every window goes, and no unload handling runs.
    void endProgram();
    // Destroys every window without its unload handling (between tests).
    void destroyAll();

private:
    QHash<QString, Factory> m_factories;
    std::function<void(Window&)> m_onCreate;
    QHash<QString, QPointer<Window>> m_windows;
};

inline WindowRegistry& windowRegistry()
{
    return WindowRegistry::instance();
}

} // namespace zv
