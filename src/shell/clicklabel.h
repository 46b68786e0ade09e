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

    // A label that has something done when clicked ("click here") rather than an
    // option's text; screen readers present it as a link that can be pressed.
    void setActsAsLink(bool link) { m_actsAsLink = link; }
    bool actsAsLink() const { return m_actsAsLink; }

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_actsAsLink = false;
};

} // namespace zv
