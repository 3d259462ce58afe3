// The settings menu as a player meets it in battle: the gear opens it, the toggles switch
// sound, music and vibration and keep them, the consent panels recreate the ads, the
// privacy buttons open their pages; the rate prompt; and Esc, which presses the gear or
// the close button.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/ShortcutPress.h"
#include "battle/enemy/Lvl1EnemyManager.h"
#include "battle/player/PlayahController.h"
#include "flow/LevelManager.h"
#include "platform/DesktopDevice.h"
#include "platform/PrefsStore.h"
#include "platform/SaveStore.h"
#include "platform/SimulatedAdNetwork.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/ui/Text.h"
#include "scene/SceneClips.h"
#include "state/SaveKeys.h"
#include "support/TestGame.h"

namespace pt {
namespace {

// What a run leaves in the two stores before the game starts.
struct Seed {
    // Left unset, no save file is written at all, which is a different start from a saved stage 0.
    std::optional<int> stage;
    std::map<std::string, int> prefs;
};

struct SettingsFixture : test::TestGame {
    // The base is built without starting a game, so both stores can be filled first. The region is
    // kept in a member because every later start needs it again.
    explicit SettingsFixture(Seed seed = {}, std::optional<std::string> region = std::nullopt)
        : TestGame(NotStarted{}), region_(std::move(region)) {
        if (seed.stage) {
            SaveStore save = SaveStore::Open(dir.path() / "myFile.qsv");
            save.SaveInt(kLMCurrentLVLINT, *seed.stage);
            // Fatal assertions return from the function and cannot be used in a constructor, so a
            // failed write is reported with the non-fatal form.
            EXPECT_TRUE(save.Sync());
        }
        PrefsStore prefs(dir.path() / "prefs.json");
        for (const auto& [key, value] : seed.prefs) prefs.SetInt(key, value);
        // Has to come last: a game started earlier would come up before the seeded values were in
        // place.
        StartPastSplash();
    }
    // A new run on the same data folder, without going to the background first: every
    // setting must already be on disk.
    void StartPastSplash() {
        // Built anew for each start because Start takes the options by move. The same folder and
        // region go in each time, so a restart differs from the first run only by what was stored
        // in between.
        GameOptions o = test::HeadlessOptions(dir.path());
        o.region = region_;
        Start(std::move(o));
        Step(static_cast<int>(clips::kSplash.handOver * 30.0f) + 3);
    }
    void RestartWithoutPause() {
        // The old game is destroyed before the new one starts, so two games never hold the same
        // data folder together.
        game.reset();
        StartPastSplash();
    }

    void OpenMenu() { ASSERT_TRUE(Click(Child(*lm().SettingsCanvasGO, "SettingsButton"))); }
    // The button's name is added to the failure message, since many tests press several buttons
    // through this one line.
    void Press(GameObject& panel, std::string_view button) { ASSERT_TRUE(Click(Child(panel, button))) << button; }
    void PressInMenu(std::string_view button) { Press(*lm().SettingsMenuGO, button); }

    int Clicks() {
        int n = 0;
        // Counts over the whole run of the current game, so tests compare with a count taken
        // earlier. The reference cast throws if the game was started with another audio backend.
        for (const PlayRecord& p : dynamic_cast<RecordingAudioBackend&>(game->audio()).Plays()) n += p.clip == "normalButtClick" ? 1 : 0;
        return n;
    }
    // The fallback of -1 tells a setting that was never stored from one stored as 0, which means
    // switched on.
    int Pref(std::string_view key) { return game->prefs().GetInt(key, -1); }

