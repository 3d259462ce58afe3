#include "scene/TopBar.h"

#include "flow/LevelManager.h"
#include "platform/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scene/UiBuild.h"

namespace pt {

namespace {
constexpr int kTopBarSortOrder = 20;
// Below the banner's strip at the very top of the screen.
constexpr float kBarY = -230.0f;
constexpr Color kCoinGold = Rgb(0xFFD54A);
constexpr Color kGemCyan = Rgb(0x7CF3FF);

// A dark pill with an icon on its left and a right-aligned total. The total's box starts
// where the icon ends, and its size lets the widest abbreviated amount ("999.999K") fit.
Text& MakeCounter(World& world, GameObject& bar, const char* name, float x, const char* icon, Color top) {
    Image& pill = ui::MakeImage(world, bar, name, RectTransform::Anchored(ui::kTop, {x, kBarY}, {330, 100}), "ui_pill");
    ui::MakeImage(world, pill.gameObject(), "Icon", RectTransform::Anchored({0, 0.5f}, {30, 0}, {100, 100}), icon);
    Text& total = ui::MakeText(world, pill.gameObject(), "Total", RectTransform::Anchored({1, 0.5f}, {-18, 0}, {230, 90}, {1, 0.5f}),
                               "0", 42.0f);
    total.align = Text::Align::Right;
    total.gradient = true;
    total.gradientTop = kWhite;
    total.gradientBottom = top;
    total.outline = 3.0f;
    return total;
}

Text& MakeStageCircle(World& world, GameObject& bar, const char* name, float x, const char* sprite, float size) {
    Image& circle = ui::MakeImage(world, bar, name, RectTransform::Anchored(ui::kTop, {x, kBarY}, {size, size}), sprite);
    Text& label = ui::MakeText(world, circle.gameObject(), "Number", RectTransform::Fill(), "0", size * 0.45f);
    label.outline = 3.0f;
    return label;
}
}  // namespace

void BuildTopBar(World& world, LevelManager& lm) {
    GameObject& canvas = ui::MakeCanvas(world, "TopBarCanvas", kTopBarSortOrder);
    canvas.Get<Canvas>()->ignoreTouches = true;

    lm.CoinCountText = &MakeCounter(world, canvas, "CoinCounter", -345.0f, "ui_coin", kCoinGold);
    lm.GemCountText = &MakeCounter(world, canvas, "GemCounter", 345.0f, "ui_gem", kGemCyan);

    ui::MakeImage(world, canvas, "StageBar", RectTransform::Anchored(ui::kTop, {0, kBarY}, {150, 26}), "ui_stage_bar");
    lm.currentLvlText = &MakeStageCircle(world, canvas, "CurrentStage", -62.0f, "ui_stage_current", 96.0f);
    lm.nextLvlText = &MakeStageCircle(world, canvas, "NextStage", 62.0f, "ui_stage_next", 80.0f);
}

}  // namespace pt
