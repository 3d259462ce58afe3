// The weapon shop as a player meets it after a battle: padlocks by stage, free and bought
// unlocks with their effect, equipping, upgrades, the maxed state, and what the save file
// holds across a restart.
#include "shop/weapons/WeaponSRManager.h"

#include <gtest/gtest.h>

#include "app/PointerReach.h"
#include "platform/Input.h"
#include "platform/PrefsStore.h"
#include "platform/ScriptedRandom.h"
#include "platform/SimulatedAdNetwork.h"
#include "platform/SaveStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "scene/SceneClips.h"
#include "scene/WeaponTable.h"
#include "state/SaveKeys.h"
#include "support/TestGame.h"

namespace pt {
namespace {

using WSR = WeaponSRManager;

struct WeaponShopFixture : test::TestGame {
    WeaponShopFixture() { PastSplash(); }
    explicit WeaponShopFixture(NotStarted) : TestGame(NotStarted{}) {}
    // Turns the splash's hand-over time in seconds into steps at 30 a second. The cast drops any
    // fraction of a step, and the 3 extra steps make sure the hand-over is past.
    void PastSplash() { Step(static_cast<int>(clips::kSplash.handOver * 30.0f) + 3); }
    WSR& shop() { return Get<WSR>("WeaponSRManager"); }
    // Opens a second store on the game's save file, so a check reads what reached the disk.
    // LevelManager::qsvFile is the live store and can differ from it until a full save.
    SaveStore SavedFile() { return SaveStore::Open(game->saveFile()); }

