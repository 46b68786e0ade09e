#pragma once

#include "data/sqlite.h"

#include <optional>

namespace zv {

// What the editor asks of the sentence numbers and order keys of test1 before
// it adds or saves a sentence, answered by the file's indexes sorszam and
// sorrend: each answer is one look-up, not a read of the table.
class QuestionKeys {
public:
    explicit QuestionKeys(const Connection& connection);

    // The highest sentence number, or nothing in a table without numbers.
    std::optional<int> highestNumber();
    bool numberTaken(int number);
    bool orderKeyTaken(int key);
    // How many of the order keys from `lowest` to `highest` sentences hold.
    int orderKeysTaken(int lowest, int highest);

private:
    Statement m_highestNumber;
    Statement m_number;
    Statement m_orderKey;
    Statement m_orderKeysInRange;
};

} // namespace zv
