// Records answers to sentence 1 of the data file named on the command line and stops inside
// the last one: after the given number of answers it writes "inside" to standard output once
// the next answer's row is written but not its box, and waits there until it is killed.

#include "data/learnerrecord.h"

#include "support/stopinside.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fputs("usage: zv_record_helper DATA-FILE ANSWERS-BEFORE-STOP\n", stderr);
        return 2;
    }
    const zv::Connection connection = zv::openConnection(QString::fromLocal8Bit(argv[1]));
    zv::LearnerRecord record(connection);
    const QDateTime start = QDateTime::currentDateTimeUtc();
    const int answers = std::atoi(argv[2]);
    for (int answer = 0; answer < answers; ++answer)
        record.record({start.addSecs(answer), 1, zv::AnswerMode::Test, QChar('B'), true});
    zv::testing::addStopInside(connection.get());
    // A temporary trigger lives in this connection alone and is no part of the file.
    zv::execute(connection,
        "CREATE TEMP TRIGGER stop_inside BEFORE UPDATE ON doboz BEGIN SELECT signal_and_wait(); END");
    record.record({start.addSecs(answers), 1, zv::AnswerMode::Test, QChar('A'), false});
    return 1; // never reached: the trigger waits
}
