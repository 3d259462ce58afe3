#pragma once
// A sound the game can play: mono samples at the one rate the whole audio engine uses,
// so playing a clip never needs more than the pitch resampling. Samples are kept as
// 16-bit integers (half the memory of floats; a step far below hearing) and turned back
// into floats as they are mixed.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace pt {

constexpr int kSampleRate = 44100;

struct AudioClip {
    // Full scale: the 16-bit value of a sample at 1.0 (and, negated, at -1.0).
    static constexpr float kFullScale = 32767.0f;

    AudioClip() = default;
    // Quantises float samples within [-1, 1] (those outside are cut to it).
    AudioClip(std::string clipName, std::span<const float> floats) : name(std::move(clipName)), samples(floats.size()) {
        for (std::size_t i = 0; i < floats.size(); ++i) samples[i] = Quantise(floats[i]);
    }

    std::string name;
    std::vector<std::int16_t> samples;  // mono, kSampleRate, full scale kFullScale

    static std::int16_t Quantise(float s) {
        const float scaled = (s > 1.0f ? 1.0f : s < -1.0f ? -1.0f : s) * kFullScale;
        return static_cast<std::int16_t>(scaled < 0.0f ? scaled - 0.5f : scaled + 0.5f);  // to the nearest step
    }
    // Sample i as a float within [-1, 1].
    float At(std::size_t i) const { return static_cast<float>(samples[i]) * (1.0f / kFullScale); }
    double DurationSeconds() const { return static_cast<double>(samples.size()) / kSampleRate; }
};

}  // namespace pt
