#pragma once
// Small signals and measurements shared by the audio tests.
#include <cmath>
#include <cstddef>
#include <numbers>
#include <span>
#include <string>
#include <vector>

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

// A clip's samples as the mixer reads them.
inline std::vector<float> Floats(const AudioClip& clip) {
    std::vector<float> floats(clip.samples.size());
    for (std::size_t i = 0; i < floats.size(); ++i) floats[i] = clip.At(i);
    return floats;
}

inline std::vector<float> Sine(double hz, double seconds, float amplitude) {
    std::vector<float> samples(static_cast<std::size_t>(seconds * kSampleRate));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        samples[i] = amplitude * static_cast<float>(std::sin(2.0 * std::numbers::pi * hz * t));
    }
    return samples;
}

inline AudioClip SineClip(double hz, double seconds, float amplitude) { return {"sine", Sine(hz, seconds, amplitude)}; }

// A full-scale square wave: as loud as a clip can be.
inline AudioClip FullScaleSquareClip(double seconds) {
    std::vector<float> samples(static_cast<std::size_t>(seconds * kSampleRate));
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = (i / 50) % 2 == 0 ? 1.0f : -1.0f;
    return {"square", samples};
}

}  // namespace pt::test
