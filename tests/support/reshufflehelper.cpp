// Runs a reshuffle of the data file named on the command line and stops inside it:
// when the reshuffle has written the given number of rows, it writes "inside" to standard
// output and waits there until it is killed. The kill test uses it to end a run at
// a known point without sleeping.

#include "data/recordsource.h"
#include "data/reshuffle.h"

#include "support/stopinside.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fputs("usage: zv_reshuffle_helper DATA-FILE ROWS-BEFORE-STOP\n", stderr);
        return 2;
    }
    zv::RecordSource source("test1", nullptr);
    source.setDatabaseName(QString::fromLocal8Bit(argv[1]));
    source.open();
    sqlite3* connection = source.database().connection().get();
    zv::testing::addStopInside(connection);
    // A temporary trigger lives in this connection alone and is no part of the file. Rows are
    // written in rowid order, so when row N is written, N rows have been.
    const QByteArray trigger
        = QStringLiteral("CREATE TEMP TRIGGER stop AFTER UPDATE OF sorrend2 ON main.test1 "
                         "WHEN NEW.rowid = %1 BEGIN SELECT signal_and_wait(); END")
              .arg(QString::fromLocal8Bit(argv[2]).toInt())
              .toUtf8();
    if (sqlite3_exec(connection, trigger.constData(), nullptr, nullptr, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "%s\n", sqlite3_errmsg(connection));
        return 2;
    }
    zv::reshuffleOrder(source);
    std::fputs("finished\n", stdout);
    return 1;
}
