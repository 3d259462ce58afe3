/*
 * Checks how a source component turns its own state and that of its object into calls on the audio
 * backend. A source gets a clip name and an audio context holding a backend and a clip library,
 * the world is booted, and the backend's log of plays and stops shows what came of it. Time moves
 * only when a case calls Advance on the backend, so the end of a sound is exact and needs no
 * waiting. The last case also watches the library's byte count to see when a music loop is let go.
 */
#include "platform/audio/AudioSource.h"

#include <gtest/gtest.h>

#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/audio/ClipLibrary.h"
#include "platform/audio/RecordingAudioBackend.h"

namespace pt {
namespace {

const ClipLibrary& Library() {
    static const ClipLibrary library;
    return library;
}

class AudioSourceTest : public testing::Test {
protected:
    // The source belongs to the world, and callers get a reference to it. Its fields are filled in
    // after Add, so anything that playOnEnable depends on must be set before world.Boot().
    AudioSource& Source(const std::string& clip, GameObject* parent = nullptr) {
        AudioSource& s = world.Create(clip, parent).Add<AudioSource>();
        s.clip = clip;
        s.audio = &context;
        return s;
    }

    // The order matters: members are destroyed in reverse, so the world and its sources go first,
    // while the context and backend they stop their sounds through still exist.
    RecordingAudioBackend backend;
    AudioContext context{&backend, &Library()};
    World world;
};

TEST_F(AudioSourceTest, PlayStartsTheClipAfreshAndStopEndsIt) {
    AudioSource& s = Source("weapahnThrow");
    world.Boot();
    s.pitch = 1.2f;
    s.volume = 0.5f;
    s.Play();
    ASSERT_EQ(backend.Plays().size(), 1U);
    EXPECT_EQ(backend.Plays()[0].clip, "weapahnThrow");
    EXPECT_EQ(backend.Plays()[0].pitch, 1.2f);
    EXPECT_EQ(backend.Plays()[0].volume, 0.5f);
    EXPECT_FALSE(backend.Plays()[0].loop);
    EXPECT_TRUE(s.isPlaying());

    s.Play();
    ASSERT_EQ(backend.Plays().size(), 2U);
    ASSERT_EQ(backend.Stops().size(), 1U) << "the sound still playing is cut off";
    EXPECT_EQ(backend.Stops()[0].voice, backend.Plays()[0].voice);

    const auto length = static_cast<float>(Library().Find("weapahnThrow")->DurationSeconds());
    // Pitch 1.2 shortens the sound to its length divided by 1.2; the extra 0.01 seconds steps just
    // past the end.
    backend.Advance(length / 1.2f + 0.01f);
    EXPECT_FALSE(s.isPlaying()) << "a one-shot ends by itself";

    s.Play();
    s.Stop();
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(backend.Stops().back().voice, backend.Plays().back().voice);
}

TEST_F(AudioSourceTest, ADisabledOrHiddenSourceOrAnUnknownClipPlaysNothing) {
    AudioSource& disabled = Source("hitMetal");
    AudioSource& hidden = Source("coinLoot");
    AudioSource& unknown = Source("noSuchSound");
    AudioSource& detached = Source("equip");
    detached.audio = nullptr;
    world.Boot();
    disabled.SetEnabled(false);
    hidden.gameObject().SetActive(false);
    // Each source has its own reason to stay silent: component disabled, object inactive, clip
    // name not in the library, no audio context. The empty log below shows that none of them even
    // reached the backend.
    for (AudioSource* s : {&disabled, &hidden, &unknown, &detached}) {
        s->Play();
        EXPECT_FALSE(s->isPlaying()) << s->clip;
    }
    EXPECT_TRUE(backend.Plays().empty());
}

TEST_F(AudioSourceTest, MusicPlaysWhileItsObjectIsShown) {
    GameObject& menu = world.Create("menu");
    AudioSource& music = Source("musicMenu", &menu);
    music.loop = true;
    music.playOnEnable = true;
    world.Boot();
    ASSERT_EQ(backend.Plays().size(), 1U);
    EXPECT_TRUE(backend.Plays()[0].loop);
    backend.Advance(60.0f);
    EXPECT_TRUE(music.isPlaying()) << "loops until stopped";

    // The source sits on a child object, so hiding the parent must reach it. Showing the parent
    // again starts a new play, hence two in the log, instead of resuming the old one.
    menu.SetActive(false);
    EXPECT_FALSE(music.isPlaying());
    menu.SetActive(true);
    EXPECT_TRUE(music.isPlaying());
    EXPECT_EQ(backend.Plays().size(), 2U);

    music.SetEnabled(false);  // the music setting turned off
    EXPECT_FALSE(music.isPlaying());
    music.SetEnabled(true);
    EXPECT_TRUE(music.isPlaying());
}

TEST(AudioSourceMusicTest, AMusicLoopMadeOnDemandLivesWhileItsSourcePlaysIt) {
    const ClipLibrary library(ClipLibrary::Music::WhileHeld);
    RecordingAudioBackend backend;
    AudioContext context{&backend, &library};
    // The baseline is taken before any music is held, so growth beyond it is the loop's samples.
    const std::size_t effects = library.bytes();
    {
        // The inner scope destroys the world while the library and backend live on, so the stop it
        // causes can still be read afterwards.
        World world;
        GameObject& music = world.Create("FightMusic");
        AudioSource& s = music.Add<AudioSource>();
        s.clip = "musicFight";
        s.loop = true;
        s.playOnEnable = true;
        s.audio = &context;
        world.Boot();
        ASSERT_TRUE(s.isPlaying());
        EXPECT_GT(library.bytes(), effects);
        music.SetActive(false);
        EXPECT_FALSE(s.isPlaying());
        EXPECT_EQ(library.bytes(), effects) << "let go once stopped";
        music.SetActive(true);
        ASSERT_TRUE(s.isPlaying());
        EXPECT_GT(library.bytes(), effects);
    }
    EXPECT_EQ(library.bytes(), effects) << "a source going away stops its loop and lets it go";
    ASSERT_FALSE(backend.Stops().empty());
    EXPECT_EQ(backend.Stops().back().clip, "musicFight");
    // The loop was still sounding when the stop arrived, so it was cut off by the source going
    // away and had not been stopped earlier.
    EXPECT_TRUE(backend.Stops().back().wasPlaying);
}

}  // namespace
}  // namespace pt
