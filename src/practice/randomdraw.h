#pragma once

#include "data/database.h"
#include "data/recordset.h"

#include <QtGlobal>

#include <optional>

namespace zv {

// The question table by sentence number, standing on the sentence that random
// practice drew last; it stays open for the rest of the run.
inline std::optional<RecordSet> randomTable;

// Random-order practice: numbers are drawn from 1 to the largest sentence
// number until one belongs to a sentence, so gaps left by deleted sentences
// never come up and every sentence has the same chance.
class RandomDraw {
public:
    // Opens the question table of `database` into randomTable and leaves it on
    // a drawn sentence; the number drawn goes to randomRecordNo. False, with
    // nothing drawn, when no sentence has a number from 1 to the largest one,
    // since drawing would then never end. Throws StoreError.
    bool drawFrom(const Database& database);

private:
    // The largest number, taken at the first draw and kept afterwards: the
    // store holds sentence numbers in 16 bits.
    qint16 m_largestNumber = 0;
};

} // namespace zv
