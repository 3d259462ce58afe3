/*
 * Builds the three skill shops (bonus, weapon and planet defence) from their skill tables, using
 * one shared layout. For each shop the manager component is added and given its table, then a
 * scrolling panel is made, the shared effects and sprites are wired, and one row is built per
 * table entry. Rows store pointers to their images, texts and buttons in the shop's model, and
 * presses return to the shop by handler name. BuildSkillShops needs the LevelManager with its
 * canvases and sounds, and the mastah asset; WireSkillReaders then passes the finished shops to
 * the player, the weapon shop and the thrown weapons.
 */
#include "scene/SkillShopScene.h"

#include <string>

#include "battle/enemy/Lvl1EnemyManager.h"
#include "battle/enemy/TurnOffUnlocking.h"
#include "battle/player/PlayahController.h"
#include "battle/player/WeaponManager.h"
#include "flow/LevelManager.h"
#include "platform/World.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ClipBuilder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "scene/MastahAsset.h"
#include "scene/PlanetDefLayers.h"
#include "scene/SceneRefs.h"
#include "scene/SkillTables.h"
#include "scene/UiBuild.h"
#include "scene/UiBuildPanels.h"
#include "shop/skills/BonusSkillSRManager.h"
#include "shop/skills/PlanetDefSRManager.h"
#include "shop/skills/WeaponSkilSRManager.h"
#include "shop/weapons/WeaponSRManager.h"

