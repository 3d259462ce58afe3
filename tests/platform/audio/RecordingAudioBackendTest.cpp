/*
 * Checks the backend that makes no sound but logs each play and stop and moves time when told to.
 * A voice's life is worked out from its clip's length and pitch, and Advance carries it towards
 * its end. The log keeps plays and stops in separate lists tied together by one sequence number,
 * and other tests rely on it to see what was asked for and in what order.
 */
#include "platform/audio/RecordingAudioBackend.h"

#include <gtest/gtest.h>

#include <vector>

namespace pt {
namespace {

// Half a second long.
const AudioClip kHalfSecond{"half", std::vector<float>(kSampleRate / 2, 0.1f)};

TEST(RecordingAudioBackendTest, VoiceLastsItsClipOverItsPitchUnlessItLoops) {
    struct Case { const char* what; float pitch; bool loop; float lastsSeconds; };
    const Case cases[] = {
        {"one-shot", 1.0f, false, 0.5f},
        {"one-shot played fast", 2.0f, false, 0.25f},
        {"one-shot at a pitch below zero, taken as the lowest", -1.0f, false, 0.5f / kMinPitch},
        {"loop", 1.0f, true, 1000.0f},
    };
    // Each voice is looked at 0.01 seconds before its expected end and 0.01 seconds after it. A
    // one-shot at pitch 2 lasts 0.5 / 2 = 0.25 seconds, so it must play at 0.24 and be over at
    // 0.26. The loop has no end, and its 1000 seconds only stand for a long time.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingAudioBackend audio;
        const VoiceId voice = audio.Play(kHalfSecond, c.pitch, 1.0f, c.loop);
        audio.Advance(c.lastsSeconds - 0.01f);
        EXPECT_TRUE(audio.IsPlaying(voice));
        audio.Advance(0.02f);
        EXPECT_EQ(audio.IsPlaying(voice), c.loop);
    }
}

TEST(RecordingAudioBackendTest, LogsPlaysAndStopsInOneSequence) {
    RecordingAudioBackend audio;
    const AudioClip other{"other", std::vector<float>(10, 0.1f)};
    const VoiceId first = audio.Play(kHalfSecond, 1.1f, 0.8f, false);
    const VoiceId music = audio.Play(other, 1.0f, 1.0f, true);
    audio.Stop(first);
    // Stopping a voice that has already ended is logged again, with wasPlaying false.
    audio.Stop(first);
    // StopAll adds a record for the music alone, since the first voice is no longer playing; that
    // makes three stops in all.
    audio.StopAll();

    ASSERT_EQ(audio.Plays().size(), 2u);
    const PlayRecord& play = audio.Plays()[0];
    EXPECT_EQ(play.clip, "half");
    EXPECT_FLOAT_EQ(play.pitch, 1.1f);
    EXPECT_FLOAT_EQ(play.volume, 0.8f);
    EXPECT_FALSE(play.loop);
    EXPECT_EQ(play.voice, first);
    EXPECT_TRUE(audio.Plays()[1].loop);

    ASSERT_EQ(audio.Stops().size(), 3u);
    EXPECT_EQ(audio.Stops()[0].clip, "half");
    EXPECT_TRUE(audio.Stops()[0].wasPlaying);
    EXPECT_EQ(audio.Stops()[1].clip, "half") << "a late stop still says what it was for";
    EXPECT_FALSE(audio.Stops()[1].wasPlaying);
    EXPECT_EQ(audio.Stops()[2].voice, music);
    EXPECT_EQ(audio.Stops()[2].clip, "other");
    EXPECT_FALSE(audio.IsPlaying(music));

    // Both plays came before the three stops, so listing plays first and stops second gives 0 to 4
    // without sorting.
    std::vector<std::uint64_t> order;
    for (const PlayRecord& p : audio.Plays()) order.push_back(p.sequence);
    for (const StopRecord& s : audio.Stops()) order.push_back(s.sequence);
    EXPECT_EQ(order, (std::vector<std::uint64_t>{0, 1, 2, 3, 4}));
}

TEST(RecordingAudioBackendTest, StaleIdNeverReachesTheSoundThatReusedItsSlot) {
    RecordingAudioBackend audio;
    const VoiceId old = audio.Play(kHalfSecond, 1.0f, 1.0f, false);
    // One second outlasts the half-second clip, which frees the slot for the next play. Equal
    // slots are asserted because the checks on the old id prove nothing unless the slot was really
    // reused.
    audio.Advance(1.0f);
    const VoiceId current = audio.Play(kHalfSecond, 1.0f, 1.0f, false);
    ASSERT_EQ(old.slot, current.slot);
    EXPECT_FALSE(audio.IsPlaying(old));
    audio.Stop(old);
    EXPECT_TRUE(audio.IsPlaying(current));
}

TEST(RecordingAudioBackendTest, EmptyClipIsLoggedButNeverPlays) {
    RecordingAudioBackend audio;
    const VoiceId voice = audio.Play(AudioClip{"empty", {}}, 1.0f, 1.0f, true);
    EXPECT_FALSE(voice.IsValid());
    EXPECT_FALSE(audio.IsPlaying(voice));
    // The request is logged although it returned an invalid id, so a test can still see that it
    // was made.
    ASSERT_EQ(audio.Plays().size(), 1u);
    EXPECT_EQ(audio.Plays()[0].clip, "empty");
}

}  // namespace
}  // namespace pt
