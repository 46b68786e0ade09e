#pragma once

#include <QString>

#include <array>
#include <cstddef>

class QAction;
class QMenu;
class QWidget;

namespace zv {

// Menus of the window designs, each named by its design name.
QMenu* newMenu(QWidget* parent, const char* name);
QAction* newItem(QMenu* menu, const QString& name, const QString& caption = {});

// An item of a menu control array, "name(index)". Only the program sets its check
// mark: Qt's own toggle when the item is chosen is undone at once.
QAction* newArrayItem(QMenu* menu, const char* name, int index);

template<std::size_t N> void fillArray(std::array<QAction*, N>& items, QMenu* menu, const char* name)
{
    for (std::size_t i = 0; i < N; ++i)
        items[i] = newArrayItem(menu, name, int(i));
}

template<std::size_t N>
void setCaptions(std::array<QAction*, N>& items, const std::array<const char*, N>& captions)
{
    for (std::size_t i = 0; i < N; ++i)
        items[i]->setText(QString::fromUtf8(captions[i]));
}

// The check mark on item `ticked` of a control array, off on the others.
template<std::size_t N> void tickOnly(const std::array<QAction*, N>& items, std::size_t ticked)
{
    for (std::size_t i = 0; i < N; ++i)
        items[i]->setChecked(i == ticked);
}

// Settings ▸ Parameters of the practice and test windows: how many sentences a
// test run has and how long each may stay on screen. The first item of each
// array carries the check mark.
struct ParametersMenu {
    QMenu* parameters; // mnuParameters
    QMenu* number; // mnuNumber
    std::array<QAction*, 4> numberItems; // mnuNúmeroItem: 20, 30, 40, 50 sentences
    QMenu* delay; // mnuDelay
    std::array<QAction*, 3> delayItems; // mnuTiempoItem: 10, 20, 30 seconds

    static constexpr std::array<int, 4> sentenceCounts {20, 30, 40, 50};
    static constexpr std::array<int, 3> delaySeconds {10, 20, 30};

    ParametersMenu(QMenu* settings, const std::array<const char*, 3>& delayCaptions);
    void localize();
};

} // namespace zv
