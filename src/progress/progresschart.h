#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

namespace zv {

// A bar chart of the progress window, painted by the program itself: one bar for each
// entry, made of a lower and an upper part (right and wrong answers, or mastered and
// not yet mastered sentences), under a title. Screen readers get the numbers as the
// chart's accessible description.
class ProgressChart : public QWidget {
    Q_OBJECT

public:
    struct Bar {
        QString label; // under the bar, where there is room, and in the description
        int lower = 0;
        int upper = 0;
    };

    ProgressChart(QWidget* parent, const char* name, const QColor& lowerColour, const QColor& upperColour);

    // `describe` words one bar for the accessible description.
    void setBars(
        const QString& title, std::vector<Bar> bars, const std::function<QString(const Bar&)>& describe);
    const std::vector<Bar>& bars() const { return m_bars; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_lowerColour;
    QColor m_upperColour;
    QString m_title;
    std::vector<Bar> m_bars;
};

} // namespace zv
