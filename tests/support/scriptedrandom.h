#pragma once

#include "data/random.h"

#include <vector>

namespace zv::testing {

// Draws from a fixed list while it lives, repeating the list when it runs out.
class ScriptedRandom : public RandomSource {
public:
    explicit ScriptedRandom(std::vector<float> values)
        : m_values(std::move(values))
    {
        setRandomSource(this);
    }
    ~ScriptedRandom() override { setRandomSource(nullptr); }

    float next() override
    {
        ++draws;
        return m_values[m_next++ % m_values.size()];
    }
    // The value r for which drawWhole(upper) gives `whole`.
    static float drawing(int whole, int upper) { return (float(whole) - 0.5f) / float(upper); }

    int draws = 0;

private:
    std::vector<float> m_values;
    size_t m_next = 0;
};

} // namespace zv::testing
