#pragma once

#include <QColor>
#include <QObject>

class QLabel;
class QWidget;

namespace zv {

// "position / size" at the top right of the practice and review windows: where
// the item on show stands among the items being browsed. It starts hidden; the
// numbers can be set while it is. The labels are children of the window's
// client area under their design names.
class PositionDisplay : public QObject {
    Q_OBJECT

public:
    PositionDisplay(QWidget* client, const QColor& positionColour, const QColor& sizeColour);

    void setPosition(int position);
    void setSize(int size);
    void setVisible(bool visible);

private:
    // The name of the position, announced while it is on show.
    void sayPosition();

    QLabel* m_position; // Label30
    QLabel* m_slash; // Label32
    QLabel* m_size; // Label31
};

} // namespace zv
