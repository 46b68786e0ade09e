// Builds the shipped data file from the question bank: zv_makedb BANK.tsv OUT.mdb

#include "data/questionbank.h"
#include "data/schema.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

// Exit codes: 0 when the file is in place, 1 when reading or writing fails, 2 for a wrong number
// of arguments.
int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: zv_makedb BANK.tsv OUT.mdb\n");
        return 2;
    }
    const QString output = args[2];
    const QString partial = output + ".part";
    try {
        const auto questions = zv::readQuestionBank(args[1]);
        {
            // The block ends the life of the connection before the file is renamed.
            const zv::Connection connection = zv::createDataFile(partial);
            zv::insertQuestions(connection, questions);
        }
        // Replace the old file only once the new one is complete.
        QFile::remove(output);
        // QFile::rename does not overwrite an existing file, which is why the old one is removed
        // first.
        if (!QFile::rename(partial, output)) {
            std::fprintf(stderr, "zv_makedb: cannot write %s\n", qPrintable(output));
            return 1;
        }
        std::printf("zv_makedb: %zu sentences written to %s\n", questions.size(), qPrintable(output));
        return 0;
    } catch (const std::exception& error) {
        // An error leaves no partial file behind, and the old output is still untouched.
        QFile::remove(partial);
        std::fprintf(stderr, "zv_makedb: %s: %s\n", qPrintable(args[1]), error.what());
        return 1;
    }
}
