#include "shell/accesskeys.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenuBar>
#include <QWidget>

#include <set>

namespace zv {

std::optional<QChar> accessKey(const QString& caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i)
        if (caption[i] == '&') {
            if (caption[i + 1] != '&')
                return caption[i + 1].toLower();
            ++i;
        }
    return std::nullopt;
}

QString withoutAccessKeys(const QString& caption)
{
    QString shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size()) {
            if (caption[i + 1] == '&')
                shown += caption[i++];
            continue;
        }
        shown += caption[i];
    }
    return shown;
}

void giveMenusTheirAccessKeys(QWidget* window)
{
    std::set<QChar> menuKeys;
    for (const QMenuBar* bar : window->findChildren<QMenuBar*>())
        for (const QAction* title : bar->actions())
            if (const std::optional<QChar> key = accessKey(title->text()))
                menuKeys.insert(*key);
    for (QAbstractButton* control : window->findChildren<QAbstractButton*>()) {
        const std::optional<QChar> key = accessKey(control->text());
        if (key && menuKeys.count(*key))
            control->setText(withoutAccessKeys(control->text()));
    }
}

} // namespace zv
