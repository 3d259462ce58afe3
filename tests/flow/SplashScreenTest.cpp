// The splash and consent screens as a player meets them on a first start.
#include <gtest/gtest.h>

#include "battle/player/PlayahController.h"
#include "flow/LevelManager.h"
#include "flow/SplashScreen.h"
#include "platform/DesktopDevice.h"
#include "platform/PrefsStore.h"
#include "platform/SaveStore.h"
#include "platform/SimulatedAdNetwork.h"
#include "platform/anim/Animator.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/ui/Text.h"
#include "scene/SceneClips.h"
#include "state/SaveKeys.h"
#include "support/TestGame.h"

namespace pt {
namespace {

// The base class is built with NotStarted so that stored preferences can be put in place before
// the game first runs. Every start works on the same temporary folder, which is what lets a
// restart find the choices of the run before it.
struct SplashFixture : test::TestGame {
    explicit SplashFixture(std::optional<std::string> region, bool consentAlreadyShown = false)
        : TestGame(NotStarted{}), region_(region) {
        if (consentAlreadyShown) {
            // What a finished consent step leaves behind.
            PrefsStore prefs(dir.path() / "prefs.json");
            prefs.SetInt(kShownGDPRPrivacyMode, 1);
            prefs.SetInt(kGFPRFinished, 1);
        }
        Start();
    }
    // Restarts keep the device's region.
    void Start() {
        GameOptions o = test::HeadlessOptions(dir.path());
        // An empty region replaces whatever the headless options hold, so a test passing
        // std::nullopt plays on a device that reports no region.
        o.region = region_;
        TestGame::Start(std::move(o));
    }
    void Restart() {
        game->Pause(true);
        // The old game is destroyed before Start builds the next one, so two games never work on
        // the folder at the same time.
        game.reset();
        Start();
    }
    std::optional<std::string> region_;
    SplashScreen& splash() { return Get<SplashScreen>("SplashScreen"); }
    // Buttons sit exactly two levels below the panel, inside a card, and the first one with the
    // name wins. A missing button records a failure and returns the panel itself, because the
    // caller needs a valid reference to carry on with.
    GameObject& Button(GameObject& panel, const char* name) {
        for (GameObject* card : panel.children())
            for (GameObject* child : card->children())
                if (child->name == name) return *child;
        ADD_FAILURE() << "no button " << name;
        return panel;
    }
    // The count belongs to the current game object. After a restart it begins again, so the tests
    // expect 3 once more and not 6.
    int AdRequests() const { return static_cast<int>(game->ads().Requests().size()); }
};

TEST(SplashScreenTest, ConsentPanelsOnlyForExactConsentRegions) {
    struct Case {
        std::optional<std::string> region;
        bool consentShown;
        bool expectPanel;
    };
    // The region must match exactly, including its case: "EL" and "UK" bring up the panel while
    // "GR", "GB" and "de" do not. The last row has a consent region whose stored flags say that
    // the step is already done.
    const Case cases[] = {
        {"DE", false, true}, {"UK", false, true}, {"EL", false, true}, {"LI", false, true},
        {"GR", false, false}, {"GB", false, false}, {"de", false, false}, {"US", false, false},
        {std::nullopt, false, false}, {"DE", true, false},
    };
    for (const Case& c : cases) {
        SplashFixture f(c.region, c.consentShown);
        f.Step();
        const std::string what = c.region.value_or("(none)") + (c.consentShown ? " after consent" : "");
        EXPECT_EQ(f.splash().GDPRAdmobGO->activeSelf(), c.expectPanel) << what;
        // The splash animation stays disabled while a consent panel is open, so the two states are
        // always opposite.
        EXPECT_EQ(f.splash().jibunAnim->enabled(), !c.expectPanel) << what;
        EXPECT_EQ(f.game->Screen(), c.expectPanel ? "consent" : "splash") << what;
        // Without a panel the ads start at once: banner, rewarded video and interstitial.
        EXPECT_EQ(f.AdRequests(), c.expectPanel ? 0 : 3) << what;
    }
}

TEST(SplashScreenTest, OutsideConsentRegionsWritesTheChoiceForThePlayer) {
    SplashFixture f("GB");
    f.Step();
    // The default of -1 is neither 0 nor 1, so a key that was never written cannot pass for a
    // refusal stored as 0.
    EXPECT_EQ(f.game->prefs().GetInt(kGDPRPrivacyMode, -1), 0);
    EXPECT_EQ(f.game->prefs().GetInt(kShownGDPRPrivacyMode, -1), 1);
    EXPECT_EQ(f.game->prefs().GetInt(kGFPRFinished, -1), 1);
}

TEST(SplashScreenTest, RefusingAdConsentMakesEveryRequestNonPersonalisedAlsoAfterRestart) {
    SplashFixture f("DE");
    f.Step();
    // The two panels come one after the other: an answer to the ad panel opens the analytics
    // panel, and the screen remains "consent" until that one is answered too.
    ASSERT_TRUE(f.Click(f.Button(*f.splash().GDPRAdmobGO, "NoButton")));
    EXPECT_FALSE(f.splash().GDPRAdmobGO->activeSelf());
    EXPECT_TRUE(f.splash().AnalyticsEUGO->activeSelf());
    EXPECT_EQ(f.game->Screen(), "consent");
    ASSERT_TRUE(f.Click(f.Button(*f.splash().AnalyticsEUGO, "YesButton")));
    EXPECT_EQ(f.game->Screen(), "splash");
    EXPECT_TRUE(f.splash().jibunAnim->enabled());
    // The count is asserted before the loop, since a loop over an empty list would check nothing.
    // A request lacking the "npa" key also fails, because at() throws on a missing key.
    ASSERT_EQ(f.AdRequests(), 3);
    for (const auto& r : f.game->ads().Requests()) EXPECT_EQ(r.request.Extras().at("npa"), "1");

    f.Restart();
    f.Step();
    EXPECT_FALSE(f.splash().GDPRAdmobGO->activeSelf()) << "the consent screens are not shown again";
    ASSERT_EQ(f.AdRequests(), 3);
    // The new game shares only the folder and the region with the old one, so the refusal must
    // have come back from what was stored.
    for (const auto& r : f.game->ads().Requests()) EXPECT_EQ(r.request.Extras().at("npa"), "1");
}

TEST(SplashScreenTest, AcceptingAdConsentAsksForPersonalisedAdsAndOptOutOpensTheServicePage) {
    SplashFixture f("FR");
    f.Step();
    ASSERT_TRUE(f.Click(f.Button(*f.splash().GDPRAdmobGO, "YesButton")));
    for (const auto& r : f.game->ads().Requests()) EXPECT_TRUE(r.request.Extras().empty());
    ASSERT_TRUE(f.Click(f.Button(*f.splash().AnalyticsEUGO, "NoButton")));
    f.Step();  // the analytics service answers later
    ASSERT_FALSE(f.game->device().OpenedUrls().empty());
    EXPECT_EQ(f.game->prefs().GetInt(kShownGDPRPrivacyMode, -1), 1);
}

TEST(SplashScreenTest, PrivacyButtonsOpenTheirPages) {
    SplashFixture f("DE");
    f.Step();
    ASSERT_TRUE(f.Click(f.Button(*f.splash().GDPRAdmobGO, "PrivacyPolicyButton")));
    // The size is asserted first so that indexing element 0 below is valid, and it also shows that
    // one click opens one page.
    ASSERT_EQ(f.game->device().OpenedUrls().size(), 1u);
    EXPECT_EQ(f.game->device().OpenedUrls()[0].url, f.lm().settings.adNetworkPrivacyUrl);
}

TEST(SplashScreenTest, SplashPlaysItsWhooshMusicAndHandsOverToTheStageTitle) {
    SplashFixture f(std::nullopt);
    auto& player = f.Get<PlayahController>("PlayahController");
    // The hand-over time is turned into frames at 30 per second, the fraction is cut off and three
    // frames are added as margin. A time of 2.5, for instance, would give 75 + 3 = 78 steps.
    const int framesToHandOver = static_cast<int>(clips::kSplash.handOver * 30.0f) + 3;
    f.Step(framesToHandOver);
    EXPECT_FALSE(f.splash().jibunMastahGO->activeSelf());
    EXPECT_EQ(f.game->Screen(), "battle");
    EXPECT_TRUE(player.preBattleTextMeshProGO->activeSelf());
    EXPECT_EQ(player.preBattleTextMeshProParent->text, "STAGE");
    EXPECT_EQ(player.preBattleTextMeshPro->text, "0");
    EXPECT_FLOAT_EQ(player.preBattleTextMeshProAnim->speed, 0.5f);
    EXPECT_TRUE(player.NormalFightBGMGO->activeSelf());
    EXPECT_FALSE(player.BossFightBGMGO->activeSelf());

    // The cast to a reference throws std::bad_cast if the game runs on another audio backend,
    // which fails the test at this point.
    auto& recorder = dynamic_cast<RecordingAudioBackend&>(f.game->audio());
    int whooshes = 0;
    // Counts plays of this one clip among all recorded plays. Expecting exactly one catches a
    // sound restarted on later frames as well as a missing one.
    for (const auto& p : recorder.Plays()) whooshes += p.clip == "fooosh" ? 1 : 0;
    EXPECT_EQ(whooshes, 1);
}

TEST(SplashScreenTest, BossStageTitleAndMusicAfterSplash) {
    SplashFixture f(std::nullopt);
    // The running game has to be gone before the save is edited, and the inner block closes the
    // seeding store before the next game opens the same file. Restart does not fit here because it
    // leaves no gap between the two games.
    f.game.reset();
    {
        SaveStore seed = SaveStore::Open(f.dir.path() / "myFile.qsv");
        // Stage 20 is a boss stage, so the title reads "BOSS" over "BATTLE" in place of "STAGE"
        // and a number, and the boss music plays.
        seed.SaveInt(kLMCurrentLVLINT, 20);
        ASSERT_TRUE(seed.Sync());
    }
    f.Start();
    f.Step(static_cast<int>(clips::kSplash.handOver * 30.0f) + 3);
    auto& player = f.Get<PlayahController>("PlayahController");
    EXPECT_EQ(player.preBattleTextMeshProParent->text, "BOSS");
    EXPECT_EQ(player.preBattleTextMeshPro->text, "BATTLE");
    EXPECT_TRUE(player.noNeedToKeepSettingPreBattleTextStage);
    EXPECT_TRUE(player.BossFightBGMGO->activeSelf());
}

}  // namespace
}  // namespace pt
