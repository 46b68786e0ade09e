#pragma once

#include <QAccessible>
#include <QCoreApplication>
#include <QObject>
#include <QWidget>

namespace zv::testing {

// What assistive technology is told about a control, through Qt's accessible interfaces.
inline QString accessibleText(QObject* control, QAccessible::Text kind = QAccessible::Name)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control);
    return iface ? iface->text(kind) : QStringLiteral("(no interface)");
}

inline QAccessible::Role accessibleRole(QObject* control)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control);
    return iface ? iface->role() : QAccessible::NoRole;
}

// What a reader hears once the running handler has ended: the description of the window's focused control.
inline QString spokenOnFocus(QWidget* window)
{
    QCoreApplication::processEvents();
    QWidget* focus = window->focusWidget();
    return focus ? accessibleText(focus, QAccessible::Description) : QStringLiteral("(no focus)");
}

} // namespace zv::testing
