/*
 * Keeps one window per name, building it from its registered factory when first needed and handing
 * the same one back until it is unloaded. Showing and hiding both go through ensure, so either may
 * create the window. Deletion is left to the event loop.
 */
#include "shell/windowregistry.h"

#include <QCoreApplication>

namespace zv {

WindowRegistry& WindowRegistry::instance()
{
    static WindowRegistry registry;
    return registry;
}

void WindowRegistry::registerWindow(const QString& name, Factory factory)
{
    m_factories[name] = std::move(factory);
}

Window* WindowRegistry::find(const QString& name) const
{
    // Null also when the window was deleted elsewhere, as QPointer clears itself; ensure then
    // builds a new one.
    return m_windows.value(name).data();
}

Window* WindowRegistry::ensure(const QString& name)
{
    if (Window* existing = find(name))
        return existing;
    const auto factory = m_factories.constFind(name);
    Q_ASSERT_X(factory != m_factories.constEnd(), "WindowRegistry", qPrintable("no window " + name));
    Window* window = (*factory)();
    // Entered before the handlers run, so that a lookup of this name from inside them finds this
    // window.
    m_windows.insert(name, window);
    if (m_onCreate)
        m_onCreate(*window);
    window->runLoadHandling();
    return window;
}

Window* WindowRegistry::show(const QString& name)
{
    Window* window = ensure(name);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

Window* WindowRegistry::hide(const QString& name)
{
    Window* window = ensure(name);
    window->hide();
    return window;
}

void WindowRegistry::unload(const QString& name)
{
    Window* window = find(name);
    if (!window)
        return;
    window->runUnloadHandling();
    // Forgotten now, so a show before the deferred deletion builds a new window.
    m_windows.remove(name);
    window->hide();
    // The unload often comes from one of the window's own handlers, which is still running.
    window->deleteLater();
}

void WindowRegistry::destroyAll()
{
    for (const QPointer<Window>& window : std::as_const(m_windows))
        if (window) {
            window->hide();
            window->deleteLater();
        }
    m_windows.clear();
}

void WindowRegistry::endProgram()
{
    destroyAll();
    QCoreApplication::exit(0);
}

} // namespace zv
