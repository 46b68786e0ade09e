#pragma once

namespace zv {

// Uniform draws in [0, 1) for the reshuffle, the random practice and the random test.
// The program uses one well-seeded generator for the whole run; tests put in
// their own sequence.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual float next() = 0;
};

RandomSource& randomSource();
// Replaces the generator (not owned); nullptr puts the program's own back.
void setRandomSource(RandomSource* source);

// A whole number from 1 to `upper`: the whole part of upper * r + 1, in single
// precision, as the windows compute their draws.
int drawWhole(int upper);

} // namespace zv
