// A bare Qt Widgets program to compare the start-up with: one label in a window.

#include "app/startupprobe.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    zv::installStartupProbe("hello");
    QLabel label("Hello, world");
    label.setObjectName("hello");
    label.resize(338, 251);
    label.show();
    return app.exec();
}
