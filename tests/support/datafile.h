#pragma once

#include "data/records.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <vector>

namespace zv::testing {

// A data file written for one test from a table of rows, in a folder of its
// own that disappears with the object.
class TestDataFile {
public:
    explicit TestDataFile(const std::vector<QuestionRecord>& questions = {},
        const std::vector<FailedItemRecord>& failedItems = {});

    QString path() const { return m_path; }
    QString directory() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QString m_path;
};

// A sentence with the given number, level, topic codes and order key, and
// texts derived from the number ("Sentence 7 ...", option "a7", solution B).
QuestionRecord sampleQuestion(
    int sorszam, int szint, const QString& kulcs1, const QString& kulcs2, int sorrend2);

// Sentences 1, 2, ... holding these order keys, in this order.
std::vector<QuestionRecord> questionsWithOrderKeys(const std::vector<int>& keys);

// The order keys of the file's sentences, in the table's own order.
std::vector<int> orderKeysIn(const QString& path);

// Overwrites the first page of the table's rows with bytes no page holds, as a
// failing disk does: the file still opens, its rows cannot be read.
void damageTable(const QString& path, const char* table);
// What the windows say of such a file in a Hungarian session.
QString damagedFileTextInHungarian(const QString& path);

// Cuts the file down to `size` bytes, as a copy broken off does.
void truncateFile(const QString& path, qint64 size);

// Starts a helper that stops inside a write (support/stopinside.h), waits until it is there and
// kills it; fails the test when it never gets there.
void killInside(const QString& program, const QStringList& arguments);

// Whether SQLite finds the file whole.
bool isIntact(const QString& path);

// The answers in the file's learner's record, oldest first, each "sorszam|mode|letter|right".
QStringList recordedAnswers(const QString& path);

} // namespace zv::testing
