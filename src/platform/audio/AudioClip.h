#pragma once
// A sound the game can play: mono samples at the one rate the whole audio engine uses,
// so playing a clip never needs more than the pitch resampling.
#include <cstddef>
#include <string>
#include <vector>

namespace pt {

constexpr int kSampleRate = 44100;

struct AudioClip {
    std::string name;
    std::vector<float> samples;  // mono, kSampleRate, within [-1, 1]

    double DurationSeconds() const { return static_cast<double>(samples.size()) / kSampleRate; }
};

}  // namespace pt