    // Loses a battle on `stage`, collects, and waits for the menus.
    void OpenShop(int32_t stage, Int128 coins) {
        so().currentLvlIntSO = stage;
        // A failed ASSERT in this helper leaves only the helper: the calling test runs on, and its
        // own checks then fail on a shop that never opened.
        ASSERT_TRUE(player().Call("LostBattleScreen"));
        Step();
        // Two different buttons can end a battle. The first is used when it is showing, otherwise
        // the normal button of the other group.
        GameObject* collect = player().postBattleCollectGO;
        if (!collect->activeSelf()) collect = player().postBattleCollect.PBGroupNormalButtGO;
        ASSERT_TRUE(Click(*collect));
        Step(15);
        ASSERT_EQ(game->Screen(), "menus");
        // Set last, so the total is exactly `coins` whatever the lost battle and the collect did
        // to it.
        so().TotalCoinCountInt128SO = coins;
    }
    // Takes the weapon number counted from 1, while the array counts from 0: weapon 11 is entry
    // 10.
    GameObject& Cell(int n) { return *shop().WeaponMastahRectXform[static_cast<std::size_t>(n - 1)]; }
    bool ClickIn(int n, std::string_view button) { return Click(Child(Cell(n), button)); }
    // Buttons of an owned weapon sit one level deeper, under the cell's "Owned" child, while the
    // unlock button is looked up on the cell itself through ClickIn.
    bool ClickOwned(int n, std::string_view button) { return Click(Child(Child(Cell(n), "Owned"), button)); }
};

TEST(WeaponSRManagerTest, AFreshInstallOpensWeapon2AndEquipsWeapon1) {
    WeaponShopFixture t;
    WSR& s = t.shop();
    const SaveStore& save = *LevelManager::qsvFile;
    // The stored number is already 3 while only weapon 2 offers its unlock: the loop below finds
    // weapons 3 and up still padlocked.
    EXPECT_EQ(save.LoadInt(kSaveWeaponLockUnlockSkill), 3);
    EXPECT_EQ(save.LoadInt(kEquippedWeaponNomborInt), 1);
    // Weapon 1 has no padlock or unlock button, so these arrays start at weapon 2 and weapon n is
    // entry n - 2. The level and price arrays start at weapon 1 (entry n - 1), and
    // unlockedWeaponBool is indexed by the weapon number itself. Mixing these up checks a
    // neighbouring weapon.
    EXPECT_TRUE(s.GreyButtUnlockGO[0]->activeSelf());
    EXPECT_FALSE(s.PadlockedGO[0]->activeSelf());
    for (int n = 3; n <= WSR::kWeapons; ++n) {
        EXPECT_TRUE(s.PadlockedGO[static_cast<std::size_t>(n - 2)]->activeSelf()) << "weapon " << n;
        EXPECT_FALSE(s.GreyButtUnlockGO[static_cast<std::size_t>(n - 2)]->activeSelf()) << "weapon " << n;
    }
    EXPECT_EQ(s.eqWeaponINT, 1);
    // The player already carries weapon 1's numbers, though no equip button was tapped and no
    // battle was fought.
    EXPECT_EQ(t.player().ammoAmount, 40);
    EXPECT_EQ(t.player().powerAmount, Int128(10));
    EXPECT_EQ(t.player().criticalPowerAmount, Int128(20));
}

TEST(WeaponSRManagerTest, AFreeUnlockPlaysItsEffectWithTheListBlockedThenOpensTheCell) {
    WeaponShopFixture t;
    t.OpenShop(0, Int128(0));
    WSR& s = t.shop();
    ASSERT_TRUE(t.ClickIn(2, "UnlockButton"));
    EXPECT_TRUE(s.UnlockWeaponCanvasGO->activeSelf());
    EXPECT_TRUE(s.UIGraphicRayRay->ignoreTouches);
    // The weapon is not owned at the tap. The flag turns true only when the effect ends, which is
    // why the same check is repeated after the steps below.
    EXPECT_FALSE(s.unlockedWeaponBool[2]);
    EXPECT_FALSE(t.ClickOwned(1, "EquipButton")) << "the list takes no touch during the unlock";
    EXPECT_EQ(t.game->Screen(), "menus") << "nor does the play area behind it";
    // At 30 steps a second this is about 1.17 seconds, enough to outlast the one-second effect.
    t.Step(35);
    EXPECT_TRUE(s.unlockedWeaponBool[2]);
    EXPECT_FALSE(s.UIGraphicRayRay->ignoreTouches);
    EXPECT_FALSE(s.GreyButtUnlockGO[0]->activeSelf());
    EXPECT_TRUE(s.WeaponMastahGO[0]->activeSelf());
    EXPECT_FALSE(s.UnlockWeaponCanvasGO->activeSelf()) << "the effect hides itself";
}

TEST(WeaponSRManagerTest, ABoughtUnlockTakesExactlyThePriceOrShowsTheNotEnoughCoinsPanel) {
    WeaponShopFixture t;
    // This price table begins at weapon 11, so entry 0 is weapon 11's price.
    const Int128 price(kWeaponUnlockPrices11To21[0]);
    // One coin short is the nearest total that must still be refused. Stage 60 is far enough for
    // weapon 11 to show its unlock button instead of a padlock.
    t.OpenShop(60, price - Int128(1));
    WSR& s = t.shop();
    // Weapon 11's cell at the top of the list's view.
    const Rect view = ui::RectOf(s.jibunSR->gameObject());
    const Rect list = ui::RectOf(*s.jibunSR->content);
    // How far the cell's top lies below the list's top, with y growing upwards.
    const float scrolled = list.max.y - ui::RectOf(t.Cell(11)).max.y;
    // The normalized position is 1 at the top and 0 at the bottom, and the list can travel its own
    // height less the view's. With a list of 1000, a view of 200 and a cell 400 down, the position
    // is 1 - 400 / 800 = 0.5.
    s.jibunSR->SetVerticalNormalizedPosition(1.0f - scrolled / (list.size().y - view.size().y));
    t.Step();
    ASSERT_TRUE(t.ClickIn(11, "UnlockButton"));
    EXPECT_TRUE(s.NotEnoughCoinCanvasPanelGO->activeSelf());
    // The refused tap must leave the total untouched.
    EXPECT_EQ(t.so().TotalCoinCountInt128SO, price - Int128(1));
    ASSERT_TRUE(t.Click(test::TestGame::Child(*s.NotEnoughCoinCanvasPanelGO, "CloseButton")));
    EXPECT_FALSE(s.NotEnoughCoinCanvasPanelGO->activeSelf());

    t.so().TotalCoinCountInt128SO = price;
    ASSERT_TRUE(t.ClickIn(11, "UnlockButton"));
    // Checked before any step: the coins go at the tap, while the weapon is owned only after the
    // effect.
    EXPECT_EQ(t.so().TotalCoinCountInt128SO, Int128(0));
    t.Step(35);
    EXPECT_TRUE(s.unlockedWeaponBool[11]);
}

TEST(WeaponSRManagerTest, EquippingMovesTheBorderAndReachesTheSaveAndTheBattleOnlyAtTheFullSave) {
    WeaponShopFixture t;
    t.OpenShop(0, Int128(0));
    WSR& s = t.shop();
    ASSERT_TRUE(t.ClickIn(2, "UnlockButton"));
    t.Step(35);
    ASSERT_TRUE(t.ClickOwned(2, "EquipButton"));
    EXPECT_EQ(s.eqWeaponINT, 2);
    // The border is a single object that is moved under the equipped cell, so its parent tells
    // which weapon is marked.
    EXPECT_EQ(s.WeaponSelectionBorderIMG->gameObject().parent(), &t.Cell(2));
    EXPECT_TRUE(s.EQWeaponCanvasGO->activeSelf());
    EXPECT_EQ(LevelManager::qsvFile->LoadInt(kEquippedWeaponNomborInt), 1) << "equipping writes nothing";
    EXPECT_EQ(t.player().ammoAmount, kWeaponBaseAmmo[0]) << "weapon 1 is handed over until the full save";

    // Going back to play runs the full save and hands the equipped weapon to the player. The
    // checks before this call see the old weapon in both places, those after it see the new one.
    ASSERT_TRUE(t.lm().Call("BackToPlayMode"));
    EXPECT_EQ(t.SavedFile().LoadInt(kEquippedWeaponNomborInt), 2);
    EXPECT_TRUE(t.SavedFile().LoadBool(WeaponUnlockedKey(2)));
    // The player counts weapons from 0, so weapon 2 is 1 here, while eqWeaponINT and the saved
    // number are both 2.
    EXPECT_EQ(t.player().selectedWeaponInt, 1);
    EXPECT_EQ(t.player().ammoAmount, kWeaponBaseAmmo[1]);
    EXPECT_EQ(t.player().powerAmount, Int128(kWeaponBasePower[1]));
}

TEST(WeaponSRManagerTest, UpgradesRaiseOneTrackEachAndTheirLevelsSurviveARestartUnderTheirKeys) {
    WeaponShopFixture t;
    t.OpenShop(0, Int128(1000000));
    WSR& s = t.shop();
    ASSERT_TRUE(t.ClickOwned(1, "POWERUpgrade"));
    ASSERT_TRUE(t.ClickOwned(1, "AMMOUpgrade"));
    EXPECT_EQ(s.currentPowerLevelArray[0], 1);
    EXPECT_EQ(s.currentAmmoLevelArray[0], 1);
    // One level adds 1 to each track of weapon 1: power goes from 10 to 11, ammunition from 40 to
    // 41.
    EXPECT_EQ(s.currentPowerAmtArray[0], Int128(11));
    EXPECT_EQ(s.currentAmmoAmtArray[0], 41);
    // Weapon 1's first power upgrade raises the next price by 9. Only the base prices have been
    // paid so far, as the coin check below shows.
    const int32_t next = kWeaponBasePowerPrice[0] + 9;
    EXPECT_EQ(s.upgradePowerCostPriceArray[0], Int128(next));
    EXPECT_EQ(s.UpgradingPowerButtonCoinValueText[0]->text, WSR::UpgradeLabel(Int128(next)));
    EXPECT_EQ(t.so().TotalCoinCountInt128SO,
              Int128(1000000 - kWeaponBasePowerPrice[0] - kWeaponBaseAmmoPrice[0]));
    EXPECT_EQ(LevelManager::qsvFile->LoadInt(PowerLevelKey(1)), 0) << "a purchase writes nothing";

    // Weapon 6's ammunition level, under its key with the double l.
    s.currentAmmoLevelArray[5] = 3;
    // The level above was written straight into the array, past the upgrade button, so its changed
    // mark is set by hand as well.
    s.changedAmmoWeap[5] = true;
    ASSERT_TRUE(t.lm().Call("BackToPlayMode"));
    t.Restart();
    t.PastSplash();
    // The shop is looked up again from here on, because `s` was obtained before the restart.
    EXPECT_EQ(t.shop().currentPowerLevelArray[0], 1);
    EXPECT_EQ(t.shop().currentAmmoLevelArray[0], 1);
    EXPECT_EQ(t.shop().currentAmmoLevelArray[5], 3);
    // The key is spelled out instead of built with AmmoLevelKey, so a change in that function
    // cannot hide a change in the file.
    EXPECT_EQ(t.SavedFile().LoadInt("CurrentAmmoLevellWeap6"), 3);
    EXPECT_FALSE(t.SavedFile().KeyExists("CurrentAmmoLevelWeap6"));
}

TEST(WeaponSRManagerTest, Weapon65BoughtIsStillOwnedAfterAFullSaveAndARestart) {
    WeaponShopFixture t;
    t.OpenShop(280, Int128::Max());
    // Runs the handler directly, so the cell need not be scrolled into view first. The largest
    // coin total covers whatever the price is.
    ASSERT_TRUE(t.shop().Call("NormalUnlockWeapon", 65));
    t.Step(35);
    ASSERT_TRUE(t.shop().unlockedWeaponBool[65]);
    ASSERT_TRUE(t.lm().Call("BackToPlayMode"));
    t.Restart();
    t.PastSplash();
    EXPECT_TRUE(t.shop().unlockedWeaponBool[65]);
    // Entry 63 is weapon 65, since this array starts at weapon 2.
    EXPECT_TRUE(t.shop().WeaponMastahGO[63]->activeSelf());
}

TEST(WeaponSRManagerTest, AnUpgradeFoundMaxxedAtLoadShowsMaxxedOnAnInactiveButton) {
    // The game must not run yet: the level has to be in the file before the shop loads it.
    WeaponShopFixture t{test::TestGame::NotStarted{}};
    {
        // The block closes this store before the game opens the same file.
        SaveStore seed = SaveStore::Open(t.dir.path() / "myFile.qsv");
        seed.SaveInt(PowerLevelKey(1), 2147483647);  // the power wraps past 32 bits
        ASSERT_TRUE(seed.Sync());
    }
    t.Start();
    t.PastSplash();
    WSR& s = t.shop();
    EXPECT_TRUE(s.maxxedPowerLevelArray[0]);
    EXPECT_EQ(s.UpgradingPowerButtonCoinValueText[0]->text, "MAXXED");
    EXPECT_EQ(s.CurrentPowerValueText[0]->text, "170141.188g");
    EXPECT_FALSE(s.PowerButtonBlueButton[0]->interactable);
    EXPECT_EQ(s.PowerButtonBlueButtImg[0]->sprite, s.greyBlankButtonSprite);
    // Loading alone marks the track as maxed in the live store, with no upgrade tapped.
    EXPECT_TRUE(LevelManager::qsvFile->LoadBool(MaxxedPowerKey(1)));
    // The battle gets the largest power, never a wrapped negative critical.
    EXPECT_EQ(t.player().powerAmount, Int128::Max());
    // On a fresh install the critical is twice the power, 20 to 10. Twice Int128::Max() would wrap
    // to -2, so the critical has to stop at the top too.
    EXPECT_EQ(t.player().criticalPowerAmount, Int128::Max());

    // Its handler run anyway only applies the maxed state again: no coins, no level.
    t.so().TotalCoinCountInt128SO = Int128(1000000);
    ASSERT_TRUE(s.Call("UpgradingPowerButton", 1));
    EXPECT_EQ(t.so().TotalCoinCountInt128SO, Int128(1000000));
    EXPECT_EQ(s.currentPowerLevelArray[0], 2147483647);
}

TEST(WeaponSRManagerTest, TheFirstShopOnStage4AsksForARatingOnce) {
    WeaponShopFixture t;
    t.OpenShop(4, Int128(0));
    EXPECT_TRUE(t.shop().RateUSGO->activeSelf());
    // The mark that the prompt was shown is kept in the preferences, not in the save file. It is
    // what keeps the second opening below quiet.
    EXPECT_EQ(t.game->prefs().GetInt(kRateUsShown), 1);
    t.lm().Call("RateUsNo");
    t.OpenShop(4, Int128(0));
    EXPECT_FALSE(t.shop().RateUSGO->activeSelf());
}

TEST(WeaponSRManagerTest, TheListKeepsWhereItWasScrolledWhileItIsHidden) {
    WeaponShopFixture t;
    t.OpenShop(0, Int128(0));
    WSR& s = t.shop();
    s.jibunSR->SetVerticalNormalizedPosition(0.25f);
    ASSERT_TRUE(t.lm().Call("BackToPlayMode"));
    // Leaving the shop records the position, and the next opening puts it back.
    EXPECT_NEAR(s.jibunSRPos, 0.25f, 1e-3f);
    t.OpenShop(0, Int128(0));
    EXPECT_NEAR(s.jibunSR->verticalNormalizedPosition(), 0.25f, 1e-3f);
}

// Between two cells and beside them there is no button, only the list: the wheel and a
// finger scroll it there too, and the list keys (which aim at the list's centre) find it
// when a gap sits at the centre.
TEST(WeaponSRManagerTest, TheListScrollsFromTheGapsBetweenAndBesideItsCells) {
    WeaponShopFixture t;
    t.OpenShop(0, Int128(0));
    WSR& s = t.shop();
    World& w = t.game->world();
    GameObject& content = *s.jibunSR->content;
    const Rect view = ui::RectOf(s.jibunSR->gameObject());
    // With y growing upwards, a cell's lower edge is min.y and the next cell's upper edge is
    // max.y, so their mean is the middle of the gap.
    const float gap12 = (ui::RectOf(t.Cell(1)).min.y + ui::RectOf(t.Cell(2)).max.y) * 0.5f;
    const float gap23 = (ui::RectOf(t.Cell(2)).min.y + ui::RectOf(t.Cell(3)).max.y) * 0.5f;
    const float beside = ui::RectOf(t.Cell(2)).min.x - 2.0f;
    // The spot must lie beside the cell yet still inside the view, or the test would point outside
    // the list.
    ASSERT_GT(beside, view.min.x);
    const struct {
        const char* where;
        Vec2 at;
    } spots[] = {
        {"between cells 1 and 2", {view.center().x, gap12}},
        {"beside cell 2", {beside, ui::RectOf(t.Cell(2)).center().y}},
    };
    for (const auto& spot : spots) {
        // Both spots were measured with the list at its start, so it goes back there before each
        // gesture.
        content.rect()->anchoredPosition.y = 0.0f;
        // The third value is the wheel's turn and the fourth counts pages. One notch down moves
        // the content up by exactly scrollSensitivity.
        w.QueuePointer({PointerPhase::Scroll, spot.at, -1.0f, 0});
        t.Step();
        EXPECT_FLOAT_EQ(content.rect()->anchoredPosition.y, s.jibunSR->scrollSensitivity) << "the wheel " << spot.where;

        content.rect()->anchoredPosition.y = 0.0f;
        w.QueuePointer({PointerPhase::Down, spot.at});
        // Ten moves of 20 units, one per step, make a drag of 200. The check asks for more than
        // 150, leaving room for travel lost before the list starts to follow.
        for (int i = 1; i <= 10; ++i) {
            w.QueuePointer({PointerPhase::Move, spot.at + Vec2(0.0f, 20.0f * static_cast<float>(i))});
            t.Step();
        }
        w.QueuePointer({PointerPhase::Up, spot.at + Vec2(0.0f, 200.0f)});
        t.Step();
        EXPECT_GT(content.rect()->anchoredPosition.y, 150.0f) << "a drag " << spot.where;
    }

    // The gap between cells 2 and 3 at the list's centre, where the list keys aim.
    s.jibunSR->velocity = Vec2(0.0f);
    // gap23 was measured with the content at 0, so raising the content by the difference puts the
    // gap on the centre: a centre at 500 and a gap at 420 need 80.
    content.rect()->anchoredPosition.y = view.center().y - gap23;
    t.Step();
    const std::optional<Vec2> centre = PointerReach(w, &t.game->ads()).VisibleList();
    ASSERT_TRUE(centre.has_value()) << "the list keys find the list";
    const float before = content.rect()->anchoredPosition.y;
    w.QueuePointer({PointerPhase::Scroll, *centre, 0.0f, -1});
    t.Step();
    // One page is the height of the view.
    EXPECT_FLOAT_EQ(content.rect()->anchoredPosition.y, before + view.size().y) << "Page Down";
}

TEST(WeaponSRManagerTest, LeavingForBattleDuringTheUnlockEffectStillOwnsAndSavesTheWeapon) {
    WeaponShopFixture t;
    t.OpenShop(0, Int128(0));
    ASSERT_TRUE(t.ClickIn(2, "UnlockButton"));
    // The play area above the shop still takes the tap before the effect's second is over.
    ASSERT_TRUE(t.lm().Call("BackToPlayMode"));
    // No step has run since the tap, so leaving itself completes the unlock. That has to happen
    // before the save, or the file would miss the weapon.
    EXPECT_TRUE(t.shop().unlockedWeaponBool[2]);
    EXPECT_FALSE(t.shop().UIGraphicRayRay->ignoreTouches);
    EXPECT_TRUE(t.SavedFile().LoadBool(WeaponUnlockedKey(2)));
}

// The list's opening after a battle, with its draw scripted: an interstitial, the banner,
// the rate prompt, and the rewarded video asked for when none is loaded.
struct ShopAdsFixture : WeaponShopFixture {
    ShopAdsFixture() : WeaponShopFixture(NotStarted{}) {
        GameOptions o = test::HeadlessOptions(dir.path());
        auto scripted = std::make_unique<ScriptedRandom>(1);
        // The game takes ownership of the generator, and this plain pointer is kept only to push
        // draws into it later.
        random = scripted.get();
        o.random = std::move(scripted);
        Start(std::move(o));
        PastSplash();
        Step(30);  // the first interstitial has loaded
    }
    // Leaves for a battle and comes back to the shop on `stage` with the list's draw at `r`.
    bool Interstitial(int32_t stage, float r) {
        if (game->Screen() == "menus") {
            lm().Call("BackToPlayMode");
            Step(120);  // past the stage's title
        }
        so().currentLvlIntSO = stage;
        player().Call("LostBattleScreen");
        Step();
        // Pushed just before the collect, so that the list's opening is what uses the draw.
        if (stage > 4) random->Push(r);  // up to stage 4 the opening draws nothing
        GameObject* collect = player().postBattleCollectGO;
        if (!collect->activeSelf()) collect = player().postBattleCollect.PBGroupNormalButtGO;
        EXPECT_TRUE(Click(*collect));
        // This also holds for an opening spared by DoNotLoadInter, so the draw is made there too.
        EXPECT_EQ(random->Pending(), 0) << "the list's opening made its draw";
        // Noted before the loop below closes the ad, since afterwards nothing would be left to
        // see.
        const bool shown = game->ads().InterstitialOnScreen().has_value();
        while (game->ads().InterstitialOnScreen()) {
            Step(30);
            game->ads().CloseInterstitial();
        }
        lm().Call("RateUsNo");  // stage 4's prompt: not now
        Step(30);  // the next interstitial loads
        return shown;
    }
    ScriptedRandom* random = nullptr;
};

// The calls form one sequence, as each opening past stage 4 moves the count. Draws of 0.44, 0.43,
// 0 and 0 give no, yes, yes and no: the third may follow the second, the fourth may not follow the
// third.
TEST(WeaponSRManagerTest, AnInterstitialComesPastStage4WithTheChanceAndNotRightAfterAnotherWithinACount) {
    ShopAdsFixture t;
    EXPECT_FALSE(t.Interstitial(4, 0.0f)) << "stage 4 shows the banner";
    // Every second opening past stage 4 lets an interstitial follow the one before.
    EXPECT_FALSE(t.Interstitial(5, 0.44f)) << "just over the chance";
    EXPECT_TRUE(t.Interstitial(5, 0.43f)) << "the chance's edge";
    EXPECT_TRUE(t.Interstitial(5, 0.0f)) << "the count has just let one follow";
    EXPECT_FALSE(t.Interstitial(5, 0.0f)) << "right after one, within the count";
    EXPECT_TRUE(t.lm().bannerIsLoaded);

    // The opening before this one showed no interstitial and a draw of 0 passes the chance, so
    // only this flag can hold the ad back.
    t.shop().DoNotLoadInter = true;  // a rewarded video has just paid out
    EXPECT_FALSE(t.Interstitial(6, 0.0f));
    EXPECT_FALSE(t.shop().DoNotLoadInter) << "it spares one opening";
    EXPECT_TRUE(t.Interstitial(6, 0.0f));
}

}  // namespace
}  // namespace pt
