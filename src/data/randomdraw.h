#pragma once

#include "data/database.h"
#include "data/recordset.h"

#include <QtGlobal>

#include <optional>

namespace zv {

// A random run's draw: numbers are drawn from 1 to the largest sentence number
// until one belongs to a sentence, so gaps left by deleted sentences never come
// up and every sentence has the same chance.
class RandomDraw {
public:
    // Opens the question table of `database` by sentence number into `table`
    // and leaves it on a drawn sentence; returns the number drawn. Nothing is
    // drawn (nullopt) when no sentence has a number from 1 to the largest one,
    // since drawing would then never end. Throws StoreError.
    std::optional<int> drawInto(std::optional<RecordSet>& table, const Database& database);

private:
    // The largest number, taken at the first draw and kept afterwards: the
    // store holds sentence numbers in 16 bits.
    qint16 m_largestNumber = 0;
};

} // namespace zv
