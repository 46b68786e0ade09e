#pragma once

#include "data/learnerrecord.h"
#include "data/records.h"
#include "data/schema.h"

#include <QFile>
#include <QTemporaryDir>

#include <vector>

// A data file in a folder of its own: a copy of the shipped one, or one of
// generated sentences.
class BenchFile {
public:
    explicit BenchFile(int generatedRows)
    {
        std::vector<zv::QuestionRecord> questions;
        for (int i = 1; i <= generatedRows; ++i) {
            zv::QuestionRecord q;
            q.sorszam = i;
            q.mondat = QStringLiteral("Ez a(z) %1. mondat, benne egy ... hellyel.").arg(i);
            q.a = "alma";
            q.b = "almát";
            q.c = "almával";
            q.d = "almáért";
            q.felelet1 = "almát";
            q.felelet2 = "B";
            q.szint = 1 + i % 3;
            q.kulcs1 = "1";
            q.kulcs2 = "a";
            q.sorrend2 = i - 15000; // distinct, and for up to 3000 rows outside the range they are given
            questions.push_back(q);
        }
        zv::insertQuestions(zv::createDataFile(path()), questions);
    }
    BenchFile() { QFile::copy(ZV_SHIPPED_DATA_FILE, path()); }

    QString path() const { return m_dir.filePath("zv_data.mdb"); }

    // A learner's record of `answers` answers over the last 60 days, spread over the first
    // `sentences` sentence numbers, every fourth one wrong, and 50 tests, written as the
    // program writes them, without waiting for the disk.
    void keepRecord(int answers, int sentences) const
    {
        const zv::Connection connection = zv::openConnection(path());
        zv::LearnerRecord record(connection);
        const QDateTime now = QDateTime::currentDateTimeUtc();
        for (int test = 0; test < 50; ++test)
            record.keepTest({now.addDays(-test), "ordered", 20, 15, 75});
        zv::execute(connection, "PRAGMA synchronous = OFF; PRAGMA journal_mode = MEMORY");
        for (int i = 0; i < answers; ++i)
            record.record({now.addSecs(qint64(i - answers) * 60 * 60 * 24 * 60 / answers), 1 + i % sentences,
                zv::AnswerMode::Practice, QChar('B'), i % 4 != 0});
    }

private:
    QTemporaryDir m_dir;
};
