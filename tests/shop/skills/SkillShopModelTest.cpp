// What every skill shop shares, as a player meets it in the bonus and weapon skill shops:
// buying with exactly enough gems or one too few, the picture change, the equip toggle
// with its exclusivity step, upgrading to the cap, and the saves across a restart.
#include "shop/skills/SkillShopModel.h"

#include <gtest/gtest.h>

#include "platform/GameObject.h"
#include "platform/ui/Text.h"
#include "scene/SkillTables.h"
#include "shop/skills/SkillShopFixture.h"

namespace pt {
namespace {

using test::SkillShopFixture;
using BS = BonusSkillSRManager;
using WS = WeaponSkilSRManager;

// This needs no running game: the three functions take a table row and a level and give back a
// value. The row constants index straight into the span, so each one has to match its skill's
// place in the table.
TEST(SkillShopModelTest, EachLevelShowsWhatTheNextUpgradeCostsAndWhatTheLevelDoes) {
    struct Case {
        std::span<const SkillDef> table;
        int row;
        int32_t level;
        int32_t price;  // 0 at the cap: nothing more to buy
        const char* description;
    };
    const Case cases[] = {
        {skills::BonusSkills(), BS::kDMGMult, 0, 100, "Deal additional 0% damage"},
        {skills::BonusSkills(), BS::kDMGMult, 2, 300, "Deal additional 20% damage"},
        {skills::BonusSkills(), BS::kDMGMult, 9, 2000, "Deal additional 90% damage"},
        {skills::BonusSkills(), BS::kDMGMult, 10, 0, "Deal additional 100% damage"},
        {skills::BonusSkills(), BS::kCoinMult, 2, 350, "Earn additional 20% coins"},
        {skills::BonusSkills(), BS::kCoinObstacles, 0, 150, "0% chance of earning coins from hitting obstacles"},
        {skills::BonusSkills(), BS::kCoinObstacles, 5, 2000, "35% chance of earning coins from hitting obstacles"},
        {skills::BonusSkills(), BS::kCoinObstacles, 6, 0, "50% chance of earning coins from hitting obstacles"},
        {skills::BonusSkills(), BS::kShadowPartner, 4, 8000, "Summons a shadow to deal 80% additional damage"},
        {skills::WeaponSkills(), WS::kYellowShield, 0, 20, "Deal additional 0% damage to Yellow Shields"},
        {skills::WeaponSkills(), WS::kBlueShield, 5, 300, "Deal additional 40% damage to Blue Shields"},
        {skills::WeaponSkills(), WS::kDarkAura, 2, 65, "Deal additional 45% damage to Dark Auras"},
        {skills::WeaponSkills(), WS::kYellowShieldOrb, 5, 0, "Deal additional 60% damage to Yellow Shield Orbs"},
        // A stored level below 0 is shown and priced like level 0; one past the cap is mastered.
        {skills::BonusSkills(), BS::kCoinMult, -3, 100, "Earn additional 0% coins"},
        {skills::WeaponSkills(), WS::kBlueShield, 9, 0, "Deal additional 50% damage to Blue Shields"},
    };
    // The price of 0 doubles as the expected mastered flag, so the cap needs no column of its own.
    // Blue shield level 9 gives 0 and counts as mastered with the text of its last level, while
    // coin level -3 costs 100 and does not.
    for (const Case& c : cases) {
        const SkillDef& d = c.table[static_cast<std::size_t>(c.row)];
        EXPECT_EQ(SkillShopModel::UpgradePrice(d, c.level), c.price) << d.stem << " at " << c.level;
        EXPECT_EQ(SkillShopModel::Description(d, c.level), c.description) << d.stem << " at " << c.level;
        EXPECT_EQ(SkillShopModel::Mastered(d, c.level), c.price == 0) << d.stem << " at " << c.level;
    }
}

// Each row is tried in two separate games, one holding exactly the price and one holding a gem
// less. The same expectations serve both, with the outcome switched by `enough`.
TEST(SkillShopModelTest, APurchaseTakesExactlyTheBuyPriceAndOneGemShortChangesNothing) {
    struct Case {
        const char* shop;
        int row;
        int32_t price;
    };
    const Case cases[] = {{"bonus", BS::kDMGMult, 50}, {"bonus", BS::kCoinObstacles, 75}, {"weapon", WS::kBlueShield, 50},
                          {"defence", PlanetDefSRManager::kMesosphere, 80}};
    for (const Case& c : cases) {
        for (const bool enough : {true, false}) {
            SCOPED_TRACE(std::string(c.shop) + " row " + std::to_string(c.row) + (enough ? " with the price" : " one short"));
            // Stage 60 is past the stage 35 at which the blue shield opens, so its Buy button can
            // be pressed. For the 50 gem rows the two games start with 50 and 49 gems.
            SkillShopFixture t(60, enough ? c.price : c.price - 1);
            t.OpenMenus();
            // The shop name is compared as a std::string because comparing two const char pointers
            // would compare addresses. The casts give the three branches one common type, which
            // the conditional needs to yield a reference.
            SkillShopModel& shop = c.shop == std::string("bonus")    ? static_cast<SkillShopModel&>(t.bonus())
                                   : c.shop == std::string("weapon") ? static_cast<SkillShopModel&>(t.weaponSkills())
                                                                     : static_cast<SkillShopModel&>(t.planetDef());
            t.OpenTab(&shop == &t.bonus()            ? t.tabs().BonusSkillIconIMG
                      : &shop == &t.weaponSkills() ? t.tabs().WeapSkillIconIMG
                                                     : t.tabs().PlanetDefIconIMG);
            // The row has to be in view before it can be tapped. ShowRow maps row 0 to scroll
            // position 1 and the last row to 0.
            t.ShowRow(shop, c.row);
            // This is a copy and not a reference, since the purchase changes the sprite in place
            // and the refused case needs the old name to compare with.
            const std::string before = shop.Row(c.row).iconIMG->sprite;
            ASSERT_TRUE(t.TapBuy(shop, c.row));
            // The wait also runs when the purchase is refused, so a picture change started by
            // mistake would have finished and would show up below.
            t.Settle();
            const SkillRow& r = shop.Row(c.row);
            EXPECT_EQ(r.bought, enough);
            // The exact price leaves 0, which shows that the comparison accepts equality. The
            // refused purchase leaves the full starting amount, for instance 49 of 49.
            EXPECT_EQ(t.Gems(), enough ? 0 : c.price - 1);
            EXPECT_EQ(t.lm().GemCountText->text, std::to_string(t.Gems()));
            EXPECT_EQ(r.buyButtGO->activeSelf(), !enough);
            EXPECT_EQ(r.boughtButtGO->activeSelf(), enough);
            EXPECT_EQ(r.iconIMG->sprite, enough ? r.unlockedSprite : before);
            // The list is held still during a picture change, so this checks that it was released
            // after a purchase and not left locked by a refusal.
            EXPECT_TRUE(shop.jibunScrollRect->vertical);
        }
    }
}

// 500 gems would pay for the 50 gem skill ten times over, so lack of gems cannot be what stops the
// second press.
TEST(SkillShopModelTest, ASecondBuyPressBeforeTheButtonHidesChargesNothing) {
    SkillShopFixture t(60, 500);
    t.OpenMenus();
    t.OpenTab(t.tabs().BonusSkillIconIMG);
    ASSERT_TRUE(t.TapBuy(t.bonus(), BS::kDMGMult));
    EXPECT_FALSE(t.bonus().jibunScrollRect->vertical) << "the list holds still while the pictures change";
    ASSERT_TRUE(t.TapBuy(t.bonus(), BS::kDMGMult)) << "the Buy button is still up";
    // One charge leaves 450 and a second would leave 400. The amount is read before and after the
    // wait because the charge falls at the press, while a late second charge could only show once
    // the pictures have changed.
    EXPECT_EQ(t.Gems(), 450);
    t.Settle();
    EXPECT_EQ(t.Gems(), 450);
    EXPECT_TRUE(t.bonus().Row(BS::kDMGMult).bought);
    EXPECT_EQ(t.Plays("unlockingBonusSkill"), 1) << "the unlock effect sounds once";
}

// The two purchases overlap on purpose: each row has to finish its own change, and the later one
// must not cancel or replace the earlier one.
TEST(SkillShopModelTest, TheIconOfASkillNotBoughtBuysItAndTwoPurchasesCloseTogetherBothComplete) {
    SkillShopFixture t(60, 200);
    t.OpenMenus();
    t.OpenTab(t.tabs().BonusSkillIconIMG);
    ASSERT_TRUE(t.TapIcon(t.bonus(), BS::kDMGMult));
    // Five frames is less than a picture change lasts, so the first change is still running when
    // the second icon is tapped.
    t.Step(5);
    ASSERT_TRUE(t.TapIcon(t.bonus(), BS::kCoinMult));
    // Both skills cost 50, and both charges are already taken although neither change has
    // finished: 200 - 50 - 50 = 100.
    EXPECT_EQ(t.Gems(), 100);
    // The first change is at least five frames ahead of the second. This step lands in the gap
    // between their ends, where the first row already shows its second button and the other does
    // not yet.
    t.Step(16);
    EXPECT_TRUE(t.bonus().Row(BS::kDMGMult).boughtButtGO->activeSelf());
    EXPECT_FALSE(t.bonus().Row(BS::kCoinMult).boughtButtGO->activeSelf()) << "the second change is still running";
    t.Settle();
    for (int row : {BS::kDMGMult, BS::kCoinMult}) {
        EXPECT_TRUE(t.bonus().Row(row).bought);
        EXPECT_FALSE(t.bonus().Row(row).equipped) << "buying does not equip";
        EXPECT_TRUE(t.bonus().Row(row).boughtButtGO->activeSelf());
    }
    EXPECT_TRUE(t.bonus().jibunScrollRect->vertical);
}

// There are no frames of waiting between the purchase and the tap that leaves the menus, so the
// change is cut off while it runs. The row must still end up in its bought state, with no Buy
// button left over and no locked list.
TEST(SkillShopModelTest, LeavingTheMenusDuringThePictureChangeFinishesIt) {
    SkillShopFixture t(60, 100);
    t.OpenMenus();
    t.OpenTab(t.tabs().BonusSkillIconIMG);
    ASSERT_TRUE(t.TapBuy(t.bonus(), BS::kDMGMult));
    ASSERT_TRUE(t.Click(*t.lm().TapHereToPlayCanvasGO->children().front()));
    t.Step(30);
    // OpenMenus loses the new battle and collects again, which brings the same shop back on screen
    // for the checks.
    t.OpenMenus();
    t.OpenTab(t.tabs().BonusSkillIconIMG);
    const SkillRow& r = t.bonus().Row(BS::kDMGMult);
    EXPECT_FALSE(r.buyButtGO->activeSelf());
    EXPECT_TRUE(r.boughtButtGO->activeSelf());
    EXPECT_EQ(r.iconIMG->sprite, r.unlockedSprite);
    EXPECT_TRUE(t.bonus().jibunScrollRect->vertical) << "the list scrolls again";
}

// Bonus skills bought at the given levels, the first two equipped.
void MasteredDamageAndLevelledCoins(SaveStore& s) {
    // All three skills are bought, but the coin obstacles skill gets no equipped key, which leaves
    // it for the test to equip.
    for (std::string_view key : {kBoughtDMGMultSkill, kBoughCoinMultSkill, kBoughCoinObstaclesSkill, kEquippedDMGMult, kEquippedCoinMult})
        s.SaveBool(key, true);
    // The levels decide who yields to whom: 10 is the cap of the damage skill and makes it
    // mastered, while coins at 2 and obstacles at 5 of 6 stay below theirs.
    s.SaveInt(kDMGMultLVLINT, 10);
    s.SaveInt(kCoinMultLVLINT, 2);
    s.SaveInt(kCoinObstaclesLVLINT, 5);
}

TEST(SkillShopModelTest, EquippingBelowTheCapUnequipsTheOtherBelowTheCapAndLeavesMasteredOnesAlone) {
    // The function runs on the save file before the game starts, so the shop meets these levels
    // through its normal load. Equipping costs nothing, hence 0 gems.
    SkillShopFixture t(60, 0, MasteredDamageAndLevelledCoins);
    t.OpenMenus();
    t.OpenTab(t.tabs().BonusSkillIconIMG);
    BS& b = t.bonus();
    // An equipped skill shows a word only once it is mastered. Below the cap the same label keeps
    // the price of the next level, here 350 for coins at level 2, even though that skill is
    // equipped too.
    EXPECT_EQ(b.Row(BS::kDMGMult).priceText->text, "EQUIPPED");
    EXPECT_EQ(b.Row(BS::kCoinMult).priceText->text, "350");
    t.ShowRow(b, BS::kCoinObstacles);
    ASSERT_TRUE(t.TapIcon(b, BS::kCoinObstacles));
    EXPECT_TRUE(b.Row(BS::kCoinObstacles).equipped) << "level 5 of 6 is below the cap";
    EXPECT_EQ(b.Row(BS::kCoinObstacles).priceText->text, "2000");
    EXPECT_TRUE(b.Row(BS::kCoinObstacles).selectionBorderIMG->enabled());
    EXPECT_FALSE(b.Row(BS::kCoinMult).equipped);
    EXPECT_FALSE(b.Row(BS::kCoinMult).selectionBorderIMG->enabled());
    EXPECT_EQ(b.Row(BS::kCoinMult).priceText->text, "350") << "an unequipped skill keeps showing its price";
    EXPECT_TRUE(b.Row(BS::kDMGMult).equipped) << "a mastered skill stays equipped";
    EXPECT_EQ(b.Row(BS::kDMGMult).priceText->text, "EQUIPPED");
    // One tap changed two rows but made one equip sound.
    EXPECT_EQ(t.Plays("equip"), 1);

    t.ShowRow(b, BS::kDMGMult);
    ASSERT_TRUE(t.TapIcon(b, BS::kDMGMult));
    EXPECT_FALSE(b.Row(BS::kDMGMult).equipped);
    EXPECT_EQ(b.Row(BS::kDMGMult).priceText->text, "EQUIP");
    // The count covers the whole game so far, so a total of 1 also shows that pushing out the coin
    // skill earlier made no unequip sound.
    EXPECT_EQ(t.Plays("unEquip"), 1);
}

// Starts two levels below the cap of 6 to show both kinds of upgrade: one that leads to another
// price and one that ends in the mastered state. The gems go 5000 - 1500 - 2000 = 1500.
TEST(SkillShopModelTest, TheUpgradeToTheCapShowsTheMasteredStateAndItsButtonThenTogglesEquipped) {
    SkillShopFixture t(60, 5000, [](SaveStore& s) {
        s.SaveBool(kBoughCoinObstaclesSkill, true);
        s.SaveBool(kEquippedCoinObstacles, true);
        s.SaveInt(kCoinObstaclesLVLINT, 4);
    });
    t.OpenMenus();
    t.OpenTab(t.tabs().BonusSkillIconIMG);
    BS& b = t.bonus();
    // The reference follows the live row, so the later checks through `r` see each new level, text
    // and sprite without fetching the row again.
    const SkillRow& r = b.Row(BS::kCoinObstacles);
    t.ShowRow(b, BS::kCoinObstacles);
    EXPECT_EQ(r.priceText->text, "1500");
    EXPECT_EQ(r.priceText->fontSize, SkillShopModel::kPriceFontSize);

    ASSERT_TRUE(t.TapSecond(b, BS::kCoinObstacles));
    EXPECT_EQ(r.level, 5);
    EXPECT_EQ(t.Gems(), 3500);
    EXPECT_EQ(r.priceText->text, "2000");
    EXPECT_EQ(r.descriptionText->text, "35% chance of earning coins from hitting obstacles");
    EXPECT_TRUE(b.UpgradeSkillCanvasGO->activeSelf());
    // The shop has one upgrade effect object, which is moved under the icon of the row just
    // upgraded.
    EXPECT_EQ(b.UpgradeSkillCanvasGO->parent(), &r.iconIMG->gameObject());

    // One second lets the first upgrade effect run out and hide itself. Without it the check after
    // the next upgrade could not tell a leftover effect from one shown again.
    t.Step(30);
    ASSERT_TRUE(t.TapSecond(b, BS::kCoinObstacles));
    EXPECT_EQ(r.level, 6);
    EXPECT_EQ(t.Gems(), 1500);
    EXPECT_TRUE(b.MasteredSkillCanvasGO->activeSelf());
    EXPECT_FALSE(b.UpgradeSkillCanvasGO->activeSelf()) << "the upgrade effect has hidden itself and is not shown again";
    EXPECT_EQ(r.priceText->text, "EQUIPPED");
    EXPECT_EQ(r.priceText->fontSize, SkillShopModel::kMasteredFontSize);
    EXPECT_EQ(r.descriptionText->text, "50% chance of earning coins from hitting obstacles");
    EXPECT_EQ(r.boughtButtIMG->sprite, b.DepressedBlankBlueButtSprite);
    // Both upgrades sound the same, the one that reaches the cap included.
    EXPECT_EQ(t.Plays("upgradingWeap"), 2);

    // Mastered, the button is an equip switch and charges nothing.
    ASSERT_TRUE(t.TapSecond(b, BS::kCoinObstacles));
    EXPECT_FALSE(r.equipped);
    EXPECT_EQ(r.priceText->text, "EQUIP");
    ASSERT_TRUE(t.TapSecond(b, BS::kCoinObstacles));
    EXPECT_TRUE(r.equipped);
    EXPECT_EQ(r.priceText->text, "EQUIPPED");
    EXPECT_EQ(t.Gems(), 1500);
    EXPECT_EQ(r.level, 6);
}

// The tap itself goes through, as the button stays pressable; the refusal comes from the gem check
// behind it. Level 1 asks for 200, so 199 is the highest amount that must fail.
TEST(SkillShopModelTest, AnUpgradeOneGemShortChangesNothing) {
    SkillShopFixture t(60, 199, [](SaveStore& s) {
        s.SaveBool(kBoughtDMGMultSkill, true);
        s.SaveInt(kDMGMultLVLINT, 1);
    });
    t.OpenMenus();
    t.OpenTab(t.tabs().BonusSkillIconIMG);
    ASSERT_TRUE(t.TapSecond(t.bonus(), BS::kDMGMult));
    const SkillRow& r = t.bonus().Row(BS::kDMGMult);
    EXPECT_EQ(r.level, 1);
    EXPECT_EQ(r.upgradeGem, 200);
    EXPECT_EQ(t.Gems(), 199);
    EXPECT_EQ(r.priceText->text, "200");
    // A refused upgrade is silent, so the sound has to come after the gem check.
    EXPECT_EQ(t.Plays("upgradingWeap"), 0);
}

// Uses the plain TestGame because SkillShopFixture seeds a stage and a gem total into the save
// file, which would no longer be a fresh install.
TEST(SkillShopModelTest, AFreshInstallStartsEverySkillAtLevelZeroNotBoughtAndWritesTheDefaults) {
    test::TestGame t;
    t.Step(3);
    t.lm().SaveAllQSVVals();
    const SaveStore file = SaveStore::Open(t.game->saveFile());
    for (const SkillDef& d : skills::BonusSkills()) {
        // The existence of the key is checked apart from its value, so that a default which was
        // never written cannot pass for a stored false or 0.
        EXPECT_TRUE(file.KeyExists(d.boughtKey, SaveType::Bool)) << d.boughtKey;
        EXPECT_FALSE(file.LoadBool(d.boughtKey)) << d.boughtKey;
        EXPECT_FALSE(file.LoadBool(d.equippedKey)) << d.equippedKey;
        EXPECT_TRUE(file.KeyExists(d.levelKey, SaveType::Int)) << d.levelKey;
        EXPECT_EQ(file.LoadInt(d.levelKey), 0) << d.levelKey;
    }
    for (const SkillDef& d : skills::PlanetDefSkills()) {
        EXPECT_TRUE(file.KeyExists(d.boughtKey, SaveType::Bool)) << d.boughtKey;
        EXPECT_FALSE(file.LoadBool(d.equippedKey)) << d.equippedKey;
    }
    EXPECT_EQ(file.LoadInt(kSaveBonusLockUnlockSkill), 0);
    EXPECT_EQ(file.LoadInt(kSaveWeaponSkillsLockUnlockSkill), 0);
    // The yellow shield is owned from the start, so the full save writes it as bought.
    EXPECT_TRUE(file.LoadBool(kBoughtYellowShieldSkill));
}

// Covers one skill from each shop in a single game, since all three share the gem total and the
// save file.
TEST(SkillShopModelTest, WhatIsBoughtLevelledAndEquippedInEveryShopSurvivesARestart) {
    SkillShopFixture t(60, 1000);
    t.OpenMenus();
    t.OpenTab(t.tabs().BonusSkillIconIMG);
    ASSERT_TRUE(t.TapBuy(t.bonus(), BS::kDMGMult));
    t.Settle();
    // The second button sells the upgrade while the skill is below its cap, and the icon equips
    // it. The yellow shield below follows the same steps but needs no purchase first.
    ASSERT_TRUE(t.TapSecond(t.bonus(), BS::kDMGMult));
    ASSERT_TRUE(t.TapIcon(t.bonus(), BS::kDMGMult));
    t.OpenTab(t.tabs().WeapSkillIconIMG);
    ASSERT_TRUE(t.TapSecond(t.weaponSkills(), WS::kYellowShield));
    ASSERT_TRUE(t.TapIcon(t.weaponSkills(), WS::kYellowShield));
    t.OpenTab(t.tabs().PlanetDefIconIMG);
    ASSERT_TRUE(t.TapBuy(t.planetDef(), PlanetDefSRManager::kPlanetDefCrust));
    t.Settle();
    // The second button of the crust equips it at once and sells nothing: the sum below holds only
    // one 20 for the crust, the other being the yellow shield's first upgrade.
    ASSERT_TRUE(t.TapSecond(t.planetDef(), PlanetDefSRManager::kPlanetDefCrust));
    const int32_t gems = t.Gems();
    // Damage bought for 50 and raised for 100, the shield raised for 20 and the crust bought for
    // 20 leave 810. A wrong charge stops the test here, before the restart can blur the cause.
    ASSERT_EQ(gems, 1000 - 50 - 100 - 20 - 20);
    ASSERT_TRUE(t.Click(*t.lm().TapHereToPlayCanvasGO->children().front()));

    t.Restart();
    t.PastSplash();
    EXPECT_EQ(t.Gems(), gems);
    // The rows are fetched from the shops again after the restart, so what is read here was
    // rebuilt from the save file.
    const SkillRow& dmg = t.bonus().Row(BS::kDMGMult);
    EXPECT_TRUE(dmg.bought);
    EXPECT_TRUE(dmg.equipped);
    EXPECT_EQ(dmg.level, 1);
    EXPECT_EQ(dmg.priceText->text, "200");
    EXPECT_EQ(t.weaponSkills().Row(WS::kYellowShield).level, 1);
    EXPECT_TRUE(t.weaponSkills().Row(WS::kYellowShield).equipped);
    const SkillRow& crust = t.planetDef().Row(PlanetDefSRManager::kPlanetDefCrust);
    EXPECT_TRUE(crust.bought);
    EXPECT_TRUE(crust.equipped);
    EXPECT_EQ(crust.priceText->text, "EQUIPPED");
    EXPECT_TRUE(crust.layerGO->activeInHierarchy()) << "the crust stands around the planet in the first battle";
}

}  // namespace
}  // namespace pt
