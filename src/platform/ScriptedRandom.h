#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>

#include "platform/Random.h"
#include "platform/SeededRandom.h"

namespace pt {

// A Random whose draws a test decides: each draw consumes the next pushed fraction
// (a draw over an empty range too, so a script stays in step with the calls). Once the
// script runs out, draws come from a seeded generator.
//   Value()         = f
//   Range(int a, b) = a + min(b − a − 1, ⌊f × (b − a)⌋)
//   Range(float a, b) = a + f × (b − a)
class ScriptedRandom final : public Random {
public:
    explicit ScriptedRandom(uint64_t fallbackSeed = 0);

    // fraction must lie in [0, 1]; anything else throws std::invalid_argument.
    void Push(float fraction);
    void PushMany(std::initializer_list<float> fractions);
    // Scripted fractions not yet drawn.
    int Pending() const { return static_cast<int>(script_.size()); }

    float Value() override;
    int Range(int a, int b) override;
    float Range(float a, float b) override;

private:
    float Take();

    std::deque<float> script_;
    SeededRandom fallback_;
};

}  // namespace pt
