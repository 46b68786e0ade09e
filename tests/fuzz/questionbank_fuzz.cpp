// libFuzzer target: the reader of the question bank's text form. Any file must be
// read into sentences or refused with a QuestionBankError, never crash.

#include "bank/questionbank.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const QTemporaryDir dir;
    static const QString path = dir.filePath("test1.tsv");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    file.write(reinterpret_cast<const char*>(data), qint64(size));
    file.close();
    try {
        zv::readQuestionBank(path);
    } catch (const zv::QuestionBankError&) {
    }
    return 0;
}
