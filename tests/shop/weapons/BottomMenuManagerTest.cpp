// The bottom menu's boosts as a player meets them: the menu slides in after collecting,
// the icons pick a boost, the upgrade button buys it a level at a time up to "MAX", and
// every new visit starts the boosts at 0 again.
#include "shop/weapons/BottomMenuManager.h"

#include <gtest/gtest.h>

#include "battle/player/PlayahController.h"
#include "flow/LevelManager.h"
#include "platform/DesktopDevice.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scene/MastahAsset.h"
#include "scene/SceneClips.h"
#include "support/TestGame.h"

namespace pt {
namespace {

using BMM = BottomMenuManager;

// Each test gets its own started game, already past the splash. The hand-over time is in seconds
// and the game steps 30 frames a second, with three more frames as a margin.
struct BottomMenuFixture : test::TestGame {
    BottomMenuFixture() { Step(static_cast<int>(clips::kSplash.handOver * 30.0f) + 3); }
    BMM& menu() { return Get<BMM>("BottomMenuManager"); }

    // Loses a battle on `stage` with `coins` picked up, collects them and waits for the
    // bar to slide in.
    void OpenMenu(int32_t stage, int64_t coins) {
        // Stage and coins go straight into the running game and have to be set before the battle
        // is lost, since the collect step and the menu's prices are built on them.
        so().currentLvlIntSO = stage;
        player().totalCoinCollected = Int128(coins);
        ASSERT_TRUE(player().Call("LostBattleScreen"));
        Step();
        // The plain collect button: alone, or beside the x2 offer past stage 0.
        GameObject* collect = player().postBattleCollectGO;
        if (!collect->activeSelf()) collect = player().postBattleCollect.PBGroupNormalButtGO;
        ASSERT_TRUE(Click(*collect));
        // The bar needs these frames to slide in; the icons and the button are tapped only after
        // that.
        Step(15);
        ASSERT_EQ(game->Screen(), "menus");
    }
    GameObject& Icon(int32_t icon) {
        // The array order has to match the boost constants, as the index is used unchecked. The
        // out of range index that UpgradePrice accepts would read past the end here.
        Image* images[] = {menu().ATKIconIMG, menu().MoveSpeedIconIMG, menu().CoinBoostahIconIMG};
        return images[icon]->gameObject();
    }
    bool ClickIcon(int32_t icon) { return Click(Icon(icon)); }
    bool ClickUpgrade() { return Click(menu().BlueUpgradeButton->gameObject()); }
    void Upgrade(int times) {
        // A failed ASSERT leaves only this method and the calling test runs on, so the purchase
        // number in the message tells where the series broke.
        for (int i = 0; i < times; ++i) ASSERT_TRUE(ClickUpgrade()) << "purchase " << i + 1;
    }
    // A tap wherever it lands, as a finger would.
    void TapAt(Vec2 at) {
        // Press and release are queued together and handled by the one step. Nothing reports what
        // was hit, so callers check the state afterwards.
        game->world().QueuePointer({PointerPhase::Down, at});
        game->world().QueuePointer({PointerPhase::Up, at});
        Step();
    }
    // Counts since the game started, so a test interested in one action takes the count before it
    // and compares.
    int Plays(std::string_view clip) {
        int n = 0;
        for (const PlayRecord& p : dynamic_cast<RecordingAudioBackend&>(game->audio()).Plays()) n += p.clip == clip ? 1 : 0;
        return n;
    }
    std::size_t Vibrations() { return game->device().Vibrations().size(); }
};

TEST(BottomMenuManagerTest, PriceGrowsWithLevelStageAndBoost) {
    struct Case {
        int32_t icon, level, stage;
        int64_t price;
    };
    // The prices follow (100 + 50 × level) × factor × stage, with factor 2 for attack speed, 1 for
    // move speed and 3 for coins. Attack speed at level 9 on stage 7 is 550 × 2 × 7 = 7700, and
    // stage 0 makes everything free.
    const Case cases[] = {
        {BMM::kATKSpeed, 0, 0, 0},
        {BMM::kMoveSpeed, 9, 0, 0},
        {BMM::kCoinBoostah, 5, 0, 0},
        {BMM::kATKSpeed, 0, 7, 1400},
        {BMM::kMoveSpeed, 0, 7, 700},
        {BMM::kCoinBoostah, 0, 7, 2100},
        {BMM::kATKSpeed, 9, 7, 7700},
        {BMM::kMoveSpeed, 1, 3, 450},
        {BMM::kCoinBoostah, 9, 1, 1650},
        // Any other index is priced as attack speed.
        {7, 0, 7, 1400},
        // A stage no one reaches wraps around in 32 bits instead of overflowing.
        {BMM::kATKSpeed, 9, 2000000, -2094967296},
    };
    // The last case works out to 550 × 2 × 2000000 = 2200000000, which is above the 32 bit maximum
    // and comes back as that number minus 4294967296.
    for (const Case& c : cases)
        EXPECT_EQ(BMM::UpgradePrice(c.icon, c.level, c.stage), Int128(c.price))
            << "boost " << c.icon << " level " << c.level << " stage " << c.stage;

    // All ten levels together cost 3250 × factor per stage.
    struct Factor {
        int32_t icon, factor;
    };
    for (const Factor b : {Factor{BMM::kATKSpeed, 2}, Factor{BMM::kMoveSpeed, 1}, Factor{BMM::kCoinBoostah, 3}}) {
        Int128 total;
        // Levels 0 to 9 cost 100, 150 and so on up to 550 before factor and stage, which adds up
        // to 3250. Attack speed on stage 7 thus takes 45500 in all.
        for (int32_t level = 0; level < BMM::kMaxLVL; ++level) total += BMM::UpgradePrice(b.icon, level, 7);
        EXPECT_EQ(total, Int128(3250 * b.factor * 7)) << "boost " << b.icon;
    }
}

TEST(BottomMenuManagerTest, PriceLabelShowsWholeNumbersThenOneDecimalAndTheUnit) {
    BottomMenuFixture f;
    struct Case {
        Int128 price;
        const char* shown;
    };
    // The unit is picked before rounding, which is why 999999 reads 1000.0K and not 1.0M. Beyond g
    // there is no further unit, so the largest value simply shows a long number.
    const Case cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1.0K"},
        {1250, "1.3K"},  // half up at the one decimal
        {7700, "7.7K"},
        {999999, "1000.0K"},  // 999.999 rounds up while the unit stays K
        {1234567, "1.2M"},
        {Int128::Pow10(33), "1.0g"},
        {Int128::Max(), "170141.2g"},
    };
    for (const Case& c : cases) {
        f.menu().UpdateTextFormat(c.price);
        EXPECT_EQ(f.menu().UpgradeValText->text, c.shown) << c.price;
    }
    f.menu().UpdateTextFormat(Int128(7700));
    // This field holds the number in front of the unit: 7700 is scaled to 7.7, while 700 is below
    // 1000 and stays as it is.
    EXPECT_FLOAT_EQ(f.menu().returningFloat, 7.7f);
    f.menu().UpdateTextFormat(Int128(700));
    EXPECT_FLOAT_EQ(f.menu().returningFloat, 700.0f);
}

TEST(BottomMenuManagerTest, BuyingPaysThePriceOrShowsTheNotEnoughCoinsPanel) {
    BottomMenuFixture f;
    // 1400 is exactly the first attack speed level on stage 7: 100 × 2 × 7. The next one costs 150
    // × 2 × 7 = 2100, which the emptied purse cannot pay.
    f.OpenMenu(7, 1400);
    EXPECT_EQ(f.menu().UpgradeValText->text, "1.4K");

    ASSERT_TRUE(f.ClickUpgrade());  // exactly the price is enough
    EXPECT_EQ(f.so().TotalCoinCountInt128SO, Int128(0));
    EXPECT_EQ(f.lm().CoinCountText->text, "0");
    EXPECT_EQ(f.menu().currentATKSpeedLVL, 1);
    EXPECT_EQ(f.menu().ATKSpeedBoostAMT, 5);
    EXPECT_EQ(f.menu().upgradeCostPriceATKSpeed, Int128(2100));
    EXPECT_EQ(f.menu().UpgradeValText->text, "2.1K");
    EXPECT_EQ(f.menu().SkillInfoText->text, "+ 5% ATK SPEED");
    EXPECT_FALSE(f.menu().NotEnoughCoinGO->activeSelf());

    // Taken after the successful purchase, so the difference below belongs to the refused press
    // alone.
    const int upgradeSounds = f.Plays("upgradingWeap");
    ASSERT_TRUE(f.ClickUpgrade());
    EXPECT_TRUE(f.menu().NotEnoughCoinGO->activeInHierarchy());
    EXPECT_EQ(f.Plays("upgradingWeap"), upgradeSounds + 1) << "the press is heard before the price is checked";
    EXPECT_EQ(f.so().TotalCoinCountInt128SO, Int128(0));
    EXPECT_EQ(f.menu().currentATKSpeedLVL, 1);
    EXPECT_EQ(f.menu().UpgradeValText->text, "2.1K");
    EXPECT_EQ(f.menu().SkillInfoText->text, "+ 5% ATK SPEED");

    EXPECT_FALSE(f.ClickIcon(BMM::kMoveSpeed)) << "the panel covers the menu";
    ASSERT_TRUE(f.Click(f.Child(*f.menu().NotEnoughCoinGO, "OkButton")));
    EXPECT_FALSE(f.menu().NotEnoughCoinGO->activeSelf());
    // Another refused press brings the panel back, because each way of closing it needs an open
    // panel to start from.
    ASSERT_TRUE(f.ClickUpgrade());
    const Rect card = ui::RectOf(f.Child(*f.menu().NotEnoughCoinGO, "Card"));
    // The point lies 100 units beyond the card's upper bound, on the backdrop and clear of the
    // card.
    f.TapAt({card.center().x, card.max.y + 100.0f});
    EXPECT_FALSE(f.menu().NotEnoughCoinGO->activeSelf()) << "a tap beside the card closes it too";
    ASSERT_TRUE(f.ClickUpgrade());
    f.TapAt(card.center());
    EXPECT_TRUE(f.menu().NotEnoughCoinGO->activeSelf()) << "a tap on the card itself keeps it";
}

TEST(BottomMenuManagerTest, TenthLevelMaxesTheBoostWithItsEffects) {
    BottomMenuFixture f;
    // 3250 × 2 × 7 = 45500, so the tenth purchase spends the last coin and a wrong price at any
    // level would break the series or leave a remainder.
    f.OpenMenu(7, 45500);  // all ten attack speed levels
    f.Upgrade(BMM::kMaxLVL);
    BMM& m = f.menu();
    EXPECT_EQ(f.so().TotalCoinCountInt128SO, Int128(0));
    EXPECT_EQ(m.currentATKSpeedLVL, 10);
    EXPECT_EQ(m.UpgradeValText->text, "MAX");
    EXPECT_EQ(m.SkillInfoText->text, "+ 50% ATK SPEED");
    EXPECT_EQ(m.blueButtonIMG->sprite, "ui_button_grey");
    // Both switches matter: the button stops reacting and its image stops catching the pointer.
    // Choosing a boost below its maximum has to set both back.
    EXPECT_FALSE(m.BlueUpgradeButton->interactable);
    EXPECT_FALSE(m.blueButtonIMG->raycastTarget);
    EXPECT_TRUE(m.maxxedATKSpeedBool);
    EXPECT_EQ(m.ATKIconIMG->sprite, "ui_boost_atk_maxed");
    EXPECT_EQ(m.ATKIconXform->sizeDelta, m.MaxxedVect2);
    EXPECT_EQ(f.Plays("bottomMenuSkillMaxxed"), 1);

    // There is one zoom object for the three boosts, moved under the icon that was just maxed and
    // given that boost's picture. The sparkles have an object per boost, so the other two must
    // stay off.
    EXPECT_EQ(m.MaxxedIconZoomCanvas->parent(), &f.Icon(BMM::kATKSpeed));
    EXPECT_TRUE(m.MaxxedIconZoomCanvas->activeInHierarchy());
    EXPECT_EQ(m.MaxxedIconCanvasIMG->sprite, "ui_boost_atk_selected");
    EXPECT_TRUE(m.ElectrifyingIconCanvas->activeInHierarchy());
    EXPECT_TRUE(m.ElectrifyingIconCanvasATKSpeed->activeInHierarchy());
    EXPECT_FALSE(m.ElectrifyingIconCanvasMoveSpeed->activeSelf());
    EXPECT_FALSE(m.ElectrifyingIconCanvasCoinBoostah->activeSelf());

    EXPECT_FALSE(f.ClickUpgrade()) << "the grey button takes no press";
    // Click refuses a button that takes no press, so a raw tap at its centre is used to find out
    // what lies behind it. The tap must not reach the area that starts the battle.
    f.TapAt(ui::RectOf(m.BlueUpgradeButton->gameObject()).center());
    EXPECT_EQ(f.game->Screen(), "menus") << "a press on the grey button does not start the battle";

    f.Step(30);
    EXPECT_FALSE(m.MaxxedIconZoomCanvas->activeSelf()) << "the zoom ends by itself";
    EXPECT_TRUE(m.ElectrifyingIconCanvasATKSpeed->activeSelf()) << "the sparkles stay";
}

// On stage 1 the ten move speed levels cost 3250 × 1 × 1, so the coins run out exactly there. The
// other two boosts are only looked at: 300 for coins and 200 for attack speed.
TEST(BottomMenuManagerTest, IconsSelectTheirBoostAndAMaxedOneShowsMax) {
    BottomMenuFixture f;
    f.OpenMenu(1, 3250);  // all ten move speed levels
    BMM& m = f.menu();
    EXPECT_EQ(m.ATKIconIMG->sprite, "ui_boost_atk_selected");

    ASSERT_TRUE(f.ClickIcon(BMM::kCoinBoostah));
    EXPECT_EQ(m.currentICON, BMM::kCoinBoostah);
    EXPECT_EQ(m.CoinBoostahIconIMG->sprite, "ui_boost_coin_selected");
    EXPECT_EQ(m.ATKIconIMG->sprite, "ui_boost_atk");
    EXPECT_EQ(m.MoveSpeedIconIMG->sprite, "ui_boost_move");
    EXPECT_EQ(m.SkillInfoText->text, "+ 0% ADDITIONAL COIN");
    EXPECT_EQ(m.UpgradeValText->text, "300");

    ASSERT_TRUE(f.ClickIcon(BMM::kMoveSpeed));
    EXPECT_EQ(m.UpgradeValText->text, "100");
    f.Upgrade(BMM::kMaxLVL);
    EXPECT_EQ(m.UpgradeValText->text, "MAX");

    // Leaving a maxed boost has to undo the grey state of the shared button, or the next boost
    // could not be bought.
    ASSERT_TRUE(f.ClickIcon(BMM::kATKSpeed));
    EXPECT_EQ(m.UpgradeValText->text, "200");
    EXPECT_EQ(m.SkillInfoText->text, "+ 0% ATK SPEED");
    EXPECT_EQ(m.blueButtonIMG->sprite, "ui_button_blue");
    EXPECT_TRUE(m.BlueUpgradeButton->interactable);
    EXPECT_TRUE(m.blueButtonIMG->raycastTarget);
    EXPECT_EQ(m.ATKIconIMG->sprite, "ui_boost_atk_selected");
    EXPECT_EQ(m.MoveSpeedIconIMG->sprite, "ui_boost_move_maxed") << "a maxed icon keeps its maxed face";

    ASSERT_TRUE(f.ClickIcon(BMM::kMoveSpeed));
    EXPECT_EQ(m.UpgradeValText->text, "MAX");
    EXPECT_EQ(m.SkillInfoText->text, "+ 50% MOVE SPEED");
    EXPECT_EQ(m.blueButtonIMG->sprite, "ui_button_grey");
    EXPECT_FALSE(m.BlueUpgradeButton->interactable);
    EXPECT_EQ(m.MoveSpeedIconIMG->sprite, "ui_boost_move_maxed");
}

TEST(BottomMenuManagerTest, SelectingTheSelectedIconDoesNothing) {
    BottomMenuFixture f;
    f.OpenMenu(7, 0);
    // The counts are taken after the menu is open, since getting there involves clicks of its own.
    const int clicks = f.Plays("normalButtClick");
    const std::size_t vibrations = f.Vibrations();
    ASSERT_TRUE(f.ClickIcon(BMM::kATKSpeed));
    EXPECT_EQ(f.Plays("normalButtClick"), clicks);
    EXPECT_EQ(f.Vibrations(), vibrations);
    EXPECT_EQ(f.menu().UpgradeValText->text, "1.4K");
    // The text from the showing of the menu has no space after the plus, while selecting an icon
    // writes one, as in \"+ 0% ATK SPEED\". The unchanged text therefore shows that the selection
    // code did not run.
    EXPECT_EQ(f.menu().SkillInfoText->text, "+0% ATK SPEED");
}

TEST(BottomMenuManagerTest, EveryShowingOfTheMenuStartsTheBoostsAtZero) {
    BottomMenuFixture f;
    // The coins far exceed the 7050 spent here, so every purchase goes through. The three boosts
    // end at different levels, 10, 2 and 1, which gives each its own value to reset.
    f.OpenMenu(1, 100000);
    f.Upgrade(BMM::kMaxLVL);
    ASSERT_TRUE(f.ClickIcon(BMM::kMoveSpeed));
    f.Upgrade(2);
    ASSERT_TRUE(f.ClickIcon(BMM::kCoinBoostah));
    f.Upgrade(1);
    BMM& m = f.menu();
    EXPECT_EQ(m.currentATKSpeedLVL, 10);
    EXPECT_EQ(m.currentMoveSpeedLVL, 2);
    EXPECT_EQ(m.currentCoinBonusLVL, 1);

    // Prices keep the stage the menu was shown on.
    f.so().currentLvlIntSO = 20;
    ASSERT_TRUE(f.ClickIcon(BMM::kMoveSpeed));
    // Move speed at level 2 costs 200 × 1 × 1 on the stage the menu opened with. Reading the new
    // stage 20 would give 4000, shown as 4.0K.
    EXPECT_EQ(m.UpgradeValText->text, "200");

    ASSERT_TRUE(f.Click(f.Child(*f.lm().TapHereToPlayCanvasGO, "TapArea")));
    ASSERT_EQ(f.game->Screen(), "battle");
    f.OpenMenu(8, 0);
    EXPECT_EQ(m.currentATKSpeedLVL, 0);
    EXPECT_EQ(m.currentMoveSpeedLVL, 0);
    EXPECT_EQ(m.currentCoinBonusLVL, 0);
    EXPECT_EQ(m.getTempoLVLInt, 8);
    EXPECT_EQ(m.currentICON, BMM::kATKSpeed);
    EXPECT_FALSE(m.maxxedATKSpeedBool);
    EXPECT_EQ(m.SkillInfoText->text, "+0% ATK SPEED");
    // The new showing takes the new stage: 100 × 2 × 8 = 1600.
    EXPECT_EQ(m.UpgradeValText->text, "1.6K");
    EXPECT_EQ(m.ATKIconIMG->sprite, "ui_boost_atk_selected");
    EXPECT_EQ(m.MoveSpeedIconIMG->sprite, "ui_boost_move");
    EXPECT_EQ(m.CoinBoostahIconIMG->sprite, "ui_boost_coin");
    // A maxed icon is also resized, so the size has to go back along with the sprite.
    for (RectTransform* icon : {m.ATKIconXform, m.MoveSpeedIconXform, m.CoinBoostahIconXform})
        EXPECT_EQ(icon->sizeDelta, m.originalIconVect2);
    EXPECT_EQ(m.blueButtonIMG->sprite, "ui_button_blue");
    EXPECT_TRUE(m.BlueUpgradeButton->interactable);
    for (GameObject* sparkle : {m.ElectrifyingIconCanvas, m.ElectrifyingIconCanvasATKSpeed, m.ElectrifyingIconCanvasMoveSpeed,
                                m.ElectrifyingIconCanvasCoinBoostah})
        EXPECT_FALSE(sparkle->activeSelf()) << sparkle->name;
}

TEST(BottomMenuManagerTest, SoundsAndVibrationsFollowTheSettings) {
    BottomMenuFixture f;
    f.OpenMenu(0, 0);  // every level free
    struct Case {
        int32_t soundOff, vibrationOff;
    };
    for (const Case c : {Case{0, 0}, Case{1, 0}, Case{0, 1}, Case{1, 1}}) {
        SCOPED_TRACE(testing::Message() << "sound off " << c.soundOff << ", vibration off " << c.vibrationOff);
        // Puts the boosts back to 0 and selects attack speed again. Without it the later rounds
        // would find the coin boost already selected and maxed, and neither the icon nor the
        // button would respond.
        f.menu().BackToPlayMode();
        f.lm().soundOffSettingsYes = c.soundOff;
        f.lm().vibrationReverseYes = c.vibrationOff;
        const int clicks = f.Plays("normalButtClick");
        const int upgrades = f.Plays("upgradingWeap");
        const int maxxed = f.Plays("bottomMenuSkillMaxxed");
        const std::size_t vibrations = f.Vibrations();

        ASSERT_TRUE(f.ClickIcon(BMM::kCoinBoostah));
        f.Upgrade(BMM::kMaxLVL);
        const bool sound = c.soundOff == 0;
        // Only the icon press makes the click sound; the ten purchases have their own, and the
        // tenth adds the maxed sound.
        EXPECT_EQ(f.Plays("normalButtClick") - clicks, sound ? 1 : 0);
        EXPECT_EQ(f.Plays("upgradingWeap") - upgrades, sound ? 10 : 0);
        EXPECT_EQ(f.Plays("bottomMenuSkillMaxxed") - maxxed, sound ? 1 : 0);
        // One vibration for the icon and one for each of the ten purchases make 11. Sound and
        // vibration are switched separately, so each count depends on its own setting alone.
        ASSERT_EQ(f.Vibrations() - vibrations, c.vibrationOff == 0 ? 11u : 0u);
        if (c.vibrationOff == 0) {
            EXPECT_EQ(f.game->device().Vibrations().back(), 3);
        }
    }
}

}  // namespace
}  // namespace pt
