/*
 * Renders sounds into float buffers and shapes them sample by sample. Oscillator makes a buffer,
 * the envelope, tremolo and filter functions rewrite it in place, and the mixers add it into
 * another one. Pitch, wobble rate and cutoff share one sweep scheme: a constant factor from
 * SweepRatio, applied per sample. Times in seconds go through SampleCount, so buffers and
 * envelopes round alike.
 */
#include "platform/audio/SoundSynth.h"

#include <algorithm>
#include <cmath>

#include "platform/Math.h"
#include "platform/audio/AudioClip.h"

namespace pt {
namespace {

constexpr float kLowestHz = 1.0f;
// Long enough to hide the step at a decayed tail, short enough not to be heard as a fade.
constexpr float kEndFadeSeconds = 0.003f;
// Where the soft limiter starts bending: the mix is left untouched below it.
constexpr float kLimiterKnee = 0.8f;
// A sweeping filter recomputes its coefficient this often: far too fast to hear as steps.
constexpr std::size_t kCutoffUpdateSamples = 16;

// The hot loops below work on raw pointers and plain locals: they run over every sample of
// every clip at start-up, and must stay quick in unoptimised sanitizer builds too.

// The per-sample factor of an exponential glide: multiplying by it steps the sweep with no
// pow() per sample.
float SweepRatio(Sweep sweep, std::size_t samples) {
    const float from = std::max(sweep.fromHz, kLowestHz);
    const float to = std::max(sweep.toHz, kLowestHz);
    // There are samples - 1 steps, so the last sample lands on `toHz`: 440 to 880 over 3 samples
    // gives 1.414, hence 440, 622, 880. The early return avoids dividing by zero, and RunLowPass
    // tests for its exact 1 to skip coefficient updates.
    if (samples < 2 || to == from) return 1.0f;
    return std::pow(to / from, 1.0f / static_cast<float>(samples - 1));
}

// xorshift32: cheap and the same on every machine.
float NextNoise(std::uint32_t& state) {
    // The state must not be zero: shifts and xors would keep it there, giving a constant -1.
    // Oscillator therefore swaps a zero seed for 1.
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<float>(state) / 2147483648.0f - 1.0f;
}

float OnePoleCoefficient(float cutoffHz) {
    return 1.0f - std::exp(-kTwoPi * cutoffHz / static_cast<float>(kSampleRate));
}

void RunLowPass(std::span<float> samples, Sweep cutoffHz, bool keepHighs) {
    const std::size_t n = samples.size();
    float* p = samples.data();
    const float ratio = SweepRatio(cutoffHz, n);
    float cutoff = std::max(cutoffHz.fromHz, kLowestHz);
    float a = OnePoleCoefficient(cutoff);
    float low = 0.0f;
    for (std::size_t i = 0; i < n; ++i) {
        low += a * (p[i] - low);
        // The high-pass is the input minus its low-passed part, so `low` is updated first, while
        // p[i] still holds the input.
        p[i] = keepHighs ? p[i] - low : low;
        cutoff *= ratio;
        if (ratio != 1.0f && i % kCutoffUpdateSamples == 0) a = OnePoleCoefficient(cutoff);
    }
}

}  // namespace

Samples Oscillator(const OscillatorDef& def) {
    const std::size_t n = SampleCount(def.seconds);
    Samples out(n);
    float* p = out.data();
    const float ratio = SweepRatio(def.hz, n);
    float step = std::max(def.hz.fromHz, kLowestHz) / static_cast<float>(kSampleRate);  // cycles per sample
    std::uint32_t noiseState = def.seed == 0 ? 1u : def.seed;
    float noise = NextNoise(noiseState);
    float phase = 0.0f;
    for (std::size_t i = 0; i < n; ++i) {
        float t = 0.0f;
        switch (def.wave) {
            case Waveform::Sine: p[i] = std::sin(kTwoPi * phase); break;
            case Waveform::Square: p[i] = phase < def.duty ? 1.0f : -1.0f; break;
            case Waveform::Triangle:  // shifted a quarter cycle so it starts at zero, rising
                // Phase 0 gives t = 0.25 and so 0; phase 0.25 gives the top, 1, and phase 0.75 the
                // bottom, -1.
                t = phase < 0.75f ? phase + 0.25f : phase - 0.75f;
                p[i] = 1.0f - 4.0f * (t < 0.5f ? 0.5f - t : t - 0.5f);
                break;
            case Waveform::Saw:  // shifted half a cycle so it starts at zero
                t = phase < 0.5f ? phase + 0.5f : phase - 0.5f;
                p[i] = 2.0f * t - 1.0f;
                break;
            case Waveform::Noise: p[i] = noise; break;
        }
        phase += step;
        if (phase >= 1.0f) {
            // Drops whole cycles, as a frequency above the sample rate can pass more than one per
            // sample: 2.5 becomes 0.5. Noise draws one value per wrap, however many cycles it
            // held.
            phase -= static_cast<float>(static_cast<int>(phase));
            noise = NextNoise(noiseState);
        }
        step *= ratio;
    }
    return out;
}

// With 10 samples, attack 2, decay 2, sustain 0.5 and release 4 (all in samples), the gains are 0,
// 0.5, 1, 0.75, 0.5, 0.5, 0.375, 0.25, 0.125, 0. A stage of zero seconds counts as one sample,
// which keeps the divisions valid.
void ApplyAdsr(std::span<float> samples, const Adsr& adsr) {
    const std::size_t n = samples.size();
    float* p = samples.data();
    const std::size_t attack = std::min(std::max<std::size_t>(SampleCount(adsr.attack), 1), n);
    const std::size_t decay = std::max<std::size_t>(SampleCount(adsr.decay), 1);
    const std::size_t release = std::min(std::max<std::size_t>(SampleCount(adsr.release), 1), n);
    const std::size_t releaseStart = n - release;
    // Attack and decay are straight lines, stepped by adding a constant slope.
    float level = 0.0f;
    float slope = 1.0f / static_cast<float>(attack);
    float releaseFrom = 0.0f;
    for (std::size_t i = 0; i < n; ++i) {
        if (i == attack) {
            level = 1.0f;
            slope = (adsr.sustain - 1.0f) / static_cast<float>(decay);
        } else if (i == attack + decay) {
            level = adsr.sustain;
            slope = 0.0f;
        }
        // The release falls from the level reached so far, so one that cuts into the attack or
        // decay makes no jump.
        if (i == releaseStart) releaseFrom = level;
        if (i < releaseStart) {
            p[i] *= level;
        } else {
            p[i] *= releaseFrom * (1.0f - static_cast<float>(i - releaseStart + 1) / static_cast<float>(release));
        }
        level += slope;
    }
}

void ApplyExpDecay(std::span<float> samples, float attackSeconds, float decaySeconds) {
    const std::size_t n = samples.size();
    float* p = samples.data();
    const std::size_t attack = std::max<std::size_t>(SampleCount(attackSeconds), 1);
    const std::size_t fadeStart = n - std::min(SampleCount(kEndFadeSeconds), n);
    const float fadeSamples = static_cast<float>(n - fadeStart);
    // After `decaySeconds` the level has fallen to 1/e, about 0.37. The floor keeps a zero decay
    // from dividing by zero.
    const float fall = std::exp(-1.0f / (std::max(decaySeconds, 1e-4f) * static_cast<float>(kSampleRate)));
    float level = 1.0f;
    for (std::size_t i = 0; i < n; ++i) {
        float gain = level;
        if (i < attack) {
            gain = static_cast<float>(i) / static_cast<float>(attack);
        } else {
            level *= fall;
        }
        // A fade of 3 samples multiplies by 2/3, 1/3 and 0, on top of the decay.
        if (i >= fadeStart) gain *= static_cast<float>(n - 1 - i) / fadeSamples;
        p[i] *= gain;
    }
}

void ApplyTremolo(std::span<float> samples, Sweep rateHz, float depth) {
    const std::size_t n = samples.size();
    float* p = samples.data();
    const float ratio = SweepRatio(rateHz, n);
    float step = std::max(rateHz.fromHz, kLowestHz) / static_cast<float>(kSampleRate);
    float phase = 0.0f;
    for (std::size_t i = 0; i < n; ++i) {
        // The gain starts halfway: depth 0.4 begins at 0.8 and swings between 0.6 and 1.
        p[i] *= 1.0f - depth * (0.5f + 0.5f * std::sin(kTwoPi * phase));
        phase += step;
        if (phase >= 1.0f) phase -= 1.0f;
        step *= ratio;
    }
}

void LowPass(std::span<float> samples, Sweep cutoffHz) { RunLowPass(samples, cutoffHz, false); }

void HighPass(std::span<float> samples, Sweep cutoffHz) { RunLowPass(samples, cutoffHz, true); }

void MixInto(Samples& target, std::span<const float> source, std::size_t at, float gain) {
    // Growing may move the storage, so `out` is taken afterwards and `source` must not be a view
    // of `target`. A gap before `at` is filled with silence.
    if (target.size() < at + source.size()) target.resize(at + source.size(), 0.0f);
    float* out = target.data() + at;
    const float* in = source.data();
    const std::size_t n = source.size();
    for (std::size_t i = 0; i < n; ++i) out[i] += gain * in[i];
}

void MixIntoLoop(std::span<float> loop, std::span<const float> source, std::size_t at, float gain) {
    if (loop.empty()) return;
    // With a loop of 100, a source of 250 and `at` 330, mixing starts at 30 and runs for 70, 100
    // and 80 samples, so a long source lands on top of itself.
    std::size_t start = at % loop.size();
    std::size_t done = 0;
    while (done < source.size()) {
        const std::size_t count = std::min(source.size() - done, loop.size() - start);
        float* out = loop.data() + start;
        const float* in = source.data() + done;
        for (std::size_t i = 0; i < count; ++i) out[i] += gain * in[i];
        done += count;
        start = 0;
    }
}

float Peak(std::span<const float> samples) {
    float peak = 0.0f;
    const float* p = samples.data();
    const std::size_t n = samples.size();
    for (std::size_t i = 0; i < n; ++i) {
        const float magnitude = p[i] < 0.0f ? -p[i] : p[i];
        if (magnitude > peak) peak = magnitude;
    }
    return peak;
}

void Normalise(std::span<float> samples, float peak) {
    const float current = Peak(samples);
    if (current <= 0.0f) return;
    const float scale = peak / current;
    float* p = samples.data();
    const std::size_t n = samples.size();
    for (std::size_t i = 0; i < n; ++i) p[i] *= scale;
}

float SoftLimit(float sample) {
    const float magnitude = std::abs(sample);
    if (magnitude <= kLimiterKnee) return sample;
    const float room = 1.0f - kLimiterKnee;
    // tanh has slope 1 at zero, so the curve leaves the knee without a kink. An input of 1.0 comes
    // out near 0.952.
    const float bent = kLimiterKnee + room * std::tanh((magnitude - kLimiterKnee) / room);
    return std::copysign(bent, sample);
}

std::size_t SampleCount(float seconds) {
    // Written as a negation so that NaN also gives 0; a negative count would wrap to a huge size.
    if (!(seconds > 0.0f)) return 0;
    return static_cast<std::size_t>(std::lround(seconds * static_cast<float>(kSampleRate)));
}

float NoteHz(float midiNote) { return 440.0f * std::exp2((midiNote - 69.0f) / 12.0f); }

}  // namespace pt
