/*
 * Checks the mixer's output sample by sample, with no audio device involved. A case starts voices
 * with Play, pulls a block of frames through the fixture's Mix and compares it with what the clip
 * itself returns from At. Voices move on as frames are pulled, so consecutive Mix calls carry on
 * the same sounds, and the size of each block decides when a voice ends. The later cases turn to
 * the limits: the summed level, the volume range, a full voice table, stale ids and a clip with no
 * samples.
 */
#include "platform/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/audio/AudioTestSignals.h"
#include "platform/audio/VoiceTable.h"

namespace pt {
namespace {

// Quiet enough that the limiter leaves every sample as it is.
AudioClip Ramp(std::size_t length) {
    std::vector<float> samples(length);
    for (std::size_t i = 0; i < length; ++i) samples[i] = 0.01f * static_cast<float>(i);
    return {"ramp", samples};
}

// What linear interpolation reads halfway between samples i and i + 1 (the clip holds
// them to 16 bits, so the expectations are worked out from what it holds).
float Halfway(const AudioClip& clip, std::size_t i) { return clip.At(i) + (clip.At(i + 1) - clip.At(i)) * 0.5f; }

class AudioMixerTest : public ::testing::Test {
protected:
    std::vector<float> Mix(std::size_t frames) {
        std::vector<float> out(frames, 99.0f);  // the mixer must overwrite, not add
        mixer.Mix(out);
        return out;
    }

    AudioMixer mixer;
};

TEST_F(AudioMixerTest, PitchResamplesWithLinearInterpolationAndShortensTheSound) {
    const AudioClip ramp = Ramp(10);
    mixer.Play(ramp, 0.5f, 1.0f, false);
    // At pitch 0.5 the four frames read clip positions 0, 0.5, 1 and 1.5, so slow[3] lies halfway
    // between 0.01 and 0.02.
    const std::vector<float> slow = Mix(4);
    EXPECT_FLOAT_EQ(slow[0], 0.0f);
    EXPECT_FLOAT_EQ(slow[1], Halfway(ramp, 0));
    EXPECT_FLOAT_EQ(slow[3], Halfway(ramp, 1));
    EXPECT_NEAR(slow[3], 0.015f, 0.5f / AudioClip::kFullScale);

    mixer.StopAll();
    const VoiceId fast = mixer.Play(ramp, 2.0f, 1.0f, false);
    // At pitch 2 the frames read positions 0, 2, 4 and 6. The voice must survive this block, since
    // position 8 is still inside the ten samples.
    const std::vector<float> out = Mix(4);
    EXPECT_FLOAT_EQ(out[1], ramp.At(2));
    EXPECT_FLOAT_EQ(out[3], ramp.At(6));
    EXPECT_TRUE(mixer.IsPlaying(fast));
    Mix(1);  // the fifth output sample reads clip sample 8, the last one it reaches
    EXPECT_FALSE(mixer.IsPlaying(fast)) << "ten samples at double speed last five";
    EXPECT_EQ(Mix(3), std::vector<float>(3, 0.0f));
}

TEST_F(AudioMixerTest, LoopingVoiceWrapsUntilStopped) {
    const AudioClip ramp = Ramp(10);
    const VoiceId voice = mixer.Play(ramp, 1.0f, 1.0f, true);
    const std::vector<float> out = Mix(25);
    // Twenty-five frames cross the loop point twice: frame 23, for instance, reads clip sample 3.
    for (std::size_t i = 0; i < out.size(); ++i) EXPECT_FLOAT_EQ(out[i], ramp.At(i % 10)) << i;
    EXPECT_TRUE(mixer.IsPlaying(voice));
    mixer.Stop(voice);
    EXPECT_FALSE(mixer.IsPlaying(voice));
    EXPECT_EQ(Mix(5), std::vector<float>(5, 0.0f));
}

TEST_F(AudioMixerTest, LoudVoicesTogetherStayInsideFullScale) {
    const AudioClip square = test::FullScaleSquareClip(0.05);
    mixer.Play(square, 1.0f, 1.0f, false);
    mixer.Play(square, 1.0f, 1.0f, false);
    // Both voices start together and flip sign together, so their plain sum would swing between 2
    // and -2. Staying within 1 is therefore the limiter's work.
    const std::vector<float> out = Mix(square.samples.size());
    const auto [low, high] = std::minmax_element(out.begin(), out.end());
    EXPECT_GE(*low, -1.0f);
    EXPECT_LE(*high, 1.0f);
    EXPECT_GT(*high, 0.95f) << "limited, not muted";
}

TEST_F(AudioMixerTest, VolumeAndMasterVolumeScaleTheMix) {
    const AudioClip constant{"half", std::vector<float>(100, 0.5f)};
    mixer.Play(constant, 1.0f, 0.5f, false);
    mixer.SetMasterVolume(0.5f);
    // Voice volume 0.5 times master 0.5 gives a gain of 0.25, so the 0.5 clip comes out at 0.125.
    // The tolerance in the second check is one stored step of the clip scaled by that same gain.
    EXPECT_FLOAT_EQ(Mix(1)[0], 0.25f * constant.At(0));
    EXPECT_NEAR(Mix(1)[0], 0.125f, 0.25f / AudioClip::kFullScale);
    // A master volume above the range is held at 1 rather than kept or refused.
    mixer.SetMasterVolume(3.0f);
    EXPECT_EQ(mixer.MasterVolume(), 1.0f);
}

TEST_F(AudioMixerTest, FullTableCutsOffTheOldestOneShotButNeverALoop) {
    const AudioClip ramp = Ramp(1000);
    const VoiceId music = mixer.Play(ramp, 1.0f, 1.0f, true);
    std::vector<VoiceId> shots;
    // Counting from 1 leaves room for the music voice, so this loop fills the table exactly and
    // the next Play has to evict. No frames are pulled in this test, so no voice can end by itself
    // and free a slot.
    for (std::size_t i = 1; i < VoiceTable<int>::kCapacity; ++i) shots.push_back(mixer.Play(ramp, 1.0f, 0.0f, false));
    const VoiceId newest = mixer.Play(ramp, 1.0f, 0.0f, false);
    EXPECT_TRUE(newest.IsValid());
    EXPECT_TRUE(mixer.IsPlaying(music));
    EXPECT_FALSE(mixer.IsPlaying(shots.front())) << "the oldest one-shot made room";
    EXPECT_TRUE(mixer.IsPlaying(shots.back()));
    // The stale id names the reused slot with an old generation: stopping it is harmless.
    ASSERT_EQ(shots.front().slot, newest.slot);
    mixer.Stop(shots.front());
    EXPECT_TRUE(mixer.IsPlaying(newest));

    mixer.StopAll();
    // With a loop in every slot there is nothing that may be evicted, so the new one-shot is
    // refused with an invalid id.
    for (std::size_t i = 0; i < VoiceTable<int>::kCapacity; ++i) mixer.Play(ramp, 1.0f, 0.0f, true);
    EXPECT_FALSE(mixer.Play(ramp, 1.0f, 1.0f, false).IsValid()) << "no loop is ever cut off";
}

TEST_F(AudioMixerTest, EmptyClipPlaysNothing) {
    const AudioClip empty{"empty", {}};
    EXPECT_FALSE(mixer.Play(empty, 1.0f, 1.0f, true).IsValid());
    EXPECT_EQ(Mix(2), std::vector<float>(2, 0.0f));
}

}  // namespace
}  // namespace pt