namespace pt {

namespace {

// Where a panel's parts sit, in canvas units: the panel fills the same place as the
// weapon shop's, a title on top and the list of rows below it.
struct SkillPanelLayout {
    // Anchored to the middle of the canvas's bottom edge, so the panel's height above that edge
    // stays the same on taller screens.
    Vec2 panelAnchor{0.5f, 0};
    Vec2 panelPosition{0, 590};
    Vec2 panelSize{1000, 700};
    Vec2 titlePosition{0, 300};
    Vec2 titleSize{900, 90};
    float titleFontSize = 62.0f;
    // Measured from the panel's centre, the viewport spans 250 down to -340. The title's lower
    // edge is at 255, so moving or enlarging either one soon makes them overlap.
    Vec2 viewportPosition{0, -45};
    Vec2 viewportSize{960, 590};
    // The distance from one row to the next, gap included: the visible card is 200 - 12 = 188
    // high.
    float rowHeight = 200.0f;
    float rowGap = 12.0f;
    float rowWidth = 940.0f;
    Vec2 iconPosition{-370, 0};
    Vec2 iconSize{150, 150};
    // Larger than the icon by 26, so the frame shows 13 units on each side.
    Vec2 borderSize{176, 176};
    Vec2 namePosition{-30, 52};
    Vec2 nameSize{480, 50};
    float nameFontSize = 31.0f;
    Vec2 descriptionPosition{-30, -24};
    Vec2 descriptionSize{460, 100};
    float descriptionFontSize = 28.0f;
    Vec2 buttonPosition{320, 0};
    Vec2 buttonSize{250, 120};
    // The 24 to the right is taken off again where the caption is built, which centres BUY, while
    // the price keeps its shift to leave room for the gem.
    Vec2 buyCaptionPosition{24, 20};
    Vec2 buyPricePosition{24, -18};
    Vec2 priceLabelPosition{22, 4};
    Vec2 labelSize{170, 60};
    float buyCaptionFontSize = 26.0f;
    float buyPriceFontSize = 36.0f;
    // The same spot as the buttons, since a locked row shows the lock where an open one shows its
    // price.
    Vec2 lockPosition{320, 0};
    Vec2 lockSize{90, 90};
    Vec2 lockNotePosition{-40, -30};
    float lockNoteFontSize = 30.0f;
    Vec2 effectSize{300, 300};
    Vec2 magnifiedSize{220, 220};
    Vec2 noGemsCard{820, 560};
};
constexpr SkillPanelLayout kSkillLayout{};

constexpr Color kSkillSoftText = Rgb(0xC9D3FF);
constexpr Color kSkillLockedText = Rgb(0x8A90B8);
constexpr Color kSkillLockedTint = Rgb(0x9097B8, 0.55f);
constexpr float kSkillEffectSeconds = 0.7f;
constexpr float kSkillEffectPeak = 1.6f;

// Everything a row of a shop needs beyond its table entry.
struct RowStyle {
    // True for the bonus and weapon shops. It selects a description that can be rewritten, a BUY
    // caption with a gem on the first button, and the offset of the second button's label.
    bool levelled;
    // The Buy button's faces and handlers.
    const char* buySprite;
    // Handler names are assembled from the skill's stem, so these are owned strings, unlike the
    // fixed sprite names. They must match the names the shop's handlers go by.
    std::string buyPressed, buyReleased;
    // The second button's face and handlers, and the icon's handler.
    const char* secondSprite;
    std::string secondPressed, secondReleased, icon;
};

// With a stem of Foo, the buy button calls BuyingFooSkillPressed and BuyingFooSkillDepressed, the
// second button UpgradeBlueButtFoo and UpgradeBlueButtFooDepressed, and the icon
// EQBlueButtFooIcon.
RowStyle LevelledStyle(const SkillDef& d) {
    const std::string stem(d.stem);
    return {true, "ui_button_grey", "Buying" + stem + "SkillPressed", "Buying" + stem + "SkillDepressed", "ui_button_blue_gem",
            "UpgradeBlueButt" + stem, "UpgradeBlueButt" + stem + "Depressed", "EQBlueButt" + stem + "Icon"};
}

// The patterns differ from the levelled ones: with a stem of Foo, the press of the buy button is
// BuyingFooSkill with no suffix, and the second button equips rather than upgrades. The icon calls
// EQBlueButtFooWithIcon unless the table entry names a handler of its own.
RowStyle PlanetDefStyle(const SkillDef& d) {
    const std::string stem(d.stem);
    return {false, "ui_button_grey_gem", "Buying" + stem + "Skill", "Buying" + stem + "SkillDepressed", "ui_button_blue",
            "EQBlueButt" + stem, "EQBlueButt" + stem + "Depressed",
            d.iconHandlerName.empty() ? "EQBlueButt" + stem + "WithIcon" : std::string(d.iconHandlerName)};
}

// A button whose press and release each call a handler of the shop.
Image& PressButton(World& world, GameObject& parent, const char* name, const char* sprite, Component& shop, std::string pressed,
                   std::string released) {
    Image& face = ui::MakeImage(world, parent, name, RectTransform::At(kSkillLayout.buttonPosition, kSkillLayout.buttonSize), sprite);
    // The image has to take raycasts for the button on it to receive presses.
    face.raycastTarget = true;
    Button& b = face.gameObject().Add<Button>();
    b.onPressed.push_back({&shop, std::move(pressed), std::nullopt});
    b.onReleased.push_back({&shop, std::move(released), std::nullopt});
    return face;
}

// What a locked row tells the player.
std::string LockNote(int32_t stage) { return stage > 0 ? "UNLOCKS AT STAGE " + std::to_string(stage) : "COMING SOON"; }

// One row: the card, the locked view (when the row has one) and the view of a skill for
// sale or bought, with the icon, its frame, the name, the description and the buttons.
void BuildRow(World& world, GameObject& content, SkillShopModel& shop, int index, const RowStyle& style, int32_t unlockStage) {
    // The row is a reference into the shop's model, so what is stored in it below is what the shop
    // later works with. Its def must already point to a table entry, which is why SetTable comes
    // before any row is built.
    SkillRow& row = shop.Row(index);
    const SkillDef& d = *row.def;
    const std::string stem(d.stem);
    // The centre of the row, measured down from the top of the content: row 0 lies at -100, row 1
    // at -300.
    const float y = -(static_cast<float>(index) + 0.5f) * kSkillLayout.rowHeight;
    GameObject& card = ui::MakeImage(world, content, "Row" + stem,
                                     RectTransform::Anchored({0.5f, 1}, {0, y}, {kSkillLayout.rowWidth, kSkillLayout.rowHeight - kSkillLayout.rowGap}),
                                     "ui_skill_row")
                           .gameObject();
    card.Get<Image>()->raycastTarget = true;
    // A row without separate views puts its parts straight on the card, so it is visible from the
    // start and its lockedGO and unlockedGO are left as they were.
    GameObject* unlocked = &card;
    if (d.hasViews) {
        GameObject& locked = ui::MakeGroup(world, card, "LockedSkill" + stem, RectTransform::Fill());
        ui::MakeImage(world, locked, "Icon", RectTransform::At(kSkillLayout.iconPosition, kSkillLayout.iconSize), "skill_" + stem + "_grey", kSkillLockedTint);
        ui::MakeText(world, locked, "Name", RectTransform::At(kSkillLayout.namePosition, kSkillLayout.nameSize), std::string(d.title), kSkillLayout.nameFontSize,
                     kSkillLockedText);
        ui::MakeText(world, locked, "Note", RectTransform::At(kSkillLayout.lockNotePosition, kSkillLayout.descriptionSize), LockNote(unlockStage),
                     kSkillLayout.lockNoteFontSize, kSkillLockedText);
        ui::MakeImage(world, locked, "Lock", RectTransform::At(kSkillLayout.lockPosition, kSkillLayout.lockSize), "ui_lock");
        // Both views fill the same card, so the shop has to show one and hide the other.
        row.lockedGO = &locked;
        unlocked = &ui::MakeGroup(world, card, "UnlockedSkill" + stem, RectTransform::Fill());
        row.unlockedGO = unlocked;
        // Locked until the shop's first load says otherwise.
        unlocked->SetActive(false);
    }
    GameObject& view = *unlocked;
    row.selectionBorderIMG = &ui::MakeImage(world, view, stem + "SelectionBorder", RectTransform::At(kSkillLayout.iconPosition, kSkillLayout.borderSize),
                                            "ui_skill_border");
    // Only the image is switched off, not its object, so showing the frame later takes SetEnabled
    // rather than SetActive.
    row.selectionBorderIMG->SetEnabled(false);
    // The coloured sprite's name is stored here, while the icon itself is built with the grey one;
    // the shop has the name at hand when the skill's look changes.
    row.unlockedSprite = "skill_" + stem;
    row.canvasEQSprite = row.unlockedSprite;
    row.iconIMG = &ui::MakeImage(world, view, stem + "Icon", RectTransform::At(kSkillLayout.iconPosition, kSkillLayout.iconSize), "skill_" + stem + "_grey");
    row.iconIMG->raycastTarget = true;
    // The icon reacts to a completed click, unlike the buttons, which call handlers on press and
    // on release.
    row.iconIMG->gameObject().Add<Button>().onClick.push_back({&shop, style.icon, std::nullopt});
    ui::MakeText(world, view, "Name", RectTransform::At(kSkillLayout.namePosition, kSkillLayout.nameSize), std::string(d.title), kSkillLayout.nameFontSize);
    if (!style.levelled) {
        ui::MakeText(world, view, "Blurb", RectTransform::At(kSkillLayout.descriptionPosition, kSkillLayout.descriptionSize), std::string(d.blurb),
                     kSkillLayout.descriptionFontSize, kSkillSoftText)
            .bold = false;
    } else {
        // Kept in the row because the text can change with the level; it starts with the
        // description for level 0. The fixed blurb of the other branch needs no pointer.
        row.descriptionText = &ui::MakeText(world, view, stem + "Description", RectTransform::At(kSkillLayout.descriptionPosition, kSkillLayout.descriptionSize),
                                            std::string(SkillShopModel::Description(d, 0)), kSkillLayout.descriptionFontSize, kSkillSoftText);
        row.descriptionText->bold = false;
    }

    // The joined name is a temporary that lives until the end of this statement, long enough for
    // the call. Storing its c_str() in a variable first would leave a dangling pointer.
    row.buyButtIMG = &PressButton(world, view, ("Buy" + stem + "Butt").c_str(), style.buySprite, shop, style.buyPressed, style.buyReleased);
    row.buyButtGO = &row.buyButtIMG->gameObject();
    if (style.levelled) {
        ui::MakeText(world, *row.buyButtGO, "Caption", RectTransform::At(kSkillLayout.buyCaptionPosition - Vec2{24, 0}, kSkillLayout.labelSize), "BUY",
                     kSkillLayout.buyCaptionFontSize);
        ui::MakeImage(world, *row.buyButtGO, "Gem", RectTransform::At({-60, -18}, {44, 44}), "ui_gem");
        ui::MakeText(world, *row.buyButtGO, "Price", RectTransform::At(kSkillLayout.buyPricePosition, kSkillLayout.labelSize), std::to_string(d.buyPrice),
                     kSkillLayout.buyPriceFontSize)
            .outline = 3.0f;
    } else {
        ui::MakeText(world, *row.buyButtGO, "Price", RectTransform::At(kSkillLayout.priceLabelPosition, kSkillLayout.labelSize), std::to_string(d.buyPrice),
                     kSkillLayout.buyPriceFontSize)
            .outline = 3.0f;
    }
    // Sits at the same position as the buy button, so the two must not be shown together.
    row.boughtButtIMG = &PressButton(world, view, ("Bought" + stem + "Butt").c_str(), style.secondSprite, shop, style.secondPressed,
                                     style.secondReleased);
    row.boughtButtGO = &row.boughtButtIMG->gameObject();
    // On the levelled shops the label is moved 22 units right, as the planet defence's buy price
    // is, both lying on faces from the gem set; on the plain blue face it is centred. EQUIP is the
    // text it starts with.
    row.priceText = &ui::MakeText(world, *row.boughtButtGO, stem + "Text",
                                  RectTransform::At(style.levelled ? kSkillLayout.priceLabelPosition : Vec2{0, 4}, kSkillLayout.labelSize), "EQUIP",
                                  SkillShopModel::kPriceFontSize);
    row.priceText->outline = 3.0f;
    // Rows begin in the state of a skill not yet bought, with just the buy button showing.
    row.boughtButtGO->SetActive(false);
}

// An effect shown over an icon: it grows and fades once, with its own sound when it has
// one, then hides itself.
GameObject& Effect(World& world, GameObject& parent, const char* name, const char* sprite, LevelManager& lm,
                   AudioSource* sound = nullptr) {
    // Scale and alpha share one clip of 0.7 s: the image grows from 0.4 to 1.6, is still at 0.9
    // alpha halfway, at 0.35 s, and is gone at the end.
    Image& img = ui::MakeImage(world, parent, name, RectTransform::At({0, 0}, kSkillLayout.effectSize), sprite);
    GameObject& o = img.gameObject();
    TurnOffUnlocking& end = o.Add<TurnOffUnlocking>();
    // The clip's events are named after handlers expected on this component, so it has to sit on
    // the same object as the animator.
    end.theLM = &lm;
    end.unlockingSound = sound;
    Animator& anim = o.Add<Animator>();
    ClipBuilder clip("Play", kSkillEffectSeconds);
    clip.Scale("", {{0.0f, {0.4f, 0.4f, 1}}, {kSkillEffectSeconds, {kSkillEffectPeak, kSkillEffectPeak, 1}}}, Ease::Smooth)
        .Alpha("", {{0.0f, 1.0f}, {kSkillEffectSeconds * 0.5f, 0.9f}, {kSkillEffectSeconds, 0.0f}})
        .Event(kSkillEffectSeconds, "TurnOffJibunGODesu");
    // The sound event is added only when there is a sound, so a null source gives a silent effect
    // whose clip never asks for one.
    if (sound != nullptr) clip.Event(0.0f, "TurnOnUnlockingSound");
    anim.AddClip(clip.Build());
    // Must equal the name given to the clip above, since the state is looked up by that string.
    anim.defaultState = "Play";
    // Starts hidden; the shop holds the object and activates it when the effect is due, and the
    // clip's last event turns it off again.
    o.SetActive(false);
    return o;
}

// Borrowed pointers to the parts of a panel that later steps need: the root carries the effects,
// the content the rows, and the list goes to the shop.
struct Panel {
    GameObject* root;
    GameObject* content;
    ScrollView* list;
};

// The row count fixes the height of the content: 5 rows make 1000 units behind a viewport of 590,
// so 410 can be scrolled. Building more rows than were passed here would place them beyond the
// content's end.
Panel BuildPanel(World& world, GameObject& canvas, const char* title, int rows) {
    Image& back = ui::MakeImage(world, canvas, "Panel",
                                RectTransform::Anchored(kSkillLayout.panelAnchor, kSkillLayout.panelPosition, kSkillLayout.panelSize), "ui_panel");
    back.raycastTarget = true;
    GameObject& p = back.gameObject();
    ui::MakeTitle(world, p, "Title", RectTransform::At(kSkillLayout.titlePosition, kSkillLayout.titleSize), title, kSkillLayout.titleFontSize);
    // The viewport takes the presses between and on the rows, so a drag anywhere on the
    // list scrolls it.
    Image& window = ui::MakeImage(world, p, "Viewport", RectTransform::At(kSkillLayout.viewportPosition, kSkillLayout.viewportSize), "",
                                  Rgb(0x000000, 0.0f));
    window.raycastTarget = true;
    GameObject& viewport = window.gameObject();
    // Anchor and pivot are both at the top middle, so the content hangs from the viewport's upper
    // edge and extends downwards, with row 0 visible first.
    GameObject& content = ui::MakeGroup(
        world, viewport, "Content",
        RectTransform::Anchored({0.5f, 1}, {0, 0}, {kSkillLayout.viewportSize.x, kSkillLayout.rowHeight * static_cast<float>(rows)}, {0.5f, 1}));
    ScrollView& list = viewport.Add<ScrollView>();
    list.content = &content;
    list.viewport = &viewport;
    return {&p, &content, &list};
}

// The shop-wide pieces every panel has: the list, the effects with the sounds of a skill
// opening and reaching its cap, and the button faces.
void WireShop(World& world, SkillShopModel& shop, const Panel& panel, SceneRefs& refs, AudioSource* unlocking,
              AudioSource* mastered) {
    // Needs refs.levelManager and refs.mastah to be set. The shop keeps the address of the asset's
    // data, so the asset has to outlive the shop.
    LevelManager& lm = *refs.levelManager;
    shop.levelManagerMastahSO = &refs.mastah->data;
    shop.theLM = &lm;
    shop.jibunScrollRect = panel.list;
    // Effects are children of the panel's root and not of the scrolling content, so they neither
    // move with the list nor count as rows.
    shop.UnlockSkillCanvasGO = &Effect(world, *panel.root, "UnlockSkillCanvas", "fx_skill_unlock", lm, unlocking);
    shop.UpgradeSkillCanvasGO = &Effect(world, *panel.root, "UpgradeSkillCanvas", "fx_skill_upgrade", lm);
    shop.MasteredSkillCanvasGO = &Effect(world, *panel.root, "MasteredSkillCanvas", "fx_skill_mastered", lm, mastered);
    GameObject& equip = Effect(world, *panel.root, "EQSkillCanvas", "fx_star", lm);
    shop.EQSkillCanvasGO = &equip;
    // A child of the equip effect, so it scales along with the star and is hidden together with
    // it.
    shop.EQSkillIconMagnificationIMG = &ui::MakeImage(world, equip, "Magnified", RectTransform::At({0, 0}, kSkillLayout.magnifiedSize), "");
    // The depressed names repeat the faces the rows are built with, such as ui_button_grey in
    // LevelledStyle. If one changes without the other, a button would come back from a press with
    // a different face.
    shop.PressedGreyButtSprite = "ui_button_grey_pressed";
    shop.DepressedGreyButtSprite = "ui_button_grey";
    shop.PressedBlankBlueButtSprite = "ui_button_blue_pressed";
    shop.DepressedBlankBlueButtSprite = "ui_button_blue";
    shop.PressedGemBlueButtSprite = "ui_button_blue_gem_pressed";
    shop.DepressedGemBlueButtSprite = "ui_button_blue_gem";
}

// Rows from kStageLocked on have no opening stage and get 0, which LockNote turns into COMING
// SOON. The comparison also keeps the index inside kOpeningStages.
int32_t BonusUnlockStage(int row) {
    return row < BonusSkillSRManager::kStageLocked ? BonusSkillSRManager::kOpeningStages[static_cast<std::size_t>(row)] : 0;
}

// Just the blue shield has a stage here; the 0 of any other row would read COMING SOON if that row
// has a locked view.
int32_t WeaponSkillUnlockStage(int row) { return row == WeaponSkilSRManager::kBlueShield ? WeaponSkilSRManager::kBlueShieldStage : 0; }

// The planet defence's answer to a purchase short of gems from stage 25: where gems come
// from. It covers the whole menus, tabs and reset panel too, until its button closes it.
constexpr int kNoGemsPanelOrder = 65;
// The OK button targets the shop instead of the LevelManager, so closing the panel is the shop's
// own operation.
GameObject& NotEnoughGemsPanel(World& world, PlanetDefSRManager& shop) {
    GameObject& canvas = ui::MakeCanvas(world, "ResetGEMNotEnoughGemCanvas", kNoGemsPanelOrder);
    const ui::ModalPanel panel = ui::MakeModalPanel(world, canvas, "ResetGEMNotEnoughGemCanvasPanel", kSkillLayout.noGemsCard, 0.75f);
    GameObject& c = *panel.card;
    ui::MakeTitle(world, c, "Title", RectTransform::At({0, 180}, {760, 110}), "NOT ENOUGH GEMS", 60.0f);
    ui::MakeImage(world, c, "Gem", RectTransform::At({0, 50}, {130, 130}), "ui_gem");
    ui::MakeBodyText(world, c, RectTransform::At({0, -70}, {720, 120}), "Reset your stage from the panel above to earn 2 gems per stage.");
    ui::MakeButton(world, c, "OkButton", RectTransform::At({0, -200}, {380, 130}), "ui_button_green", "OK", 52.0f, &shop,
                   "CloseNotEnoughGemPanel");
    // Hidden until the shop needs it. The root is returned, not the canvas, so the caller switches
    // the panel itself.
    panel.root->SetActive(false);
    return *panel.root;
}

}  // namespace

void BuildSkillShops(World& world, SceneRefs& refs) {
    LevelManager& lm = *refs.levelManager;

    BonusSkillSRManager& bonus = lm.BonusSkillSRCanvasGO->Add<BonusSkillSRManager>();
    // Comes first because RowCount, which sizes the panel, and each row's def depend on the table.
    bonus.SetTable(skills::BonusSkills());
    const Panel bonusPanel = BuildPanel(world, *lm.BonusSkillSRCanvasGO, "BONUS SKILLS", bonus.RowCount());
    // The two sounds are read from the LevelManager at this moment. If the shared sounds were not
    // built yet, both would be null and the effects would stay silent for good.
    WireShop(world, bonus, bonusPanel, refs, lm.unlockingBonusSkillSound, lm.masteredBonusSkillSound);
    for (int i = 0; i < bonus.RowCount(); ++i) BuildRow(world, *bonusPanel.content, bonus, i, LevelledStyle(*bonus.Row(i).def), BonusUnlockStage(i));
    refs.bonusSkills = &bonus;

    WeaponSkilSRManager& weaponSkills = lm.WeapSkillSRCanvasGO->Add<WeaponSkilSRManager>();
    weaponSkills.SetTable(skills::WeaponSkills());
    const Panel weaponPanel = BuildPanel(world, *lm.WeapSkillSRCanvasGO, "WEAPON SKILLS", weaponSkills.RowCount());
    WireShop(world, weaponSkills, weaponPanel, refs, lm.unlockingWeapSkillSound, lm.masteredWeapSkillSound);
    // Each style is made from the row's own table entry, so stems must be unique within a shop, or
    // two rows would call the same handlers.
    for (int i = 0; i < weaponSkills.RowCount(); ++i)
        BuildRow(world, *weaponPanel.content, weaponSkills, i, LevelledStyle(*weaponSkills.Row(i).def), WeaponSkillUnlockStage(i));
    refs.weaponSkills = &weaponSkills;

    PlanetDefSRManager& planetDef = lm.PlanetDefSRCanvasGO->Add<PlanetDefSRManager>();
    planetDef.SetTable(skills::PlanetDefSkills());
    const Panel defPanel = BuildPanel(world, *lm.PlanetDefSRCanvasGO, "PLANET DEFENCE", planetDef.RowCount());
    // Borrows the weapon skills' unlocking sound and passes no mastered sound, so that effect is
    // built without a sound event.
    WireShop(world, planetDef, defPanel, refs, lm.unlockingWeapSkillSound, nullptr);
    // Faces this shop needs beyond the shared set: its buy buttons are built with
    // ui_button_grey_gem, not the plain grey of the others.
    planetDef.PressedGemGreyButtSprite = "ui_button_grey_gem_pressed";
    planetDef.DepressedGemGreyButtSprite = "ui_button_grey_gem";
    // Here the unlock stage comes from the table entry itself rather than from a helper; 0 or less
    // gives the COMING SOON note.
    for (int i = 0; i < planetDef.RowCount(); ++i)
        BuildRow(world, *defPanel.content, planetDef, i, PlanetDefStyle(*planetDef.Row(i).def), planetDef.Row(i).def->unlockStage);
    planetDef.ResetGEMNotEnoughGemCanvasPanelGO = &NotEnoughGemsPanel(world, planetDef);
    BuildPlanetDefLayers(world, planetDef);
    refs.planetDef = &planetDef;
    // The LevelManager gets the same three managers as refs, so components that hold only theLM
    // can reach the shops.
    lm.bonusSkillSRManager = &bonus;
    lm.weaponSkilSRManager = &weaponSkills;
    lm.planetDefSRManager = &planetDef;

    // The planet defence's panel is up from the start, its canvas not drawn, so the shop
    // loads when the game starts and the equipped layers stand around the planet from the
    // first battle. The other panels first show (and load) with the first menus; the
    // battle's start loads their shops before that.
    lm.PlanetDefSRCanvasGO->SetActive(true);
}

}  // namespace pt

namespace pt {

// Runs after BuildSkillShops, whose results it hands out, and after the player, the weapon shop
// and the enemy are in refs, since it dereferences all three without a check.
void WireSkillReaders(SceneRefs& refs) {
    PlayahController& player = *refs.player;
    player.bonusSkillSRManager = refs.bonusSkills;
    refs.weaponShop->bonusSkillSRManager = refs.bonusSkills;
    player.weaponSkilSRManager = refs.weaponSkills;
    for (GameObject* copy : player.weaponPrefabClone) {
        // Slots of the weapon array may be empty and are skipped; a filled one must carry a
        // WeaponManager, because the result of Get is dereferenced at once.
        if (copy == nullptr) continue;
        WeaponManager& weapon = *copy->Get<WeaponManager>();
        weapon.bonusSkillSRManager = refs.bonusSkills;
        // The player's random source and the enemy's coin generator are read here, so both must be
        // set up before this call; what is assigned to them afterwards does not reach the weapon
        // copies.
        weapon.random = player.random;
        weapon.CoinGeneratorPS = refs.enemy->CoinGeneratorPS;
        weapon.CoinGeneratorPSXform = refs.enemy->CoinGeneratorPSXform;
    }
}

}  // namespace pt
