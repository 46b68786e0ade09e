#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <ctime>

namespace zv::testing {

// Local times are in this time zone (a name such as "Europe/Budapest") while it stands; then in
// the one before.
class LocalTimeZone {
public:
    explicit LocalTimeZone(const char* zone)
        : m_wasSet(qEnvironmentVariableIsSet("TZ"))
        , m_before(qgetenv("TZ"))
    {
        qputenv("TZ", zone);
        tzset();
    }
    ~LocalTimeZone()
    {
        if (m_wasSet)
            qputenv("TZ", m_before);
        else
            qunsetenv("TZ");
        tzset();
    }
    LocalTimeZone(const LocalTimeZone&) = delete;
    LocalTimeZone& operator=(const LocalTimeZone&) = delete;

private:
    bool m_wasSet;
    QByteArray m_before;
};

} // namespace zv::testing
