/*
 * Reads and strips the "&" markers that give captions their keys, and settles clashes between
 * menus and controls. The reader and the stripper both take "&&" as a literal ampersand. The menu
 * pass first collects the keys of the menu titles, then strips the buttons and buddied captions
 * that use one of them.
 */
#include "shell/accesskeys.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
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
            // Steps over the second half of the pair; otherwise "R&&D" would yield the key "d".
            ++i;
        }
    return std::nullopt;
}

QString withoutAccessKeys(const QString& caption)
{
    QString shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size()) {
            // A pair leaves one ampersand and a single marker none: "R&&D" becomes "R&D", "&File"
            // becomes "File". A lone "&" at the very end is kept.
            if (caption[i + 1] == '&')
                shown += caption[i++];
            continue;
        }
        shown += caption[i];
    }
    return shown;
}

void showWithoutAccessKeys(QLabel* label, const QString& text)
{
    // Keeps QLabel from taking a text that looks like markup as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setText(withoutAccessKeys(text));
}

void giveMenusTheirAccessKeys(QWidget* window)
{
    std::set<QChar> menuKeys;
    for (const QMenuBar* bar : window->findChildren<QMenuBar*>())
        for (const QAction* title : bar->actions())
            if (const std::optional<QChar> key = accessKey(title->text()))
                menuKeys.insert(*key);
    const auto giveUp = [&menuKeys](auto* control) {
        const std::optional<QChar> key = accessKey(control->text());
        if (key && menuKeys.count(*key))
            control->setText(withoutAccessKeys(control->text()));
    };
    for (QAbstractButton* control : window->findChildren<QAbstractButton*>())
        giveUp(control);
    // A caption's key moves the focus to the control it names.
    for (QLabel* caption : window->findChildren<QLabel*>())
        if (caption->buddy())
            giveUp(caption);
}

} // namespace zv
