/*
 * Sells levels of three boosts for coins and keeps the icons, info text, price and button in step
 * with them. A reset copies the stage and zeroes the levels, and it has to come before any price
 * is shown, since prices multiply by that copy. Selecting an icon sets currentICON, which decides
 * what the upgrade button buys. A purchase checks the coins, takes the price, raises the level,
 * then shows either the next price or the maxed-out look. The three boosts share this code through
 * Boost, a bundle of references to one boost's fields.
 */
#include "shop/weapons/BottomMenuManager.h"

#include "flow/LevelManager.h"
#include "platform/Device.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/LevelManagerMastahSO.h"
#include "state/NumberDisplay.h"

namespace pt {

namespace {
// Price per stage of a level: 50 more for each level above the first's 100, times the
// boost's factor. Extra coins cost the most, move speed the least.
constexpr uint32_t kPriceBase = 100;
constexpr uint32_t kPricePerLevel = 50;
constexpr uint32_t kATKSpeedFactor = 2;
constexpr uint32_t kMoveSpeedFactor = 1;
constexpr uint32_t kCoinBoostahFactor = 3;
// Each level adds this many percent.
constexpr int32_t kPercentPerLevel = 5;
// The upgrade button is felt as a short pulse, like every menu button.
// Below this a price is shown as its whole number.
constexpr Int128 kFullPriceLimit = 1000;

}  // namespace

// The table is built on the first call and shared by all menus; it holds member functions, not an
// instance.
const OperationTable* BottomMenuManager::Ops() const {
    static const Operations<BottomMenuManager> ops{
        {"BackToPlayMode", &BottomMenuManager::BackToPlayMode},
        {"PointerATKIcon", &BottomMenuManager::PointerATKIcon},
        {"PointerMoveSpeedIcon", &BottomMenuManager::PointerMoveSpeedIcon},
        {"PointerCoinBoostahIcon", &BottomMenuManager::PointerCoinBoostahIcon},
        {"TappedUpgradeButtButt", &BottomMenuManager::TappedUpgradeButtButt},
        {"CloseNotEnoughCoinPanel", &BottomMenuManager::CloseNotEnoughCoinPanel},
    };
    return &ops;
}

void BottomMenuManager::Reflect(FieldVisitor& v) {
    v.Field("getTempoLVLInt", getTempoLVLInt);
    v.Field("currentMoveSpeedLVL", currentMoveSpeedLVL);
    v.Field("currentATKSpeedLVL", currentATKSpeedLVL);
    v.Field("currentCoinBonusLVL", currentCoinBonusLVL);
    v.Field("moveSpeedBoostAMT", moveSpeedBoostAMT);
    v.Field("ATKSpeedBoostAMT", ATKSpeedBoostAMT);
    v.Field("coinBonusBoostAMT", coinBonusBoostAMT);
    v.Field("currentICON", currentICON);
    v.Field("maxxedATKSpeedBool", maxxedATKSpeedBool);
    v.Field("maxxedMoveSpeedBool", maxxedMoveSpeedBool);
    v.Field("maxxedCoinBoostahBool", maxxedCoinBoostahBool);
    v.Field("returningFloat", returningFloat);
    v.Field("originalIconVect2", originalIconVect2);
    v.Field("MaxxedVect2", MaxxedVect2);
    // The 128-bit prices go out as text, through callbacks that read the member when they are
    // called.
    v.Text("upgradeCostPriceMoveSpeed", [this] { return upgradeCostPriceMoveSpeed.ToString(); });
    v.Text("upgradeCostPriceATKSpeed", [this] { return upgradeCostPriceATKSpeed.ToString(); });
    v.Text("upgradeCostPriceCoinBonus", [this] { return upgradeCostPriceCoinBonus.ToString(); });
    v.Ref("theLM", theLM);
    v.Ref("SkillInfoText", SkillInfoText);
    v.Ref("UpgradeValText", UpgradeValText);
    v.Ref("BlueUpgradeButton", BlueUpgradeButton);
    v.Object("NotEnoughCoinGO", NotEnoughCoinGO);
    v.Object("MaxxedIconZoomCanvas", MaxxedIconZoomCanvas);
    v.Object("ElectrifyingIconCanvas", ElectrifyingIconCanvas);
    v.Object("ElectrifyingIconCanvasATKSpeed", ElectrifyingIconCanvasATKSpeed);
    v.Object("ElectrifyingIconCanvasMoveSpeed", ElectrifyingIconCanvasMoveSpeed);
    v.Object("ElectrifyingIconCanvasCoinBoostah", ElectrifyingIconCanvasCoinBoostah);
}

// Coin boost at level 3 on stage 20 costs 20 × (50 × 3 + 100) × 3 = 15000; move speed at level 0
// on stage 10 costs 10 × 100 × 1 = 1000. An icon that is neither of these two gets the attack
// speed factor, the same fallback as in BoostOf.
Int128 BottomMenuManager::UpgradePrice(int32_t icon, int32_t level, int32_t stage) {
    const uint32_t factor = icon == kCoinBoostah ? kCoinBoostahFactor : icon == kMoveSpeed ? kMoveSpeedFactor : kATKSpeedFactor;
    // 32-bit arithmetic that wraps on a stage far beyond any reachable one, as the game's
    // own prices do, instead of overflowing.
    const uint32_t price = static_cast<uint32_t>(stage) * (kPricePerLevel * static_cast<uint32_t>(level) + kPriceBase) * factor;
    // The unsigned product is read back as a signed 32-bit number before it is widened, so the
    // wrap has the result of signed 32-bit arithmetic.
    return Int128(static_cast<int32_t>(price));
}

// The level, percentage, price and maxxed members of the result are references into this menu, so
// writing through even a const Boost changes the menu itself. The result must therefore not
// outlive the menu. Any index other than the coin boost or move speed yields attack speed.
BottomMenuManager::Boost BottomMenuManager::BoostOf(int32_t icon) {
    if (icon == kCoinBoostah) {
        return {currentCoinBonusLVL, coinBonusBoostAMT, upgradeCostPriceCoinBonus, maxxedCoinBoostahBool, CoinBoostahIconXform,
                CoinBoostahIconIMG, SelCoinBoostSprite, DeselCoinBoostSprite, MaxxedCoinBoostahSprite,
                ElectrifyingIconCanvasCoinBoostah, "ADDITIONAL COIN"};
    }
    if (icon == kMoveSpeed) {
        return {currentMoveSpeedLVL, moveSpeedBoostAMT, upgradeCostPriceMoveSpeed, maxxedMoveSpeedBool, MoveSpeedIconXform,
                MoveSpeedIconIMG, SelMoveSpeedSprite, DeselMoveSpeedSprite, MaxxedMoveSpeedSprite,
                ElectrifyingIconCanvasMoveSpeed, "MOVE SPEED"};
    }
    return {currentATKSpeedLVL, ATKSpeedBoostAMT, upgradeCostPriceATKSpeed, maxxedATKSpeedBool, ATKIconXform, ATKIconIMG,
            SelATKSprite, DeselATKSprite, MaxxedATKSprite, ElectrifyingIconCanvasATKSpeed, "ATK SPEED"};
}

void BottomMenuManager::ResetBottomMenu() {
    for (GameObject* sparkle : {ElectrifyingIconCanvas, ElectrifyingIconCanvasATKSpeed, ElectrifyingIconCanvasMoveSpeed,
                                ElectrifyingIconCanvasCoinBoostah})
        Show(sparkle, false);

    // Copied before ShowPrice below, which multiplies by it. A later change of the stage has no
    // effect on prices until the next reset.
    getTempoLVLInt = levelManagerMastahSO->currentLvlIntSO;
    currentICON = kATKSpeed;
    // Cleared so that SelectIcon swaps these icons' pictures again; it leaves a maxed icon's
    // picture alone.
    maxxedATKSpeedBool = maxxedMoveSpeedBool = maxxedCoinBoostahBool = false;

    // Undoes what MaxOut did to an icon's size and picture, and leaves attack speed as the one
    // drawn selected, to match currentICON.
    for (int32_t icon : {kATKSpeed, kMoveSpeed, kCoinBoostah}) {
        const Boost b = BoostOf(icon);
        b.iconXform->sizeDelta = originalIconVect2;
        b.iconIMG->sprite = icon == kATKSpeed ? b.selSprite : b.deselSprite;
        b.level = 0;
    }
    SetUpgradeButton(true);
    SkillInfoText->text = "+0% ATK SPEED";
    // Runs after the levels are zeroed, so this is the level 0 price: on stage 3, 3 × 100 × 2 =
    // 600.
    ShowPrice(kATKSpeed);
}

// Tapping the icon already selected does nothing, not even the click feedback.
void BottomMenuManager::SelectIcon(int32_t icon) {
    if (currentICON == icon) return;
    theLM->ClickFeedback();

    for (int32_t other : {kATKSpeed, kMoveSpeed, kCoinBoostah}) {
        const Boost b = BoostOf(other);
        // A maxed boost keeps its maxed picture whether or not it is selected.
        if (!b.maxxed) b.iconIMG->sprite = other == icon ? b.selSprite : b.deselSprite;
    }
    const Boost chosen = BoostOf(icon);
    ShowInfo(chosen);
    currentICON = icon;

    // The button is shared by the three boosts, so each selection must set it both ways: off for a
    // boost at its cap, on again when moving from such a boost to one that can still grow.
    if (chosen.level >= kMaxLVL) {
        SetUpgradeButton(false);
        UpgradeValText->text = "MAX";
    } else {
        ShowPrice(icon);
        SetUpgradeButton(true);
    }
}

// Order matters here: the cap and the coins are checked before anything is changed, so a refused
// tap leaves coins and level as they were.
void BottomMenuManager::TappedUpgradeButtButt() {
    theLM->Feedback(theLM->upgradingWeapSound);

    // Folds any unexpected currentICON into attack speed, so the price, the level and the
    // maxed-out look all concern the same boost.
    const int32_t icon = currentICON == kCoinBoostah || currentICON == kMoveSpeed ? currentICON : kATKSpeed;
    const Boost b = BoostOf(icon);
    if (b.level >= kMaxLVL) {
        SetUpgradeButton(false);
        return;
    }
    // Worked out afresh from the level and the stage copy; the price stored by ShowPrice is not
    // what is charged.
    const Int128 price = UpgradePrice(icon, b.level, getTempoLVLInt);
    // Having exactly the price is enough: 600 coins buy a 600-coin level and leave 0.
    if (levelManagerMastahSO->TotalCoinCountInt128SO < price) {
        Show(NotEnoughCoinGO, true);
        return;
    }
    levelManagerMastahSO->TotalCoinCountInt128SO -= price;
    theLM->UpdateCoinText();
    // Raises the menu's own level field through the reference, so the ShowPrice or MaxOut call
    // below already sees the new level.
    ++b.level;

    // The tenth level has no next price, so going from 9 to 10 shows "MAX" instead.
    if (b.level < kMaxLVL) ShowPrice(icon);
    else MaxOut(icon);
    b.percentage = kPercentPerLevel * b.level;
    ShowInfo(b);
}

void BottomMenuManager::CloseNotEnoughCoinPanel() {
    theLM->ClickFeedback();
    Show(NotEnoughCoinGO, false);
}

// Expects the boost's level to have just reached kMaxLVL; it does not check or set the level
// itself.
void BottomMenuManager::MaxOut(int32_t icon) {
    theLM->PlaySound(theLM->bottomMenuSkillMaxxedSound);
    SetUpgradeButton(false);
    UpgradeValText->text = "MAX";

    const Boost b = BoostOf(icon);
    b.maxxed = true;
    b.iconIMG->sprite = b.maxxedSprite;
    b.iconXform->sizeDelta = MaxxedVect2;
    // Hidden and shown again on its new icon, so its animation starts over.
    MaxxedIconZoomCanvas->SetActive(false);
    // The zoom effect carries the selected picture, while the icon beneath it has already changed
    // to the maxed one.
    MaxxedIconCanvasIMG->sprite = b.selSprite;
    MaxxedIconZoomCanvas->SetParent(&b.iconIMG->gameObject());
    // Set after the move to the new parent, because the anchored position is relative to the
    // parent: zero puts the effect on this icon.
    MaxxedIconZoomCanvasXform->anchoredPosition = zeroFloat2;
    MaxxedIconZoomCanvas->SetActive(true);
    Show(ElectrifyingIconCanvas, true);
    Show(b.sparkle, true);
}

// Computes the percentage from the level rather than reading the stored one: level 3 gives "+ 15%
// ATK SPEED".
void BottomMenuManager::ShowInfo(const Boost& boost) {
    SkillInfoText->text = "+ " + std::to_string(kPercentPerLevel * boost.level) + "% " + boost.infoName;
}

// Stores the next level's price in the boost's own field as well as showing it. Callers use it
// only below the cap.
void BottomMenuManager::ShowPrice(int32_t icon) {
    const Boost b = BoostOf(icon);
    b.price = UpgradePrice(icon, b.level, getTempoLVLInt);
    UpdateTextFormat(b.price);
}

// Switches the picture, the button and the image's pointer hits together, so a grey button neither
// acts nor catches taps.
void BottomMenuManager::SetUpgradeButton(bool active) {
    blueButtonIMG->sprite = active ? originalBlueButtonSprite : greyButtonSprite;
    BlueUpgradeButton->interactable = active;
    blueButtonIMG->raycastTarget = active;
}

// The limit itself takes the unit form: 999 is shown whole, 1000 is already abbreviated.
void BottomMenuManager::UpdateTextFormat(Int128 ValueToFormat) {
    if (ValueToFormat < kFullPriceLimit) {
        returningFloat = ValueToFormat.ToFloat();
        UpgradeValText->text = FormatDecimals(returningFloat, 0);
        return;
    }
    const CoinUnit unit = CoinUnitOf(ValueToFormat);
    // From here returningFloat holds the scaled number next to the unit letter, not the full
    // price.
    returningFloat = ValueToFormat.ToFloat() / unit.divisor;
    UpgradeValText->text = FormatDecimals(returningFloat, 1) + unit.suffix;
}


}  // namespace pt
