#pragma once

#include <QLabel>

namespace zv {

// A label or picture that reacts to a click, as the window designs' labels do.
// One that is given a focus policy is also reached by Tab and pressed by Enter or
// Space, with a focus frame while it has the focus.
class ClickLabel : public QLabel {
    Q_OBJECT

public:
    explicit ClickLabel(QWidget* parent);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

} // namespace zv
