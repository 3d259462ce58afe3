#pragma once
// The building blocks every synthesised clip is made of: oscillators with pitch sweeps,
// envelopes, one-pole filters and mixing. A recipe renders a few of these into sample
// buffers and adds them up; nothing here keeps state between calls, so a recipe always
// produces the same samples (noise included).
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace pt {

using Samples = std::vector<float>;

enum class Waveform { Sine, Square, Triangle, Saw, Noise };

// A frequency that glides exponentially (evenly in musical pitch) from `fromHz` to `toHz`
// over a sound's length; equal ends hold one pitch.
struct Sweep {
    float fromHz = 440.0f;
    float toHz = 440.0f;
};
constexpr Sweep Steady(float hz) { return {hz, hz}; }

struct OscillatorDef {
    Waveform wave = Waveform::Sine;
    // For noise: how often a new random value is drawn (the sample rate or more gives
    // white noise, lower values the grainy, pitched noise of old sound chips).
    Sweep hz = Steady(440.0f);
    float seconds = 0.1f;
    float duty = 0.5f;         // the high part of a square wave's cycle
    std::uint32_t seed = 1;    // noise only: the same seed gives the same noise
};

// Every waveform starts at zero (square: at its edge), so a note never begins with a jump
// the envelope has to hide.
Samples Oscillator(const OscillatorDef& def);

struct Adsr {
    float attack = 0.005f;   // seconds from silence to full level
    float decay = 0.05f;     // seconds from full level down to `sustain`
    float sustain = 0.7f;    // level held until the release
    float release = 0.05f;   // seconds to silence, ending at the buffer's last sample
};
void ApplyAdsr(std::span<float> samples, const Adsr& adsr);

// A linear attack, then an exponential fall with time constant `decaySeconds`; the last
// few milliseconds fade to exact silence so a clip never ends on a click.
void ApplyExpDecay(std::span<float> samples, float attackSeconds, float decaySeconds);

// Multiplies by 1 - depth × (0.5 + 0.5 sin), a wobble of `rateHz` (which may sweep).
void ApplyTremolo(std::span<float> samples, Sweep rateHz, float depth);

// One-pole filters; the cutoff may sweep across the buffer.
void LowPass(std::span<float> samples, Sweep cutoffHz);
void HighPass(std::span<float> samples, Sweep cutoffHz);

// Adds `source` × `gain` into `target` from sample `at` on, growing `target` as needed.
void MixInto(Samples& target, std::span<const float> source, std::size_t at, float gain);
// The same into a fixed-length loop: whatever runs past the end continues at the start,
// which is what makes a music loop seamless.
void MixIntoLoop(std::span<float> loop, std::span<const float> source, std::size_t at, float gain);

float Peak(std::span<const float> samples);
// Scales so the loudest sample is exactly `peak` (a silent buffer stays silent).
void Normalise(std::span<float> samples, float peak);

// Leaves quiet samples alone and bends loud ones smoothly towards ±1, so a mix of many
// voices never leaves [-1, 1] and never clips hard.
float SoftLimit(float sample);

std::size_t SampleCount(float seconds);
// Equal-tempered pitch of a MIDI note number (69 = A4 = 440 Hz).
float NoteHz(float midiNote);

}  // namespace pt
