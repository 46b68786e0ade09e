#include "app/startupprobe.h"

#include <QApplication>
#include <QFile>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>

namespace zv {

namespace {

double secondsSinceEpoch()
{
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

QByteArray peakResidentKiB()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return "?";
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).simplified().replace(" kB", "");
    return "?";
}

class StartupProbe : public QObject {
public:
    explicit StartupProbe(const char* windowName)
        : QObject(qApp)
        , m_windowName(QString::fromUtf8(windowName))
    {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The window system maps the window and asks for its contents (an expose of
        // the window's QWindow, which Qt names after the widget), then the widget paints.
        if (event->type() == QEvent::Expose && m_mapped == 0 && watched->isWindowType()
            && watched->objectName() == m_windowName + "Window")
            m_mapped = secondsSinceEpoch();
        if (event->type() == QEvent::Paint && m_mapped > 0 && !m_painted
            && watched->objectName() == m_windowName && watched->isWidgetType()) {
            m_painted = true;
            // Runs once this paint has been drawn and handed to the window system.
            QTimer::singleShot(0, this, [this] { report(); });
        }
        return false;
    }

private:
    void report()
    {
        std::fprintf(stderr, "mapped %.6f painted %.6f vmhwm %s\n", m_mapped, secondsSinceEpoch(),
            peakResidentKiB().constData());
        std::fflush(stderr);
        QCoreApplication::exit(0);
    }

    QString m_windowName;
    double m_mapped = 0;
    bool m_painted = false;
};

} // namespace

void installStartupProbe(const char* windowName)
{
    static const bool wanted = qEnvironmentVariableIsSet("ZV_STARTUP_PROBE");
    if (wanted)
        new StartupProbe(windowName);
}

} // namespace zv
