/*
 * Checks the set of built-in clips as a whole: which names exist, how loud they are, how the coin
 * chimes rise, whether the music loops join, and how long music stays in memory. Most cases read
 * one shared library that keeps its music from the start. The last case builds a second library
 * that makes music on request, and compares it with the shared one by names, samples and byte
 * count. Clips are handed out as shared pointers, and in that second mode the holders decide how
 * long a loop lives.
 */
#include "platform/audio/ClipLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/audio/AudioTestSignals.h"
#include "platform/audio/SoundSynth.h"

namespace pt {
namespace {

// Built once: every case here reads the same clips.
const ClipLibrary& SharedLibrary() {
    static const ClipLibrary library;
    return library;
}

// Every clip the game's scene asks for by name.
const std::vector<std::string> kGameClips = {
    "normalButtClick", "equip", "unEquip", "upgradingWeap", "resetingGem", "resetGemSuccess",
    "bottomMenuSkillMaxxed", "additionalCoinAmtFreeGift", "freeGiftMenuSwoosh", "postBattleMenuSwoosh",
    "topMenuSwoosh", "coinShopSwoosh", "preBattleSwoosh", "postBattleSwoosh", "unlockingWeap",
    "unlockingWeapSkill", "unlockingBonusSkill", "masteredWeapSkill", "masteredBonusSkill", "weapahnThrow",
    "enemyHitNormal", "enemyHitCritical", "PreEnemySuccessDeath", "PostEnemySuccessDeath",
    "PreEnemyFailedDeath", "PostEnemyFailedDeath", "hitMetal", "coinLoot", "coinLoot1", "coinLoot2",
    "coinLoot3", "coinLoot4", "coinPurchaseSuccess", "fooosh", "musicMenu", "musicFight", "musicBoss"};

TEST(ClipLibraryTest, EveryClipTheGameNamesIsAudibleFiniteAndUnclipped) {
    for (const std::string& name : kGameClips) {
        SCOPED_TRACE(name);
        const std::shared_ptr<const AudioClip> clip = SharedLibrary().Find(name);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->name, name);
        ASSERT_FALSE(clip->samples.empty());
        const float peak = Peak(test::Floats(*clip));
        EXPECT_LE(peak, 0.9f);
        EXPECT_GT(peak, 0.3f) << "too quiet to hear over the music";
    }
    std::vector<std::string> expected = kGameClips;
    std::sort(expected.begin(), expected.end());
    // Names() comes back sorted, so the expected list is sorted too. Comparing whole lists also
    // catches a clip that the library has but the game's list lacks, so a new clip must be added
    // in both places.
    EXPECT_EQ(SharedLibrary().Names(), expected);
    EXPECT_EQ(SharedLibrary().Find("noSuchSound"), nullptr);
}

TEST(ClipLibraryTest, CoinChimesClimbInTheOrderThePickUpsPlayThem) {
    // The cycle ends on the name without a number, which must therefore be the highest chime.
    // Starting from 0 Hz lets the first one pass; after that a chime following one of 1000 Hz must
    // be above 1050 Hz.
    const std::vector<std::string> cycle = {"coinLoot1", "coinLoot2", "coinLoot3", "coinLoot4", "coinLoot"};
    double previousHz = 0.0;
    for (const std::string& name : cycle) {
        SCOPED_TRACE(name);
        const double hz = test::ZeroCrossingHz(test::Floats(*SharedLibrary().Find(name)));
        EXPECT_GT(hz, previousHz * 1.05) << "each chime a clear step above the last";
        previousHz = hz;
    }
}

TEST(ClipLibraryTest, MusicLoopsLastLongEnoughAndJoinWithoutAClick) {
    for (const char* name : {"musicMenu", "musicFight", "musicBoss"}) {
        SCOPED_TRACE(name);
        // The pointer returned by Find is gone at the end of this statement, so the reference
        // relies on the library keeping its music. With Music::WhileHeld the clip would go with
        // that pointer.
        const AudioClip& music = *SharedLibrary().Find(name);
        EXPECT_GE(music.DurationSeconds(), 8.0);
        EXPECT_LE(music.DurationSeconds(), 16.0);
        // Looping jumps from the last sample to the first: both ends must meet.
        EXPECT_NEAR(music.At(music.samples.size() - 1), music.At(0), 0.02f);
        EXPECT_NEAR(music.At(0), 0.0f, 0.02f);
    }
}

TEST(ClipLibraryTest, MusicMadeWhileHeldIsTheKeptMusicAndGoesWithItsLastHolder) {
    const ClipLibrary onDemand(ClipLibrary::Music::WhileHeld);
    // Music is listed by name even while none of it is in memory.
    EXPECT_EQ(onDemand.Names(), SharedLibrary().Names());
    const std::size_t effects = onDemand.bytes();
    for (const char* name : {"musicMenu", "musicFight", "musicBoss"}) {
        SCOPED_TRACE(name);
        std::shared_ptr<const AudioClip> held = onDemand.Find(name);
        ASSERT_NE(held, nullptr);
        EXPECT_EQ(held->name, name);
        EXPECT_TRUE(held->samples == SharedLibrary().Find(name)->samples) << "the very samples made at the start";
        // Samples are stored as 16-bit integers, two bytes each, so a loop of 400,000 samples adds
        // 800,000 bytes to the count.
        const std::size_t loop = held->samples.size() * sizeof(std::int16_t);
        EXPECT_EQ(onDemand.bytes(), effects + loop);
        std::shared_ptr<const AudioClip> again = onDemand.Find(name);
        // This compares addresses, not contents: asking again while the loop is held must not
        // build a second copy.
        EXPECT_EQ(again, held) << "a second holder shares the loop";
        EXPECT_EQ(onDemand.bytes(), effects + loop);
        // Dropping one of two holders changes nothing; dropping the last brings the count back to
        // the effects alone, so the library's own record of the loop does not keep it alive.
        held.reset();
        EXPECT_EQ(onDemand.bytes(), effects + loop) << "still held once";
        again.reset();
        EXPECT_EQ(onDemand.bytes(), effects);
    }
    EXPECT_EQ(onDemand.Find("noSuchSound"), nullptr);
    EXPECT_NE(onDemand.Find("coinLoot"), nullptr);
}

}  // namespace
}  // namespace pt
