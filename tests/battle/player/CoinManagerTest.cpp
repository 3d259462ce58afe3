// Coin pick-up: each coin that reaches the collector on the hero adds one pick-up's worth
// to the battle's coins, with a chime from a cycle of five and a short pulse; the coins
// of a won battle are the ones the post-battle screen shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/enemy/ClosingFixture.h"
#include "battle/enemy/Lvl1EnemyManager.h"
#include "battle/enemy/PostBattleCollectLayout.h"
#include "battle/enemy/TurnOffStageComplete.h"
#include "battle/player/CoinManager.h"
#include "battle/player/PlayahController.h"
#include "flow/LevelManager.h"
#include "platform/DesktopDevice.h"
#include "platform/World.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/ui/Text.h"

namespace pt {
namespace {

// Checks coin pick-up in three ways: by calling the collision handler directly, by letting the
// coins of one hit fly to the hero, and by fighting a battle to its end. Chimes and pulses are
// read back from the recording audio backend and the desktop device. Both keep growing lists, so a
// test either expects nothing earlier in them or subtracts what was there before. The running
// total lives in the player controller, the worth of one coin in the coin manager.
struct CoinFixture : test::ClosingFixture {
    CoinManager& coins() { return *player().coinManager; }
    ParticleSystem& coinEffect() { return *coins().gameObject().Get<ParticleSystem>(); }
    GameObject& collector() { return *game->world().FindObject("CoinCollector"); }
    RecordingAudioBackend& recorder() { return dynamic_cast<RecordingAudioBackend&>(game->audio()); }
    // The coin chimes played so far, in order.
    std::vector<std::string> Chimes() {
        std::vector<std::string> out;
        for (const PlayRecord& p : recorder().Plays())
            if (p.clip.starts_with("coinLoot")) out.push_back(p.clip);
        return out;
    }
    std::size_t Pulses() { return game->device().Vibrations().size(); }
};

struct PickUpCase {
    const char* name;
    int soundOff;
    int vibrationReverse;
    bool onCollector;
    std::vector<std::string> chimes;  // after six touches
    int pulses;
    int pickUps;
};

TEST(CoinManagerTest, SixTouchesOfTheCollectorChimeTheCycleAndPulseAsTheSettingsAllow) {
    // The sixth entry is the first one again, which proves that the cycle wraps.
    const std::vector<std::string> cycle = {"coinLoot1", "coinLoot2", "coinLoot3", "coinLoot4", "coinLoot", "coinLoot1"};
    const PickUpCase cases[] = {
            {"sound and vibration on", 0, 0, true, cycle, 6, 6},
            {"sound off", 1, 0, true, {}, 6, 6},
            {"vibration off", 0, 1, true, cycle, 0, 6},
            {"anything else touched", 0, 0, false, {}, 0, 0},
    };
    for (const PickUpCase& c : cases) {
        SCOPED_TRACE(c.name);
        CoinFixture f;
        f.lm().soundOffSettingsYes = c.soundOff;
        f.lm().vibrationReverseYes = c.vibrationReverse;
        CoinManager& m = f.coins();
        // Seven instead of the usual 1 tells the worth of a coin from the number of coins: six
        // pick-ups on top of 100 give 142, where merely counting touches would give 106.
        m.additionalAmtPlusOne = 7;
        f.player().totalCoinCollected = Int128(100);
        const std::size_t pulsesBefore = f.Pulses();
        GameObject& touched = c.onCollector ? f.collector() : f.enemy().gameObject();
        for (int i = 0; i < 6; ++i) m.OnParticleCollision(touched);
        EXPECT_EQ(f.Chimes(), c.chimes);
        EXPECT_EQ(f.Pulses() - pulsesBefore, static_cast<std::size_t>(c.pulses));
        EXPECT_EQ(f.player().totalCoinCollected, Int128(100 + 7 * c.pickUps));
        // Six audible pick-ups leave the index at 6 mod 5 = 1.
        EXPECT_EQ(m.coinSoundInt, c.soundOff == 0 && c.onCollector ? 1 : 0) << "a silent pick-up leaves the cycle where it was";
    }
}

TEST(CoinManagerTest, EveryCoinOfAHitFliesToTheHeroAndIsPickedUpOnce) {
    CoinFixture f;
    const int worth = f.coins().additionalAmtPlusOne;
    ASSERT_EQ(worth, 1) << "stage 0 without bonuses";
    // Enough health to outlive the hit, so the shower of a dying enemy cannot mix with the coins
    // counted here.
    f.enemy().enemyHealth = Int128(1000000);
    f.Touch(PointerPhase::Down);
    f.Touch(PointerPhase::Up);
    // The count is taken on the first frame that has coins, before they start to arrive, because
    // the total and the chimes are both compared with it.
    f.StepUntil([&] { return f.coinEffect().particleCount() > 0; }, 60);
    const int emitted = f.coinEffect().particleCount();
    ASSERT_GE(emitted, 5) << "a hit sprays 5 to 10 coins";
    ASSERT_LE(emitted, 10);
    f.StepUntil([&] { return f.coinEffect().particleCount() == 0; });
    f.Step(2);  // the last touch is heard in the next physics step
    EXPECT_EQ(f.player().totalCoinCollected, Int128(emitted * worth));
    EXPECT_EQ(f.Chimes().size(), static_cast<std::size_t>(emitted));
}

TEST(CoinManagerTest, AWonBattlesPickedUpCoinsAreWhatThePostBattleScreenShowsAndTheFirstWinAddsAThousand) {
    CoinFixture f;
    f.Throw(10);
    f.StepUntil([&] { return f.OnPostBattle(); });
    ASSERT_TRUE(f.OnPostBattle());
    const Int128 picked = f.player().totalCoinCollected;
    // One chime stands for one pick-up, so the expected total needs no knowledge of how many hits
    // the battle took. This relies on the sound being on, as a silent pick-up leaves no chime to
    // count.
    EXPECT_EQ(picked, Int128(static_cast<int64_t>(f.Chimes().size()) * f.coins().additionalAmtPlusOne));
    EXPECT_GE(picked, Int128(100)) << "the final shower alone is 100 coins";
    EXPECT_EQ(f.coinEffect().particleCount(), 0) << "every coin is in before the screen shows";
    EXPECT_EQ(f.collect().SoloNormalText->text, picked.ToString());
    // The bonus goes into the final value but not into the label: 130 coins picked up would show
    // as 130 and be kept as 1130.
    EXPECT_EQ(f.lm().finalCollectedCoinVal, picked + Int128(1000));
}

}  // namespace
}  // namespace pt
