/*
 * Answers each draw with the oldest pushed fraction, and turns to the seeded generator only when
 * none is left.
 */
#include "platform/ScriptedRandom.h"

#include <stdexcept>
#include <string>

namespace pt {

ScriptedRandom::ScriptedRandom(uint64_t fallbackSeed) : fallback_(fallbackSeed) {}

void ScriptedRandom::Push(float fraction) {
    if (!(fraction >= 0.0f && fraction <= 1.0f)) {  // also rejects NaN
        throw std::invalid_argument("scripted random fraction " + std::to_string(fraction) + " is outside [0, 1]");
    }
    script_.push_back(fraction);
}

// Pushes one by one, so a bad fraction throws with the earlier ones already queued: {0.5, 2, 0.1}
// leaves 0.5.
void ScriptedRandom::PushMany(std::initializer_list<float> fractions) {
    for (const float fraction : fractions) {
        Push(fraction);
    }
}

// Callers check first that the script is not empty: front and pop_front on an empty deque are
// undefined.
float ScriptedRandom::Take() {
    const float fraction = script_.front();
    script_.pop_front();
    return fraction;
}

float ScriptedRandom::Value() {
    return script_.empty() ? fallback_.Value() : Take();
}

int ScriptedRandom::Range(int a, int b) {
    return script_.empty() ? fallback_.Range(a, b) : FractionToRange(a, b, Take());
}

float ScriptedRandom::Range(float a, float b) {
    return script_.empty() ? fallback_.Range(a, b) : FractionToRange(a, b, Take());
}

}  // namespace pt
