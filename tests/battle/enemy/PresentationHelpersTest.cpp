// The battle's short-lived effects that end themselves: the self-timed ones, the praise
// word whose animation lets the next word be drawn, and the shooting stars' draw.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "battle/enemy/InvokeTurnOffJibun.h"
#include "battle/enemy/ShootingStarAnim.h"
#include "battle/player/PlayahController.h"
#include "flow/LevelManager.h"
#include "platform/GameObject.h"
#include "platform/ScriptedRandom.h"
#include "platform/World.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "scene/SceneClips.h"
#include "support/TestGame.h"

namespace pt {
namespace {

constexpr float kFastFrame = 1.0f / 60.0f;
// Two frames either side of the moment an effect should hide.
constexpr double kSlack = 2.0 / 60.0;

// The delay repeats the number that add hands to the component, so the two must be changed
// together. One is a double and the other a float; the difference is far below kSlack.
struct SelfTimedCase {
    const char* name;
    std::function<void(GameObject&)> add;
    double delay;
};

const SelfTimedCase kSelfTimed[] = {
        {"metal sparks", [](GameObject& o) { o.Add<InvokeTurnOffJibun>(InvokeTurnOffJibun::Use{"InvokeTurnOffJibun", "TurnOffMetalSparks", 1.5f}); }, 1.5},
        {"shield pieces", [](GameObject& o) { o.Add<InvokeTurnOffJibun>(InvokeTurnOffJibun::Use{"InvokeTurnOffJibun2", "TurnOffShieldPieces", 1.2f}); }, 1.2},
        {"0.6 s effect", [](GameObject& o) { o.Add<InvokeTurnOffJibun>(InvokeTurnOffJibun::Use{"InvokeTurnOffJibun3", "TurnOffJibunGO", 0.6f}); }, 0.6},
};

// An effect on its own in a world, shown from the first frame.
struct SelfTimedEffect {
    // The component goes on before Boot, so the world starts with the effect complete and its wait
    // counts from the beginning of the clock.
    explicit SelfTimedEffect(const SelfTimedCase& c) : effect(world.Create(c.name)) {
        c.add(effect);
        world.Boot();
    }
    // Frames until the scaled clock has reached `seconds`.
    void RunTo(double seconds) {
        while (world.time.time + 1e-6 < seconds) world.Frame(kFastFrame);
    }
    // Must stay declared above effect: members are initialised in the order of declaration, and
    // effect refers to an object that this world creates.
    World world;
    GameObject& effect;
};

TEST(PresentationHelpersTest, SelfTimedEffectsHideThemselvesTheirDelayAfterShowingInGameTime) {
    for (const SelfTimedCase& c : kSelfTimed) {
        SCOPED_TRACE(c.name);
        SelfTimedEffect f(c);
        // Half speed: the wait is measured on the game's clock.
        f.world.time.timeScale = 0.5f;
        // For the 1.5 s effect this stops at about 1.467 s, still shown, and the next run at about
        // 1.533 s, hidden. At half speed that takes about twice as many frames, so a wait counted
        // in unscaled time would end too early and fail here.
        f.RunTo(c.delay - kSlack);
        EXPECT_TRUE(f.effect.activeSelf());
        f.RunTo(c.delay + kSlack);
        EXPECT_FALSE(f.effect.activeSelf());
    }
}

TEST(PresentationHelpersTest, ShowingAgainStartsTheWaitAfresh) {
    for (const SelfTimedCase& c : kSelfTimed) {
        SCOPED_TRACE(c.name);
        SelfTimedEffect f(c);
        // Hidden early by something else, then shown again before the first wait is out.
        f.RunTo(c.delay * 0.25);
        f.effect.SetActive(false);
        const double shownAgain = c.delay * 0.5;
        f.RunTo(shownAgain);
        f.effect.SetActive(true);
        f.RunTo(shownAgain + c.delay - kSlack);
        EXPECT_TRUE(f.effect.activeSelf());
        f.RunTo(shownAgain + c.delay + kSlack);
        EXPECT_FALSE(f.effect.activeSelf());
    }
}

// The real game past its splash, its draws scripted.
struct PresentedBattle : test::TestGame {
    PresentedBattle() : test::TestGame(NotStarted{}) {
        GameOptions o = test::HeadlessOptions(dir.path());
        auto scripted = std::make_unique<ScriptedRandom>(1);
        // Taken before the move below, which leaves scripted empty. The pointer does not own the
        // object, so it is good only while the game keeps its random source.
        random = scripted.get();
        o.random = std::move(scripted);
        Start(std::move(o));
        // Steps are counted at 30 frames a second. The cast drops any part of a frame, and the
        // three extra frames carry the game past the hand-over.
        Step(static_cast<int>(clips::kSplash.handOver * 30.0f) + 3);
    }
    ScriptedRandom* random = nullptr;
};

TEST(PresentationHelpersTest, ThePraiseWordsEndLetsTheNextHitDrawAWord) {
    PresentedBattle f;
    PlayahController& player = f.player();
    GameObject& word = *player.InProgressBattleTextMastahGO;
    word.SetActive(true);
    // Set by hand along with the word, as no hit is made here. It must still be true halfway and
    // false after 30 frames, which ties the clearing to the end of the animation and not to its
    // start.
    player.summoningInProgressBattleTexts = true;
    f.Step(15);  // halfway through the word's animation
    EXPECT_TRUE(word.activeSelf());
    EXPECT_TRUE(player.summoningInProgressBattleTexts);
    f.Step(15);
    EXPECT_FALSE(word.activeSelf());
    EXPECT_FALSE(player.summoningInProgressBattleTexts);
}

TEST(PresentationHelpersTest, TheTitleBeforeABattleSwooshesInWhenSoundIsOnAndHidesAtItsEnd) {
    for (const int soundOff : {0, 1}) {
        SCOPED_TRACE(soundOff != 0 ? "sound off" : "sound on");
        PresentedBattle f;
        f.lm().soundOffSettingsYes = soundOff;
        AudioSource& swoosh = *f.lm().preBattleSwooshSound;
        // Silences anything the start of the game set playing, so that isPlaying below answers for
        // this showing of the title alone.
        swoosh.Stop();
        GameObject& title = *f.player().preBattleTextMeshProGO;
        // Hidden first so that the next line is a real change from hidden to shown, even if the
        // title was already up.
        title.SetActive(false);
        title.SetActive(true);
        f.Step();
        EXPECT_EQ(swoosh.isPlaying(), soundOff == 0);
        // The animator's speed shortens the clip: 2 s at speed 2 would last 1 s, or 30 frames.
        // With the one step already made, the checks fall about two frames before the end and two
        // frames after it.
        const float length = clips::PreBattleTitle().length / f.player().preBattleTextMeshProAnim->speed;
        f.Step(static_cast<int>(length * 30.0f) - 3);
        EXPECT_TRUE(title.activeSelf());
        f.Step(4);
        EXPECT_FALSE(title.activeSelf());
    }
}

TEST(PresentationHelpersTest, EachShootingStarFliesWhenItsDrawIsAtMostOneHalf) {
    for (const bool byShowingTheGroup : {false, true}) {
        SCOPED_TRACE(byShowingTheGroup ? "the group shown" : "a battle set up");
        PresentedBattle f;
        ShootingStarAnim& stars = *f.player().shootingStarAnim;
        // Queued only once the battle is up, so the start of the game cannot use them. 0.5 sits on
        // the limit and must fly, while 0.51 just misses it.
        f.random->PushMany({0.5f, 0.51f, 0.2f, 0.9f});
        if (byShowingTheGroup) {
            stars.ShootingStarMastah->SetActive(false);
            stars.ShootingStarMastah->SetActive(true);
        } else {
            stars.BeginShootingStar();
        }
        // Nothing left over means that all four numbers were used, so the stars below can be
        // matched to them in order.
        EXPECT_EQ(f.random->Pending(), 0);
        EXPECT_TRUE(stars.ShootingStarGO[0]->activeSelf());
        EXPECT_FALSE(stars.ShootingStarGO[1]->activeSelf());
        EXPECT_TRUE(stars.ShootingStarGO[2]->activeSelf());
        EXPECT_FALSE(stars.ShootingStarGO[3]->activeSelf());
    }
}

}  // namespace
}  // namespace pt
