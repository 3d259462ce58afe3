#pragma once
// Small signals and measurements shared by the audio tests.
#include <cmath>
#include <cstddef>
#include <numbers>
#include <span>
#include <string>

#include "platform/audio/AudioClip.h"

namespace pt::test {

// Rising and falling zero crossings per second over two: the pitch of a signal whose
// fundamental dominates.
inline double ZeroCrossingHz(std::span<const float> samples) {
    std::size_t crossings = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        if ((samples[i - 1] < 0.0f) != (samples[i] < 0.0f)) ++crossings;
    }
    return static_cast<double>(crossings) * kSampleRate / (2.0 * static_cast<double>(samples.size()));
}

inline AudioClip SineClip(double hz, double seconds, float amplitude) {
    AudioClip clip{"sine", std::vector<float>(static_cast<std::size_t>(seconds * kSampleRate))};
    for (std::size_t i = 0; i < clip.samples.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        clip.samples[i] = amplitude * static_cast<float>(std::sin(2.0 * std::numbers::pi * hz * t));
    }
    return clip;
}

// A full-scale square wave: as loud as a clip can be.
inline AudioClip FullScaleSquareClip(double seconds) {
    AudioClip clip{"square", std::vector<float>(static_cast<std::size_t>(seconds * kSampleRate))};
    for (std::size_t i = 0; i < clip.samples.size(); ++i) clip.samples[i] = (i / 50) % 2 == 0 ? 1.0f : -1.0f;
    return clip;
}

}  // namespace pt::test
