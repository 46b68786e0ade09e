#pragma once

#include "data/sqlite.h"

#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace zv {

// Why a sentence's solution is right, for learners working in English and in Hungarian.
struct Explanation {
    QString english; // magyarazat_en
    QString hungarian; // magyarazat_hu

    bool isEmpty() const { return english.isEmpty() && hungarian.isEmpty(); }
    // The text for the working language; the other languages of the text table read English.
    const QString& inWorkingLanguage() const;
    bool operator==(const Explanation&) const = default;
};

// The explanations live in a table of their own, keyed by sentence number, so that a
// data file made before they existed works as it did and simply explains nothing.
extern const char* const explanationSchema;

// The explanation of sentence `sorszam`, or none: the sentence has none, or the file no
// table of explanations.
std::optional<Explanation> readExplanation(const Connection& connection, int sorszam);

// Keeps `explanation` for sentence `sorszam`, creating the table when the file lacks
// it; an empty explanation removes the row.
void writeExplanation(const Connection& connection, int sorszam, const Explanation& explanation);

// The sentence numbers that have an explanation, and their texts, in number order.
std::vector<std::pair<int, Explanation>> readAllExplanations(const Connection& connection);

bool hasExplanationTable(const Connection& connection);

} // namespace zv
