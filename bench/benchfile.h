#pragma once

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

private:
    QTemporaryDir m_dir;
};
