/*
 * Builds menus and items under their design object names and assembles the Parameters submenu from
 * them. The constructor gives the items their captions but leaves the three menu titles empty, so
 * localize must run before the menus show any title.
 */
#include "shell/menus.h"

#include "data/texttable.h"

#include <QAction>
#include <QMenu>

namespace zv {

QMenu* newMenu(QWidget* parent, const char* name)
{
    auto* menu = new QMenu(parent);
    menu->setObjectName(name);
    return menu;
}

QAction* newItem(QMenu* menu, const QString& name, const QString& caption)
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    return action;
}

QAction* newArrayItem(QMenu* menu, const char* name, int index)
{
    QAction* action = newItem(menu, QStringLiteral("%1(%2)").arg(QString::fromUtf8(name)).arg(index));
    action->setCheckable(true);
    // The signal carries the state after Qt's toggle, so its opposite is the state before.
    // setChecked emits toggled, not triggered, so this handler does not call itself.
    QObject::connect(
        action, &QAction::triggered, action, [action](bool checked) { action->setChecked(!checked); });
    return action;
}

// Members initialise in declaration order, so parameters must stay declared before number and
// delay, which take it as parent.
ParametersMenu::ParametersMenu(QMenu* settings, const std::array<const char*, 3>& delayCaptions)
    : parameters(newMenu(settings, "mnuParameters"))
    , number(newMenu(parameters, "mnuNumber"))
    , delay(newMenu(parameters, "mnuDelay"))
{
    fillArray(numberItems, number, "mnuNúmeroItem");
    for (std::size_t i = 0; i < numberItems.size(); ++i)
        numberItems[i]->setText(QString::number(sentenceCounts[i]));
    fillArray(delayItems, delay, "mnuTiempoItem");
    setCaptions(delayItems, delayCaptions);
    numberItems[0]->setChecked(true);
    delayItems[0]->setChecked(true);
    settings->addMenu(parameters);
    parameters->addMenu(number);
    parameters->addMenu(delay);
}

void ParametersMenu::localize()
{
    parameters->setTitle(uiText(34));
    number->setTitle(uiText(35));
    delay->setTitle(uiText(36));
}

} // namespace zv
