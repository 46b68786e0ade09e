#pragma once

#include "data/database.h"
#include "data/learnerrecord.h"
#include "data/records.h"
#include "data/schema.h"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

// A data file in a folder of its own: a copy of the shipped one, or one of
// generated sentences.
class BenchFile {
public:
    // Every generated sentence is filed under topic 1a, so that a topic choice
    // there selects the whole bank; the order keys are consecutive.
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

    // The shipped sentences repeated up to `rows`, numbered 1 to `rows`, with
    // their levels and topics, so in the shipped mix, and order keys drawn at
    // random from the whole 16-bit range, the same for every run; 0 gives the
    // shipped file itself.
    static std::unique_ptr<BenchFile> inShippedMix(int rows)
    {
        if (rows == 0)
            return std::make_unique<BenchFile>();
        const std::vector<zv::QuestionRecord> shipped = shippedSentences();
        std::vector<int> keys(65536);
        std::iota(keys.begin(), keys.end(), -32768);
        std::shuffle(keys.begin(), keys.end(), std::mt19937(23));
        std::vector<zv::QuestionRecord> questions;
        for (int i = 0; i < rows; ++i) {
            zv::QuestionRecord q = shipped[std::size_t(i) % shipped.size()];
            q.sorszam = i + 1;
            q.sorrend2 = keys[std::size_t(i)];
            questions.push_back(q);
        }
        auto file = std::unique_ptr<BenchFile>(new BenchFile(0));
        zv::insertQuestions(zv::openConnection(file->path()), questions);
        return file;
    }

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
    static std::vector<zv::QuestionRecord> shippedSentences()
    {
        zv::RecordSet rows = zv::Database::open(ZV_SHIPPED_DATA_FILE).openSnapshot("test1");
        std::vector<zv::QuestionRecord> sentences;
        for (; !rows.eof(); rows.moveNext()) {
            zv::QuestionRecord q;
            q.mondat = rows.text("mondat");
            q.a = rows.text("a");
            q.b = rows.text("b");
            q.c = rows.text("c");
            q.d = rows.text("d");
            q.felelet1 = rows.text("felelet1");
            q.felelet2 = rows.text("felelet2");
            q.szint = rows.value("szint").toInt();
            q.kulcs1 = rows.text("kulcs1");
            q.kulcs2 = rows.text("kulcs2");
            sentences.push_back(q);
        }
        return sentences;
    }

    QTemporaryDir m_dir;
};
