#include "scene/WeaponShopScene.h"

#include <string>

#include "battle/enemy/TurnOffUnlocking.h"
#include "battle/player/PlayahController.h"
#include "flow/LevelManager.h"
#include "platform/World.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ClipBuilder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "scene/MastahAsset.h"
#include "scene/SceneContext.h"
#include "scene/SceneRefs.h"
#include "scene/UiBuild.h"
#include "scene/WeaponTable.h"
#include "shop/weapons/WeaponSRManager.h"

namespace pt {

namespace {
using WSR = WeaponSRManager;

// Where the shop's parts sit, in canvas units. The panel fills the space between the
// bottom menu and the play area; the list shows about three cells at once.
struct WeaponShopLayout {
    Vec2 panelPosition{0, 590};  // from the bottom edge
    Vec2 panelSize{1000, 700};
    Vec2 titlePosition{0, 300};
    Vec2 titleSize{900, 90};
    float titleFontSize = 64.0f;
    Vec2 listPosition{0, -45};
    Vec2 listSize{960, 590};
    Vec2 cellSize{940, 180};
    float cellPitch = 195.0f;
    float firstCellTop = 8.0f;
    // Inside a cell (its centre is 0, 0).
    Vec2 cardPosition{-287, 0};
    Vec2 cardSize{200, 160};
    // A line between two cells, in the gap above each.
    Vec2 dividerPosition{0, 7.5f};
    Vec2 dividerSize{880, 3};
    Vec2 picturePosition{-287, 0};
    Vec2 pictureSize{140, 140};
    Vec2 borderSize{232, 180};
    Vec2 namePosition{150, 62};
    Vec2 nameSize{620, 44};
    float nameFontSize = 34.0f;
    Vec2 lockPosition{130, -25};
    Vec2 lockSize{620, 100};
    Vec2 lockIconPosition{-250, 0};
    Vec2 lockIconSize{84, 84};
    Vec2 lockTextPosition{50, 0};
    Vec2 lockTextSize{500, 60};
    float lockFontSize = 38.0f;
    Vec2 unlockPosition{100, -25};
    Vec2 unlockSize{440, 110};
    float unlockCaptionFontSize = 36.0f;
    float unlockPriceFontSize = 36.0f;
    float powerColumn = -58.0f;
    float ammoColumn = 166.0f;
    Vec2 upgradeCaptionOffset{-62, 16};
    Vec2 upgradeCaptionSize{120, 30};
    float upgradeCaptionFontSize = 24.0f;
    Vec2 upgradeValueOffset{62, 16};
    Vec2 upgradeValueSize{110, 36};
    float upgradeValueFontSize = 32.0f;
    Vec2 upgradeButtonOffset{0, -42};
    Vec2 upgradeButtonSize{214, 68};
    Vec2 buttonCoinPosition{-72, 0};
    Vec2 buttonCoinSize{42, 42};
    Vec2 buttonPricePosition{18, 0};
    Vec2 buttonPriceSize{160, 50};
    float buttonPriceFontSize = 30.0f;
    Vec2 equipPosition{386, -20};
    Vec2 equipSize{140, 120};
    float equipFontSize = 34.0f;
    Vec2 noticeSize{820, 520};
    float noticeTitleFontSize = 58.0f;
    float noticeBodyFontSize = 42.0f;
    Vec2 noticeButtonSize{380, 140};
};
constexpr WeaponShopLayout kLayout{};

// The unlock effect: a flash over the cell and a star that bursts from the padlock,
// as long as the shop waits before it opens the cell.
struct UnlockEffectLook {
    float seconds = 1.0f;
    float soundAt = 0.15f;
    Vec2 starSize{120, 120};
    float starPeakScale = 1.4f;
    Vec2 ringSize{160, 160};
    float ringPeakScale = 3.0f;
    Color flash = Rgb(0xFFB020);
    float flashPeakAlpha = 0.3f;
};
constexpr UnlockEffectLook kUnlockLook{};

// The equip effect: the weapon's picture, enlarged, shrinks into its card and fades.
struct EquipEffectLook {
    float seconds = 0.45f;
    Vec2 size{200, 200};
    float startScale = 2.0f;
};
constexpr EquipEffectLook kEquipLook{};

// The not-enough-coins panel sits over the top and bottom menus (45), under the rate prompt.
constexpr int kNoticeOrder = 62;

constexpr float kFaceOutline = 3.0f;
constexpr Color kDivider = Rgb(0x4B58B8, 0.8f);
constexpr Color kLockText = Rgb(0x8F9AD6);
constexpr Color kNameText = Rgb(0xFFF3A0);
constexpr Color kNoticeTitle = Rgb(0xFFD54A);

// The names the cells show, by weapon number − 1.
constexpr const char* kWeaponNames[kWeaponCount] = {
        "THROWING STAR", "KUNAI", "BOOMERANG", "BONE", "FISH", "BANANA", "WRENCH", "HAMMER", "HAND AXE", "PIZZA SLICE",
        "FRYING PAN", "STEEL STAR", "DONUT", "DART", "RUBBER DUCK", "BOMB", "THROWING KNIFE", "HORSESHOE", "CARROT",
        "BASEBALL BAT", "CHAKRAM", "SCREWDRIVER", "CLEAVER", "TRIDENT", "SWORD", "GOLDEN STAR", "ICE CREAM", "PICKAXE",
        "ANCHOR", "STAR WAND", "DRUMSTICK", "SICKLE", "SAI", "BATTLE AXE", "MORNING STAR", "FLAMING STAR", "LOLLIPOP",
        "GIANT KEY", "SCYTHE", "CRYSTAL SHARD", "TENNIS RACKET", "SPEAR", "LIGHTNING BOLT", "KATANA", "PLASMA STAR",
        "GUITAR", "MINI ROCKET", "SAW BLADE", "GOLDEN WAR HAMMER", "LASER SWORD", "SNOWFLAKE STAR", "RUBY DAGGER", "COMET",
        "CRESCENT BLADE", "RAY GUN", "DRAGON FANG", "COSMIC TRIDENT", "GOLDEN BOOMERANG", "RINGED PLANET",
        "BLACK HOLE ORB", "PHOENIX FEATHER", "CRYSTAL CHAKRAM", "STAR SWORD", "GALAXY STAR", "RAINBOW STAR",
};

// A cell sits at the top of the content, one pitch below the one before.
RectTransform CellRect(int n) {
    const float y = -kLayout.firstCellTop - kLayout.cellSize.y * 0.5f - kLayout.cellPitch * static_cast<float>(n - 1);
    return RectTransform::Anchored({0.5f, 1.0f}, {0.0f, y}, kLayout.cellSize);
}

// A label on the panel's dark ground, and one on a button face, which keeps an outline
// to stand out on the bright face. The list draws every frame, so nothing is drawn that
// the eye does not need.
Text& Label(World& world, GameObject& parent, std::string name, Vec2 at, Vec2 size, std::string text, float fontSize,
            Color color = kWhite) {
    return ui::MakeText(world, parent, std::move(name), RectTransform::At(at, size), std::move(text), fontSize, color);
}
Text& FaceLabel(World& world, GameObject& parent, std::string name, Vec2 at, Vec2 size, std::string text, float fontSize,
                Color color = kWhite) {
    Text& t = Label(world, parent, std::move(name), at, size, std::move(text), fontSize, color);
    t.outline = kFaceOutline;
    return t;
}

// One upgrade's column of an owned cell: its caption, its value and its button.
struct UpgradeColumn {
    const char* caption;
    const char* operation;
    float x;
    WSR::Texts WSR::*valueText;
    WSR::Images WSR::*buttonImg;
    WSR::Buttons WSR::*button;
    WSR::Texts WSR::*priceText;
};
constexpr UpgradeColumn kColumns[] = {
        {"POWER", "UpgradingPowerButton", kLayout.powerColumn, &WSR::CurrentPowerValueText, &WSR::PowerButtonBlueButtImg,
         &WSR::PowerButtonBlueButton, &WSR::UpgradingPowerButtonCoinValueText},
        {"AMMO", "UpgradingAmmoButton", kLayout.ammoColumn, &WSR::CurrentAmmoValueText, &WSR::AmmoButtonBlueButtImg,
         &WSR::AmmoButtonBlueButton, &WSR::UpgradingAmmoButtonCoinValueText},
};

void BuildOwned(World& world, GameObject& owned, WSR& shop, int n) {
    const auto i = static_cast<std::size_t>(n - 1);
    for (const UpgradeColumn& c : kColumns) {
        const Vec2 x{c.x, 0.0f};
        // "POWER 12" above its button: the caption ends where the value begins.
        Label(world, owned, std::string(c.caption) + "Caption", x + kLayout.upgradeCaptionOffset, kLayout.upgradeCaptionSize,
              c.caption, kLayout.upgradeCaptionFontSize, ui::kSoftText)
            .align = Text::Align::Right;
        Text& value = Label(world, owned, std::string(c.caption) + "Value", x + kLayout.upgradeValueOffset,
                            kLayout.upgradeValueSize, "0", kLayout.upgradeValueFontSize);
        value.align = Text::Align::Left;
        (shop.*c.valueText)[i] = &value;
        Button& b = ui::MakeButton(world, owned, std::string(c.caption) + "Upgrade",
                                   RectTransform::At(x + kLayout.upgradeButtonOffset, kLayout.upgradeButtonSize), "ui_button_blue",
                                   "", 0.0f, &shop, c.operation, n);
        (shop.*c.button)[i] = &b;
        (shop.*c.buttonImg)[i] = b.gameObject().Get<Image>();
        ui::MakeImage(world, b.gameObject(), "Coin", RectTransform::At(kLayout.buttonCoinPosition, kLayout.buttonCoinSize), "ui_coin");
        (shop.*c.priceText)[i] = &FaceLabel(world, b.gameObject(), "Price", kLayout.buttonPricePosition, kLayout.buttonPriceSize, "0",
                                        kLayout.buttonPriceFontSize);
    }
    ui::MakeButton(world, owned, "EquipButton", RectTransform::At(kLayout.equipPosition, kLayout.equipSize), "ui_button_green",
                   "EQUIP", kLayout.equipFontSize, &shop, "EquipWeapon", n);
}

// The padlock with the stage that opens it, and the unlock button that takes its place.
void BuildLocks(World& world, GameObject& cell, WSR& shop, int n, const LevelManagerMastahSO& so) {
    const auto k = static_cast<std::size_t>(n - 2);
    GameObject& lock = ui::MakeGroup(world, cell, "Padlocked", RectTransform::At(kLayout.lockPosition, kLayout.lockSize));
    ui::MakeImage(world, lock, "Lock", RectTransform::At(kLayout.lockIconPosition, kLayout.lockIconSize), "ui_lock");
    Label(world, lock, "OpensAt", kLayout.lockTextPosition, kLayout.lockTextSize,
          "OPENS AT STAGE " + std::to_string(WSR::OpeningStage(n)), kLayout.lockFontSize, kLockText);
    shop.PadlockedGO[k] = &lock;

    const bool free = n <= WSR::kLastFreeWeapon;
    Button& unlock = ui::MakeButton(world, cell, "UnlockButton", RectTransform::At(kLayout.unlockPosition, kLayout.unlockSize),
                                    free ? "ui_button_green" : "ui_button_orange", "", 0.0f, &shop,
                                    free ? "FreeUnlockWeapon" : "NormalUnlockWeapon", n);
    GameObject& face = unlock.gameObject();
    FaceLabel(world, face, "Caption", {0, 24}, {420, 44}, "UNLOCK", kLayout.unlockCaptionFontSize);
    if (free) {
        FaceLabel(world, face, "Price", {0, -24}, {420, 44}, "FREE", kLayout.unlockPriceFontSize, kNameText);
    } else {
        const Int128 price = n >= LevelManagerMastahSO::kFirstWeaponInPriceTable
                                     ? so.UnlockPriceOfWeapon(n)
                                     : Int128(kWeaponUnlockPrices11To21[static_cast<std::size_t>(n - WSR::kFirstBoughtWeapon)]);
        ui::MakeImage(world, face, "Coin", RectTransform::At({-110, -24}, {40, 40}), "ui_coin");
        FaceLabel(world, face, "Price", {30, -24}, {240, 44}, WSR::UpgradeLabel(price), kLayout.unlockPriceFontSize);
    }
    face.SetActive(false);  // the padlock rule shows it
    shop.GreyButtUnlockGO[k] = &face;
}

// One cell: the weapon's picture, number and name; the padlock and the unlock button
// (weapons 2 to 65); what an owned weapon offers: its two upgrades and its equip button.
void BuildCell(World& world, GameObject& content, WSR& shop, int n, const LevelManagerMastahSO& so) {
    const auto i = static_cast<std::size_t>(n - 1);
    // Unseen, the cell takes the presses between its buttons, so a drag there scrolls the list.
    Image& area = ui::MakeImage(world, content, "Weapon" + std::to_string(n), CellRect(n), "", Rgb(0x000000, 0.0f));
    area.raycastTarget = true;
    GameObject& cell = area.gameObject();
    shop.WeaponMastahRectXform[i] = &cell;
    if (n > 1) ui::MakeImage(world, cell, "Divider", RectTransform::Anchored({0.5f, 1.0f}, kLayout.dividerPosition, kLayout.dividerSize), "",
                             kDivider);
    ui::MakeImage(world, cell, "Card", RectTransform::At(kLayout.cardPosition, kLayout.cardSize), "ui_weapon_card");
    ui::MakeImage(world, cell, "Picture", RectTransform::At(kLayout.picturePosition, kLayout.pictureSize), WeaponSpriteName(n))
        .preserveAspect = true;
    Text& name = Label(world, cell, "Name", kLayout.namePosition, kLayout.nameSize,
                       std::to_string(n) + "  " + kWeaponNames[i], kLayout.nameFontSize, kNameText);
    name.align = Text::Align::Left;

    GameObject& owned = ui::MakeGroup(world, cell, "Owned", RectTransform::Fill());
    BuildOwned(world, owned, shop, n);
    if (n == 1) return;  // weapon 1 is owned from the start
    shop.WeaponMastahGO[static_cast<std::size_t>(n - 2)] = &owned;
    owned.SetActive(false);
    BuildLocks(world, cell, shop, n, so);
}

AnimationClip UnlockingClip() {
    const UnlockEffectLook& e = kUnlockLook;
    const float t = e.seconds;
    const float peak = e.starPeakScale;
    return ClipBuilder("Unlocking", t)
        .Alpha("Flash", {{0.0f, 0.0f}, {t * 0.15f, e.flashPeakAlpha}, {t, 0.0f}})
        .Scale("Star", {{0.0f, {0.2f, 0.2f, 1}}, {t * 0.6f, {peak, peak, 1}}, {t, {peak, peak, 1}}}, Ease::Smooth)
        .Alpha("Star", {{0.0f, 1.0f}, {t * 0.5f, 1.0f}, {t, 0.0f}})
        .EulerZ("Star", {{0.0f, 0.0f}, {t, 120.0f}})
        .Scale("Ring", {{0.0f, {0.3f, 0.3f, 1}}, {t * 0.7f, {e.ringPeakScale, e.ringPeakScale, 1}}})
        .Alpha("Ring", {{0.0f, 1.0f}, {t * 0.7f, 0.0f}})
        .Event(e.soundAt, "TurnOnUnlockingSound")
        .Event(t, "TurnOffJibunGODesu")
        .Build();
}

void BuildUnlockEffect(World& world, GameObject& content, WSR& shop, LevelManager& lm) {
    GameObject& effect = ui::MakeGroup(world, content, "UnlockWeaponCanvas", CellRect(1));
    Image& flash = ui::MakeImage(world, effect, "Flash", RectTransform::Fill(), "", kUnlockLook.flash);
    flash.color.a = 0.0f;
    flash.raycastTarget = false;
    // The burst comes out of the unlock button.
    ui::MakeImage(world, effect, "Ring", RectTransform::At(kLayout.unlockPosition, kUnlockLook.ringSize), "fx_hit_ring",
                  Rgb(0xFFF3A0))
        .raycastTarget = false;
    ui::MakeImage(world, effect, "Star", RectTransform::At(kLayout.unlockPosition, kUnlockLook.starSize), "fx_star")
        .raycastTarget = false;
    TurnOffUnlocking& off = effect.Add<TurnOffUnlocking>();
    off.theLM = &lm;
    off.unlockingSound = lm.unlockingWeapSound;
    Animator& anim = effect.Add<Animator>();
    anim.AddClip(UnlockingClip());
    anim.defaultState = "Unlocking";
    effect.SetActive(false);
    shop.UnlockWeaponCanvasGO = &effect;
    shop.UnlockWeaponRectXform = effect.rect();
}

AnimationClip EquippingClip() {
    const EquipEffectLook& e = kEquipLook;
    const float s = e.startScale;
    return ClipBuilder("Equipping", e.seconds)
        .Scale("", {{0.0f, {s, s, 1}}, {e.seconds, {1, 1, 1}}}, Ease::Smooth)
        .Alpha("Icon", {{0.0f, 0.9f}, {e.seconds, 0.0f}})
        .Active("", {{0.0f, true}, {e.seconds, false}})
        .Build();
}

void BuildEquipEffect(World& world, WSR& shop) {
    GameObject& first = *shop.WeaponMastahRectXform[0];
    GameObject& effect = ui::MakeGroup(world, first, "EQWeaponCanvas", RectTransform::At(shop.UIEQWeaponVFXVector, kEquipLook.size));
    Image& icon = ui::MakeImage(world, effect, "Icon", RectTransform::Fill(), WeaponSpriteName(1));
    icon.raycastTarget = false;
    icon.preserveAspect = true;
    Animator& anim = effect.Add<Animator>();
    anim.AddClip(EquippingClip());
    anim.defaultState = "Equipping";
    effect.SetActive(false);
    shop.EQWeaponCanvasGO = &effect;
    shop.EQWeaponRectXform = effect.rect();
    shop.EQWeaponIconMagnificationIMG = &icon;
    for (int n = 1; n <= kWeaponCount; ++n) shop.CanvasEQWeaponSpriteArray[static_cast<std::size_t>(n - 1)] = WeaponSpriteName(n);
}

// The border starts on weapon 1's cell, anchored to the cell's left edge so that it
// frames the picture card.
void BuildSelectionBorder(World& world, WSR& shop) {
    GameObject& first = *shop.WeaponMastahRectXform[0];
    Image& border = ui::MakeImage(
        world, first, "WeaponSelectionBorder",
        RectTransform::Anchored({0.0f, 0.5f}, shop.WeaponSelectionBorderVector2, kLayout.borderSize, {0.0f, 0.5f}),
        "ui_select_frame");
    border.raycastTarget = false;
    shop.WeaponSelectionBorderIMG = &border;
    shop.WeaponSelectionBorderRectXform = border.gameObject().rect();
}

// Over the whole screen, menus included: a tap on its button or beside its card closes it.
void BuildNotEnoughCoins(World& world, WSR& shop) {
    GameObject& panel = ui::MakeCanvas(world, "NotEnoughCoinCanvasPanel", kNoticeOrder);
    Button& dim = ui::MakeButton(world, panel, "Dim", RectTransform::Fill(), "", "", 0.0f, &shop, "CloseNotEnoughCoinPanel");
    dim.gameObject().Get<Image>()->color = ui::kPanelDim;
    Image& card = ui::MakeImage(world, panel, "Card", RectTransform::At({0, 0}, kLayout.noticeSize), "ui_panel");
    card.raycastTarget = true;
    GameObject& c = card.gameObject();
    Text& title = ui::MakeText(world, c, "Title", RectTransform::At({0, 150}, {760, 100}), "NOT ENOUGH COINS!",
                               kLayout.noticeTitleFontSize, kNoticeTitle);
    title.outline = 5.0f;
    ui::MakeText(world, c, "Body", RectTransform::At({0, 30}, {740, 70}), "Win battles to collect more.",
                 kLayout.noticeBodyFontSize, ui::kSoftText);
    ui::MakeButton(world, c, "CloseButton", RectTransform::At({0, -140}, kLayout.noticeButtonSize), "ui_button_green", "OK",
                   60.0f, &shop, "CloseNotEnoughCoinPanel");
    panel.SetActive(false);
    shop.NotEnoughCoinCanvasPanelGO = &panel;
}

void FillTables(WSR& shop) {
    shop.InitialPowerCurrentValueArray = kWeaponBasePower;
    shop.InitialAmmoCurrentValueArray = kWeaponBaseAmmo;
    shop.InitialPowerCostPriceArray = kWeaponBasePowerPrice;
    shop.InitialAmmoCostPriceArray = kWeaponBaseAmmoPrice;
    shop.unlockWeaponCostPriceArray = kWeaponUnlockPrices11To21;
    shop.greyBlankButtonSprite = "ui_button_grey";
}
}  // namespace

void BuildWeaponShop(World& world, const SceneContext& context, SceneRefs& refs, GameObject& canvas) {
    LevelManager& lm = *refs.levelManager;
    PlayahController& player = *refs.player;
    const LevelManagerMastahSO& so = refs.mastah->data;

    Image& plate = ui::MakeImage(world, canvas, "Panel", RectTransform::Anchored({0.5f, 0}, kLayout.panelPosition, kLayout.panelSize),
                                 "ui_panel");
    plate.raycastTarget = true;  // presses the list does not take stop here, short of the play area
    GameObject& panel = plate.gameObject();
    Text& title = ui::MakeText(world, panel, "Title", RectTransform::At(kLayout.titlePosition, kLayout.titleSize), "WEAPONS",
                               kLayout.titleFontSize);
    title.gradient = true;
    title.gradientTop = ui::kTitleTop;
    title.gradientBottom = ui::kTitleBottom;
    title.outline = 5.0f;

    // The list: its own canvas (so the shop can make it ignore touches), the scroll view,
    // and the content that moves, holding the cells from the top down. The list's own
    // clear face takes the presses and the wheel between and beside the cells, so the list
    // scrolls wherever the finger is on it.
    Image& face = ui::MakeImage(world, panel, "WeaponList", RectTransform::At(kLayout.listPosition, kLayout.listSize), "",
                                Rgb(0x000000, 0.0f));
    face.raycastTarget = true;
    GameObject& list = face.gameObject();
    Canvas& listCanvas = list.Add<Canvas>();
    listCanvas.sortOrder = canvas.Get<Canvas>()->sortOrder;
    const float contentHeight = kLayout.firstCellTop * 2.0f + kLayout.cellPitch * static_cast<float>(kWeaponCount);
    GameObject& content = ui::MakeGroup(
        world, list, "Content",
        RectTransform::Anchored({0.5f, 1.0f}, {0, 0}, {kLayout.listSize.x, contentHeight}, {0.5f, 1.0f}));
    ScrollView& scroll = list.Add<ScrollView>();
    scroll.content = &content;

    WSR& shop = list.Add<WSR>();
    shop.levelManagerMastahSO = &refs.mastah->data;
    shop.theLM = &lm;
    shop.thePlayah = &player;
    shop.prefs = context.prefs;
    shop.random = context.random;
    shop.UIGraphicRayRay = &listCanvas;
    shop.jibunSR = &scroll;
    FillTables(shop);

    for (int n = 1; n <= kWeaponCount; ++n) BuildCell(world, content, shop, n, so);
    BuildSelectionBorder(world, shop);
    BuildEquipEffect(world, shop);
    BuildUnlockEffect(world, content, shop, lm);
    BuildNotEnoughCoins(world, shop);

    refs.weaponShop = &shop;
}

}  // namespace pt
