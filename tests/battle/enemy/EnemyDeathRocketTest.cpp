// The lost battle: the rocket's strike in the order its clip fires it, with and without
// sound, and the lost-battle screen's buttons by stage.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/enemy/ClosingFixture.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/ui/Text.h"
#include "scene/ClosingClips.h"

namespace pt {
namespace {

TEST(EnemyDeathRocketTest, TheRocketStrikesInOrderAndEndsInTheRetreat) {
    const std::vector<std::string> rocketEvents = {"TurnOnPreFailedDeathSound", "NukeOne", "TurnOnPostFailedDeathSound",
                                                   "DestroyPlayah", "NukeSubsequent1", "NukeSubsequent",
                                                   "NukeSubsequent2", "NukeSubsequent3", "FinishCamShake"};
    std::vector<std::string> clipEvents;
    // Compares the event order the clip declares; the run below then checks what those events
    // bring about.
    for (const AnimationEvent& e : clips::EnemyRocket({0, 1}, {0, -2}).events) clipEvents.push_back(e.operation);
    EXPECT_EQ(clipEvents, rocketEvents);

    // The whole strike is played twice. Switching the sound off may change the recorded sounds and
    // nothing else that is checked here.
    for (const int soundOff : {0, 1}) {
        SCOPED_TRACE(soundOff != 0 ? "sound off" : "sound on");
        test::ClosingFixture f;
        f.lm().soundOffSettingsYes = soundOff;
        // With one throw left and far more health than it can take, the enemy survives the last
        // throw and the battle is lost.
        f.player().ammoAmount = 1;
        f.Throw(1000000);
        EnemyDeathRocket& r = f.rocket();
        const int untilRocket = f.StepUntil([&] { return r.gameObject().activeSelf(); });
        // 1.2 seconds at 30 frames a second are 36 frames; two frames either way are allowed.
        EXPECT_NEAR(untilRocket, 36, 2) << "1.2 s after the last throw";
        EXPECT_TRUE(f.player().failedDeathCamShake);
        EXPECT_TRUE(f.lm().DestroyedPlanetPSYes);

        // What the player sees, frame by frame, until the enemy begins to leave.
        std::vector<std::string> seen;
        // Adds an entry when something goes from off to on. The last state is taken by reference,
        // since it has to survive from one frame to the next.
        const auto note = [&](bool now, bool& was, const char* what) {
            if (now && !was) seen.push_back(what);
            was = now;
        };
        bool blast = false, heroGone = false, smoke1 = false, smoke2 = false, smoke3 = false, leaving = false;
        // The condition doubles as the observer: StepUntil evaluates it before each step, so every
        // frame is noted once. Things that begin in the same frame are recorded in the order of
        // these calls, so reordering them can change the result.
        f.StepUntil([&] {
            note(r.NukeMastahPS->particleCount() > 0, blast, "blast");
            note(!r.thePlayahBodyGO->activeSelf(), heroGone, "hero gone");
            note(r.PlanetSmokePSGO1->Get<ParticleSystem>()->isPlaying(), smoke1, "smoke 1");
            note(r.PlanetSmokePSGO3->Get<ParticleSystem>()->isPlaying(), smoke3, "smoke 3");
            note(r.PlanetSmokePSGO2->Get<ParticleSystem>()->isPlaying(), smoke2, "smoke 2");
            note(f.player().moveEnemyBack, leaving, "enemy leaves");
            return leaving;
        });
        EXPECT_EQ(seen, (std::vector<std::string>{"blast", "hero gone", "smoke 1", "smoke 3", "smoke 2", "enemy leaves"}));
        EXPECT_FALSE(r.gameObject().activeSelf()) << "the rocket hides itself at its end";
        EXPECT_FALSE(f.player().failedDeathCamShake) << "the shake died down first";
        for (GameObject* part : {r.thePlayahLegGO, r.thePlayahLeg1GO, r.thePlayahHeadGO}) EXPECT_FALSE(part->activeSelf());
        EXPECT_TRUE(r.CuteDeathPSGO->activeSelf());
        // A cast to a reference throws if the game runs with another audio backend, so the test
        // cannot pass without a recording.
        const auto& plays = dynamic_cast<RecordingAudioBackend&>(f.game->audio()).Plays();
        std::vector<std::string> strikeSounds;
        // Other clips played during the battle are passed over; the order and number of these two
        // are what count.
        for (const PlayRecord& p : plays)
            if (p.clip == "PreEnemyFailedDeath" || p.clip == "PostEnemyFailedDeath") strikeSounds.push_back(p.clip);
        const std::vector<std::string> heard = {"PreEnemyFailedDeath", "PostEnemyFailedDeath"};
        EXPECT_EQ(strikeSounds, soundOff == 0 ? heard : std::vector<std::string>());

        f.StepUntil([&] { return f.OnPostBattle(); });
        EXPECT_EQ(f.player().postBattleTitleText->text, "TRY AGAIN!");
        // The next battle brings the hero back.
        ASSERT_TRUE(f.Click(*f.player().postBattleCollectGO));
        f.PlayNextBattle();
        EXPECT_TRUE(r.thePlayahBodyGO->activeSelf());
        EXPECT_FALSE(r.CuteDeathPSGO->activeSelf());
    }
}

// The stage and adsFill are the input; doubled and panels say which parts of the screen must show.
struct LostLayoutCase {
    int stage;
    bool adsFill;
    bool doubled;
    bool panels;
};

TEST(EnemyDeathRocketTest, ALostStageZeroNeverOffersTheDoubledCoins) {
    // Stage 0 goes without the doubled offer although a video is there. Stage 3 without a video
    // loses the offer too, but keeps its panels, so the two depend on different conditions.
    const LostLayoutCase cases[] = {{0, true, false, false}, {3, true, true, true}, {3, false, false, true}};
    for (const LostLayoutCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "stage " << c.stage << (c.adsFill ? " with a video" : " without"));
        test::ClosingFixture f(c.adsFill);
        f.player().GetCurrentTempoInt = c.stage;
        f.player().totalCoinCollected = Int128(999);
        // The screen is opened directly on the state set above, with no battle played, so the
        // amounts are exact.
        f.player().LostBattleScreen();
        const PostBattleCollectLayout& b = f.player().postBattleCollect;
        // activeInHierarchy also needs the parents to be active, so a button inside a hidden group
        // does not count as shown.
        EXPECT_EQ(b.PBX2ButtGO->activeInHierarchy(), c.doubled);
        EXPECT_EQ(b.PBGroupNormalButtGO->activeInHierarchy(), c.doubled);
        // Either the group with the doubled offer or the solo button shows, never both.
        EXPECT_EQ(b.PBSoloNormalButtGO->activeInHierarchy(), !c.doubled);
        EXPECT_EQ(b.PostBattleChildCanvasGO1->activeSelf(), c.panels);
        EXPECT_EQ(b.PostBattleChildCanvasGO2->activeSelf(), c.panels);
        // The amount is read from the label of whichever button is showing.
        EXPECT_EQ((c.doubled ? b.GroupNormalText : b.SoloNormalText)->text, "999");
        if (c.doubled) {
            EXPECT_EQ(b.x2Text->text, "1998");
        }
        // The amount kept for collecting is the plain 999 in all three cases; 1998 is just what
        // the doubled button displays.
        EXPECT_EQ(f.lm().finalCollectedCoinVal, Int128(999));
    }
}

}  // namespace
}  // namespace pt
