/*
 * Checks the building blocks that sounds are synthesised from: oscillators, envelopes, filters,
 * mixing, level control and note pitches. Most of them work in place on a plain buffer of float
 * samples, so a case fills a small or constant buffer, applies one step and compares the result
 * with values worked out by hand. Pitch is measured by counting zero crossings, which is why those
 * checks allow a few hertz either way.
 */
#include "platform/audio/SoundSynth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <span>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioTestSignals.h"

namespace pt {
namespace {

TEST(SoundSynthTest, OscillatorsPlayTheAskedPitchAndStartAtZero) {
    // Noise is left out because it has no steady pitch to measure.
    for (Waveform wave : {Waveform::Sine, Waveform::Square, Waveform::Triangle, Waveform::Saw}) {
        SCOPED_TRACE(static_cast<int>(wave));
        const Samples s = Oscillator({.wave = wave, .hz = Steady(441.0f), .seconds = 1.0f});
        ASSERT_EQ(s.size(), static_cast<std::size_t>(kSampleRate));
        EXPECT_NEAR(test::ZeroCrossingHz(s), 441.0, 2.0);
        EXPECT_LE(Peak(s), 1.0f);
        // A square wave has just its two levels and no zero to start from, so it is exempt.
        if (wave != Waveform::Square) {
            EXPECT_NEAR(s[0], 0.0f, 1e-6f);
        }
    }
}

TEST(SoundSynthTest, SweepGlidesFromTheFirstPitchToTheLast) {
    const Samples s = Oscillator({.wave = Waveform::Sine, .hz = Sweep{200.0f, 800.0f}, .seconds = 2.0f});
    // A tenth of a second, not a tenth of the sound: two seconds divided by 20.
    const std::size_t tenth = s.size() / 20;
    // The sweep multiplies the pitch by 4 over its length, so the middle of this first window,
    // 0.025 of the way in, is at 200 * 4^0.025, about 207 Hz. The last window is centred at 0.975,
    // about 772 Hz.
    EXPECT_NEAR(test::ZeroCrossingHz(std::span(s).first(tenth)), 207.0, 10.0);
    // Evenly in pitch: halfway through it is an octave up, not halfway in hertz.
    EXPECT_NEAR(test::ZeroCrossingHz(std::span(s).subspan(s.size() / 2 - tenth / 2, tenth)), 400.0, 15.0);
    EXPECT_NEAR(test::ZeroCrossingHz(std::span(s).last(tenth)), 772.0, 30.0);
}

TEST(SoundSynthTest, NoiseIsTheSameForASeedAndDiffersAcrossSeeds) {
    const OscillatorDef def{.wave = Waveform::Noise, .hz = Steady(kSampleRate), .seconds = 0.01f, .seed = 4};
    OscillatorDef other = def;
    other.seed = 5;
    EXPECT_EQ(Oscillator(def), Oscillator(def));
    EXPECT_NE(Oscillator(def), Oscillator(other));
    EXPECT_LE(Peak(Oscillator(def)), 1.0f);
}

TEST(SoundSynthTest, EnvelopesRiseHoldAndEndInSilence) {
    // A buffer of ones turns into the envelope itself, so its values can be read off directly.
    Samples adsr(SampleCount(1.0f), 1.0f);
    ApplyAdsr(adsr, {.attack = 0.1f, .decay = 0.1f, .sustain = 0.5f, .release = 0.2f});
    EXPECT_EQ(adsr.front(), 0.0f);
    EXPECT_NEAR(adsr[SampleCount(0.1f)], 1.0f, 1e-3f);
    EXPECT_NEAR(adsr[SampleCount(0.5f)], 0.5f, 1e-3f);
    // The release takes the last 0.2 seconds, from 0.8 to 1.0, so at 0.9 the level is halfway from
    // 0.5 down to 0.
    EXPECT_NEAR(adsr[SampleCount(0.9f)], 0.25f, 1e-3f);
    EXPECT_EQ(adsr.back(), 0.0f);

    Samples decay(SampleCount(1.0f), 1.0f);
    ApplyExpDecay(decay, 0.001f, 0.2f);
    // After the 0.001 second rise, 0.2 seconds is one time constant, leaving 1/e, about 0.37. By
    // the end the curve alone would still be near 0.007, so the exact zero below means that the
    // tail is brought down to silence.
    EXPECT_NEAR(decay[SampleCount(0.201f)], std::exp(-1.0f), 1e-2f);
    EXPECT_EQ(decay.back(), 0.0f);
}

TEST(SoundSynthTest, FiltersKeepTheirBandAndCutTheOther) {
    struct Case { bool lowPass; double hz; bool kept; };
    const Case cases[] = {{true, 100.0, true}, {true, 8000.0, false}, {false, 100.0, false}, {false, 8000.0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.lowPass ? "low-pass " : "high-pass ") << c.hz << " Hz");
        std::vector<float> sine = test::Sine(c.hz, 0.5, 1.0f);
        if (c.lowPass) LowPass(sine, Steady(1000.0f));
        else HighPass(sine, Steady(1000.0f));
        // Only the second half is measured, which leaves the filter time to settle after the
        // sudden start.
        const float level = Peak(std::span(sine).last(sine.size() / 2));
        if (c.kept) {
            EXPECT_GT(level, 0.9f);
        } else {
            EXPECT_LT(level, 0.2f);
        }
    }
}

TEST(SoundSynthTest, LoopMixingCarriesOnAtTheStart) {
    Samples loop(4, 0.0f);
    const float source[] = {1.0f, 2.0f, 3.0f};
    // Offset 6 in a loop of 4 wraps to index 2. With gain 2 the source lands as 2 at index 2, 4 at
    // index 3 and 6 at index 0.
    MixIntoLoop(loop, source, 6, 2.0f);
    EXPECT_EQ(loop, (Samples{6.0f, 0.0f, 2.0f, 4.0f}));

    Samples grown = {1.0f};
    // Without a loop the buffer grows instead: offset 2 plus three samples makes five, and the gap
    // at index 1 is filled with zero.
    MixInto(grown, source, 2, 1.0f);
    EXPECT_EQ(grown, (Samples{1.0f, 0.0f, 1.0f, 2.0f, 3.0f}));
}

TEST(SoundSynthTest, NormaliseScalesToThePeakAndLeavesSilenceAlone) {
    Samples s = {0.1f, -0.4f, 0.2f};
    // The peak is taken by magnitude, here 0.4, so everything is scaled by 2. Silence has a peak
    // of zero, for which no such factor exists.
    Normalise(s, 0.8f);
    EXPECT_FLOAT_EQ(s[1], -0.8f);
    EXPECT_FLOAT_EQ(s[0], 0.2f);
    Samples silent(3, 0.0f);
    Normalise(silent, 0.8f);
    EXPECT_EQ(silent, Samples(3, 0.0f));
}

TEST(SoundSynthTest, SoftLimiterLeavesQuietSamplesAndBendsLoudOnesInsideFullScale) {
    EXPECT_EQ(SoftLimit(0.5f), 0.5f);
    EXPECT_EQ(SoftLimit(-0.75f), -0.75f);
    float previous = SoftLimit(-100.0f);
    for (float x = -100.0f; x <= 100.0f; x += 0.01f) {
        const float y = SoftLimit(x);
        ASSERT_LE(std::abs(y), 1.0f) << x;
        ASSERT_GE(y, previous) << "louder in, never quieter out, at " << x;
        // Positive and negative halves must bend exactly alike, or the limiter would shift the
        // signal to one side.
        ASSERT_EQ(SoftLimit(-x), -y) << x;
        previous = y;
    }
    EXPECT_GT(SoftLimit(2.0f), 0.95f) << "a loud mix stays loud";
}

TEST(SoundSynthTest, NotePitchesAreEqualTempered) {
    // Notes are numbered as in MIDI: 69 is 440 Hz, and 12 steps up doubles it. Note 60 is nine
    // steps down, 440 * 2^(-9/12), about 261.63 Hz.
    EXPECT_FLOAT_EQ(NoteHz(69.0f), 440.0f);
    EXPECT_FLOAT_EQ(NoteHz(81.0f), 880.0f);
    EXPECT_NEAR(NoteHz(60.0f), 261.63f, 0.01f);
}

}  // namespace
}  // namespace pt
