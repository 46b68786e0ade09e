#pragma once

#include <QLabel>

namespace zv {

// A label or picture that reacts to a click, as the window designs' labels do.
class ClickLabel : public QLabel {
    Q_OBJECT

public:
    explicit ClickLabel(QWidget* parent);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace zv