    std::optional<std::string> region_;
};

TEST(SettingsMenuTest, SoundOffAndOnAgainClicksOnceAndSwitchesEverySharedSound) {
    SettingsFixture f;
    f.OpenMenu();
    EXPECT_TRUE(f.lm().SettingsMenuGO->activeInHierarchy());
    EXPECT_EQ(f.lm().soundSettingText->text, "SOUND : ON");
    // Every sound of the shared set: each can play only while sound is on.
    GameObject& sharedSounds = *f.lm().normalButtClickSound->gameObject().parent();
    // The group is reached through the parent of one known sound, so a sound added beside it is
    // covered without touching the test. Each child needs an AudioSource, as the pointer is
    // dereferenced directly.
    const auto playable = [&](bool expected) {
        for (GameObject* o : sharedSounds.children()) {
            const AudioSource& s = *o->Get<AudioSource>();
            // Both conditions count: a source that is enabled on an inactive object is still
            // silent, and so is a disabled source on an active one.
            EXPECT_EQ(s.enabled() && o->activeInHierarchy(), expected) << o->name;
        }
    };
    // Taken once the menu is open, so a click made by the gear is not part of the comparison.
    const int clicksBefore = f.Clicks();

    f.PressInMenu("SoundButton");
    EXPECT_EQ(f.lm().soundSettingText->text, "SOUND : OFF");
    EXPECT_EQ(f.lm().soundOffSettingsYes, 1);
    EXPECT_EQ(f.Pref(kSoundOffSettingsYes), 1);
    playable(false);
    // Any other button would do here; it is pressed to show that it stays silent too. The
    // unchanged count covers both presses, so switching sound off makes no click either.
    f.PressInMenu("MusicButton");
    EXPECT_EQ(f.Clicks(), clicksBefore) << "no click while sound is off";

    f.PressInMenu("SoundButton");
    EXPECT_EQ(f.lm().soundSettingText->text, "SOUND : ON");
    EXPECT_EQ(f.lm().soundOffSettingsYes, 0);
    EXPECT_EQ(f.Pref(kSoundOffSettingsYes), 0);
    playable(true);
    // Three presses since the count was taken add one click in all: none for sound off, none for
    // music, one for sound on.
    EXPECT_EQ(f.Clicks(), clicksBefore + 1) << "the click is heard once, on switching back on";
}

TEST(SettingsMenuTest, EverySettingIsOnDiskAtOnceAndTheMenuReadsItBack) {
    SettingsFixture f;
    f.OpenMenu();
    // All three settings start as on, so one press each leaves every one of them off, stored as 1.
    for (const char* toggle : {"SoundButton", "MusicButton", "VibrationButton"}) f.PressInMenu(toggle);
    f.RestartWithoutPause();

    // Checked before the menu is opened, so the values must have been loaded by the start of the
    // game and not by the menu.
    EXPECT_EQ(f.lm().soundOffSettingsYes, 1);
    EXPECT_EQ(f.lm().vibrationReverseYes, 1);
    EXPECT_EQ(f.player().musicOffSettingsYes, 1);
    EXPECT_FALSE(f.player().NormalFightBGMGO->activeSelf()) << "the first battle starts without music";
    f.OpenMenu();
    EXPECT_EQ(f.lm().soundSettingText->text, "SOUND : OFF");
    EXPECT_EQ(f.lm().musicSettingText->text, "MUSIC : OFF");
}

TEST(SettingsMenuTest, MusicSwitchedBackOnPlaysTheStagesFightMusic) {
    struct Case {
        int stage;
        bool boss;
    };
    // Stage 20 has the boss music, and 21 shows that the next stage goes back to the normal one.
    // Stage 0 is written to the save like the others.
    for (const Case c : {Case{0, false}, Case{20, true}, Case{21, false}}) {
        SCOPED_TRACE(c.stage);
        // A new game for each case, as the stage is read from the save when the game starts.
        SettingsFixture f({c.stage, {}});
        PlayahController& player = f.player();
        f.OpenMenu();
        const int clicksBefore = f.Clicks();

        f.PressInMenu("MusicButton");
        EXPECT_EQ(f.lm().musicSettingText->text, "MUSIC : OFF");
        EXPECT_EQ(player.musicOffSettingsYes, 1);
        EXPECT_EQ(f.Pref(kMusicOffSettingsYes), 1);
        // Switching music off must silence all three tracks, not just the one that was playing.
        for (GameObject* music : {player.NormalFightBGMGO, player.BossFightBGMGO, player.MenuBGMGO}) EXPECT_FALSE(music->activeSelf());

        f.PressInMenu("MusicButton");
        EXPECT_EQ(f.lm().musicSettingText->text, "MUSIC : ON");
        EXPECT_EQ(player.musicOffSettingsYes, 0);
        EXPECT_EQ(f.Pref(kMusicOffSettingsYes), 0);
        // Exactly one fight track may come back. Turning on the wrong one, or both, fails one of
        // these two checks.
        EXPECT_EQ(player.BossFightBGMGO->activeSelf(), c.boss);
        EXPECT_EQ(player.NormalFightBGMGO->activeSelf(), !c.boss);
        EXPECT_FALSE(player.MenuBGMGO->activeSelf());
        // The count was taken after the gear was pressed, so the two clicks are those of music off
        // and music on.
        EXPECT_EQ(f.Clicks(), clicksBefore + 2) << "each toggle clicks while sound is on";
    }
}

TEST(SettingsMenuTest, VibrationLabelShowsTheStoredSettingFromTheStartAndEachToggle) {
    struct Case {
        int vibrationOn;  // the stored flag: 1 is off
        const char* labelAtStart;
        const char* labelAfterToggle;
    };
    for (const Case c : {Case{0, "VIBRATION : ON", "VIBRATION : OFF"}, Case{1, "VIBRATION : OFF", "VIBRATION : ON"}}) {
        SCOPED_TRACE(c.vibrationOn);
        // The flag is seeded before the game starts, so the first label comes from the store and
        // not from a toggle.
        SettingsFixture f({std::nullopt, {{std::string(kVibrationOn), c.vibrationOn}}});
        f.OpenMenu();
        EXPECT_EQ(f.lm().vibrationSettingText->text, c.labelAtStart);
        // Closing and reopening guards against a menu that flips the setting, or falls back to a
        // default label, each time it is shown.
        f.PressInMenu("CloseButton");
        f.OpenMenu();
        EXPECT_EQ(f.lm().vibrationSettingText->text, c.labelAtStart) << "opening the menu again leaves it alone";

        f.PressInMenu("VibrationButton");
        // Swaps the two stored values: 0 becomes 1 and 1 becomes 0.
        const int flipped = 1 - c.vibrationOn;
        EXPECT_EQ(f.lm().vibrationSettingText->text, c.labelAfterToggle);
        EXPECT_EQ(f.lm().vibrationReverseYes, flipped);
        // The enemy manager holds its own copy of the flag, which has to change together with the
        // one in the level manager and the stored one.
        EXPECT_EQ(f.Get<Lvl1EnemyManager>("Lvl1EnemyManager").jibunReverseVibrationYes, flipped);
        EXPECT_EQ(f.Pref(kVibrationOn), flipped);
    }
}

TEST(SettingsMenuTest, AnAdConsentAnswerRecreatesEveryAdWithItAndKeepsItAfterARestart) {
    struct Case {
        const char* name;
        std::optional<std::string> region;
        std::map<std::string, int> prefs;  // what earlier runs chose
        const char* answer;
        bool nonPersonalised;
    };
    // A stored mode of 0 stands for personalised ads and 1 for refused, the same values the checks
    // below expect after an answer.
    const std::map<std::string, int> acceptedAtSplash = {
            {std::string(kShownGDPRPrivacyMode), 1}, {std::string(kGFPRFinished), 1}, {std::string(kGDPRPrivacyMode), 0}};
    const std::map<std::string, int> refusedBefore = {{std::string(kGDPRPrivacyMode), 1}};
    // The cases cover both directions: two go to refused, from an empty store and from an earlier
    // acceptance, and one goes from a stored 1 back to 0.
    const Case cases[] = {
            {"outside the consent regions, refused", std::nullopt, {}, "NoButton", true},
            {"in a consent region, refused", "DE", acceptedAtSplash, "NoButton", true},
            {"outside the consent regions, accepted after a refusal", "US", refusedBefore, "YesButton", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SettingsFixture f({std::nullopt, c.prefs}, c.region);
        // Reads the ad network through the fixture on each call, so it also works on the new game
        // after a restart. It returns copies, which stay valid when the old game and its request
        // list are gone.
        const auto requestsSince = [&](std::size_t first) {
            const auto& all = f.game->ads().Requests();
            return std::vector<SimulatedAdNetwork::RequestRecord>(all.begin() + static_cast<std::ptrdiff_t>(first), all.end());
        };
        // A refusal must send npa=1 and nothing else. After an acceptance the extras must be
        // empty, so a leftover npa from the earlier refusal fails the test.
        const auto expectChoice = [&](const std::vector<SimulatedAdNetwork::RequestRecord>& requests) {
            for (const auto& r : requests) {
                if (c.nonPersonalised) {
                    EXPECT_EQ(r.request.Extras(), (std::map<std::string, std::string>{{"npa", "1"}})) << AdFormatName(r.format);
                } else {
                    EXPECT_TRUE(r.request.Extras().empty()) << AdFormatName(r.format);
                }
            }
        };
        // The ids are kept from before the answer, as a different id is what shows that an ad was
        // created again and not just reloaded.
        const BannerId banner = f.lm().bannerView;
        const InterstitialId interstitial = f.lm().interstitial;
        const std::size_t before = f.game->ads().Requests().size();
        f.OpenMenu();
        f.PressInMenu("AdConsentButton");
        ASSERT_TRUE(f.lm().AdmobPrivacySettingsBase->activeInHierarchy());
        f.Press(*f.lm().AdmobPrivacySettingsBase, c.answer);

        EXPECT_FALSE(f.lm().AdmobPrivacySettingsBase->activeInHierarchy());
        EXPECT_TRUE(f.lm().SettingsMenuGO->activeInHierarchy()) << "back in the menu";
        EXPECT_EQ(f.lm().GDPRPrivacyModeInt, c.nonPersonalised ? 1 : 0);
        EXPECT_EQ(f.Pref(kGDPRPrivacyMode), c.nonPersonalised ? 1 : 0);
        EXPECT_EQ(f.Pref(kGFPRFinished), 1);
        EXPECT_NE(f.lm().bannerView, banner) << "a new banner";
        EXPECT_NE(f.lm().interstitial, interstitial) << "a new interstitial";
        const auto made = requestsSince(before);
        // Fatal, because the next lines index the list. The order is fixed as well: banner,
        // rewarded, interstitial.
        ASSERT_EQ(made.size(), 3u);
        EXPECT_EQ(made[0].format, AdFormat::Banner);
        EXPECT_EQ(made[1].format, AdFormat::Rewarded);
        EXPECT_EQ(made[2].format, AdFormat::Interstitial);
        expectChoice(made);

        f.RestartWithoutPause();
        // The new game has a new request list, so three is the full count for this run and the
        // check below starts from index 0.
        EXPECT_EQ(f.game->ads().Requests().size(), 3u) << "the ads start at once";
        expectChoice(requestsSince(0));
    }
}

TEST(SettingsMenuTest, PrivacyButtonsOpenTheirPagesAndTheAnalyticsAnswersCloseItsPanel) {
    struct Case {
        const char* panelButton;  // in the menu, or opening a consent panel
        const char* button;       // on that panel, if any
        std::optional<std::string> opened;
        bool panelStaysOpen;
    };
    // The expected pages come from default-constructed settings, so a changed default address
    // needs no edit here.
    const FlowSettings pages;
    const GameOptions options;
    const Case cases[] = {
            {"PrivacyPolicyButton", nullptr, pages.gamePrivacyUrl, false},
            {"AdConsentButton", "PrivacyPolicyButton", pages.adNetworkPrivacyUrl, true},
            {"AnalyticsButton", "PrivacyPolicyButton", pages.analyticsPrivacyUrl, true},
            {"AnalyticsButton", "NoButton", options.analyticsOptOutUrl, false},
            {"AnalyticsButton", "YesButton", std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.panelButton) + " " + (c.button != nullptr ? c.button : ""));
        SettingsFixture f;
        // Starting the game already requests ads, so the later check compares with this count
        // instead of zero.
        const std::size_t requests = f.game->ads().Requests().size();
        f.OpenMenu();
        f.PressInMenu(c.panelButton);
        // Without a second button the page opens straight from the menu; panelStaysOpen is not
        // read for that case.
        if (c.button != nullptr) {
            // The string_view makes this a comparison of text; two plain const char* would be
            // compared by address.
            GameObject& panel = std::string_view(c.panelButton) == "AdConsentButton" ? *f.lm().AdmobPrivacySettingsBase
                                                                                      : *f.lm().AnalyticsSettingsBase;
            ASSERT_TRUE(panel.activeInHierarchy());
            f.Press(panel, c.button);
            f.Step();  // the analytics service answers later
            EXPECT_EQ(panel.activeInHierarchy(), c.panelStaysOpen);
        }
        const auto& opened = f.game->device().OpenedUrls();
        // Fatal, since the first element is read below. The size also catches a page opened twice,
        // and the last case, a yes to analytics, must open none.
        ASSERT_EQ(opened.size(), c.opened ? 1u : 0u);
        if (c.opened) {
            EXPECT_EQ(opened[0].url, *c.opened);
        }
        EXPECT_EQ(f.game->ads().Requests().size(), requests) << "the ads are left alone";
    }
}

TEST(SettingsMenuTest, RatePromptOpensTheStorePageOnlyForYesAndClosesEitherWay) {
    for (const char* answer : {"YesButton", "NoButton"}) {
        SCOPED_TRACE(answer);
        // A new game for each answer keeps the page opened by yes out of the list checked for no.
        SettingsFixture f;
        // The weapon shop offers it after a battle.
        f.lm().RateUsGO->SetActive(true);
        f.Press(*f.lm().RateUsGO, answer);
        EXPECT_FALSE(f.lm().RateUsGO->activeInHierarchy());
        const auto& opened = f.game->device().OpenedUrls();
        if (std::string_view(answer) == "YesButton") {
            ASSERT_EQ(opened.size(), 1u);
            EXPECT_EQ(opened[0].url, f.lm().settings.storePageUrl);
        } else {
            EXPECT_TRUE(opened.empty());
        }
    }
}

// Esc in the window: a tap where its shortcut points, and which handler that reaches; in
// the menus, with no gear to tap, the menu opening by itself.
std::string PressEscape(SettingsFixture& f) {
    // There is a point only while the shortcut has something to tap. Without one the menus get
    // their own way in, and if that declines as well the key has done nothing.
    const std::optional<Vec2> at = ShortcutPoint(*f.game, kSettingsShortcut);
    if (!at) {
        if (!OpenSettingsInMenus(*f.game)) return "nothing";
        f.Step();
        return "OpenMainSettingsMenu in the menus";
    }
    // Read before the tap, which changes it. The returned name is worked out from this state, not
    // observed, so callers also check whether the menu is really open.
    const bool wasOpen = f.lm().SettingsMenuGO->activeInHierarchy();
    // Press and release are queued at the same point and handled by the single step below, making
    // one complete tap.
    f.game->world().QueuePointer({PointerPhase::Down, *at});
    f.game->world().QueuePointer({PointerPhase::Up, *at});
    f.Step();
    return wasOpen ? "CloseMainSettingsMenu" : "OpenMainSettingsMenu";
}

TEST(SettingsMenuTest, EscapeOpensTheMenuInBattleAndInTheMenusAndClosesItAgain) {
    SettingsFixture f;
    ASSERT_EQ(f.game->Screen(), "battle");
    EXPECT_EQ(PressEscape(f), "OpenMainSettingsMenu");
    EXPECT_TRUE(f.lm().SettingsMenuGO->activeInHierarchy());
    EXPECT_EQ(PressEscape(f), "CloseMainSettingsMenu") << "the open menu covers the gear";
    EXPECT_FALSE(f.lm().SettingsMenuGO->activeInHierarchy());

    // Between battles the gear is hidden with the battle's overlays, and back with them;
    // the post-battle card keeps the key for itself, the menus open the settings anyway.
    ASSERT_TRUE(f.player().Call("LostBattleScreen"));
    // Gives the game a step to bring up the post-battle card before the key is tried.
    f.Step();
    EXPECT_EQ(PressEscape(f), "nothing");
    ASSERT_TRUE(f.Click(*f.player().postBattleCollectGO));
    ASSERT_EQ(f.game->Screen(), "menus");
    EXPECT_EQ(PressEscape(f), "OpenMainSettingsMenu in the menus");
    EXPECT_TRUE(f.lm().SettingsMenuGO->activeInHierarchy());
    EXPECT_EQ(PressEscape(f), "CloseMainSettingsMenu") << "the menu's close button is over the menus too";
    EXPECT_FALSE(f.lm().SettingsMenuGO->activeInHierarchy());

    // An interstitial over the menus: the key opens nothing behind it.
    SimulatedAdNetwork& ads = f.game->ads();
    ads.Configure(true, 0.0f);
    // The test makes and shows its own interstitial, so it does not depend on when the game would
    // show one.
    const InterstitialId inter = ads.CreateInterstitial("inter", {});
    ads.LoadAd(inter, AdRequest::Builder().Build());
    // The load has to be processed by a step before the ad can be shown, and the step after Show
    // puts it on screen.
    f.Step();
    ads.Show(inter);
    f.Step();
    ASSERT_TRUE(ads.InterstitialOnScreen());
    EXPECT_EQ(PressEscape(f), "nothing");
    EXPECT_FALSE(f.lm().SettingsMenuGO->activeInHierarchy()) << "no menu waits behind the ad";
    // 30 * 6 = 180 steps, six seconds of game time, pass before the ad is closed. The result of
    // closing is asserted because the presses below need the menus uncovered.
    f.Step(30 * 6);
    ASSERT_TRUE(ads.CloseInterstitial());
    f.Step();
    EXPECT_EQ(PressEscape(f), "OpenMainSettingsMenu in the menus");
    // Closing the menu again leaves the tap area free for the click that starts the next battle.
    EXPECT_EQ(PressEscape(f), "CloseMainSettingsMenu");
    ASSERT_TRUE(f.Click(f.Child(*f.lm().TapHereToPlayCanvasGO, "TapArea")));
    ASSERT_EQ(f.game->Screen(), "battle");
    // Back in battle the key must go through the gear again, which shows that the gear returned
    // with the other overlays.
    EXPECT_EQ(PressEscape(f), "OpenMainSettingsMenu");
}

}  // namespace
}  // namespace pt
