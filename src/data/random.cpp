#include "data/random.h"

#include <cmath>
#include <random>

namespace zv {

namespace {

// Seeded once from the system's entropy: re-seeding from the clock before every
// draw would repeat one value for all draws within a clock tick.
class ProgramRandom : public RandomSource {
public:
    float next() override
    {
        // 24 random bits give every float of [0, 1) on an even grid, never 1.
        return float(m_engine() >> 8) * (1.0f / 16777216.0f);
    }

private:
    std::mt19937 m_engine {std::random_device {}()};
};

ProgramRandom programRandom;
RandomSource* current = &programRandom;

} // namespace

RandomSource& randomSource()
{
    return *current;
}

void setRandomSource(RandomSource* source)
{
    current = source ? source : &programRandom;
}

int drawWhole(int upper)
{
    return int(std::floor(float(upper) * randomSource().next() + 1.0f));
}

} // namespace zv
