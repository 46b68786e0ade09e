#pragma once

#include <sqlite3.h>

#include <unistd.h>

#include <cstdio>

namespace zv::testing {

// For the helpers that a kill test ends inside a write: the SQL function signal_and_wait()
// on `connection` writes "inside" to standard output and waits there until the process is
// killed. A temporary trigger that calls it stops the write at a known point without sleeping.
inline void addStopInside(sqlite3* connection)
{
    const auto signalAndWait = [](sqlite3_context*, int, sqlite3_value**) {
        std::fputs("inside\n", stdout);
        std::fflush(stdout);
        for (;;)
            pause();
    };
    sqlite3_create_function(
        connection, "signal_and_wait", 0, SQLITE_UTF8, nullptr, signalAndWait, nullptr, nullptr);
}

} // namespace zv::testing
