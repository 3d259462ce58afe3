/*
 * Draws a run of battles into a surface in memory and saves it as a PNG. WriteProgressPlot owns
 * the surface and the software renderer on it; Draw picks the axis ranges and steps with
 * NiceTickStep, builds a Scale per axis and paints through a Canvas in layers: panels, legend and
 * grid, reset lines, curves, lost marks, axes. Both panels share the battle Scale, so a battle
 * sits at the same x in each. The canvas has to go before its renderer, and the drawing has to be
 * presented before the surface is saved.
 */
#include "render/ProgressPlot.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "render/ImageCodec.h"
#include "render/TextCache.h"

namespace pt {

// A named namespace: the sources compile in batches, where another file's internal
// names (a label size, a canvas) are in sight.
namespace progress_plot {

// Two panels over one axis of battles: the stage on top, the equipped weapon below it.
constexpr float kLeft = 110.0f;
// The 110 pixels left of the panels hold the tick numbers, which end at x = 100, and the turned
// panel names centred on x = 40.
constexpr float kRight = kProgressPlotWidth - 40.0f;
constexpr float kStageTop = 110.0f;
constexpr float kStageBottom = 610.0f;
constexpr float kWeaponTop = 650.0f;
// The 100 pixels below hold the battle numbers, from y = 810, and the axis name, from y = 845.
constexpr float kWeaponBottom = 800.0f;
// Upper limits, not exact counts: NiceTickStep rounds the step up, so an axis gets this many steps
// or fewer.
constexpr int kStageTicks = 10;
constexpr int kBattleTicks = 10;
constexpr int kWeaponTicks = 4;

constexpr int kTitlePixels = 26;
constexpr int kLabelPixels = 18;
constexpr int kTickPixels = 15;

// The game's dark sky, with its bright accents.
constexpr SDL_Color kBackground{22, 24, 58, 255};
constexpr SDL_Color kPanel{30, 33, 74, 255};
constexpr SDL_Color kGrid{52, 57, 110, 255};
constexpr SDL_Color kAxis{150, 156, 210, 255};
constexpr SDL_Color kText{230, 232, 255, 255};
constexpr SDL_Color kStageLine{92, 225, 255, 255};
constexpr SDL_Color kLostMark{255, 90, 90, 255};
constexpr SDL_Color kWeaponLine{255, 176, 59, 255};
constexpr SDL_Color kResetLine{199, 125, 255, 255};

constexpr float kCurveWidth = 2.5f;
constexpr float kMarkHalf = 3.5f;
// Length of a dash and of the gap after it.
constexpr float kDash = 8.0f;

Color ToColor(SDL_Color c) {
    return {static_cast<float>(c.r) / 255.0f, static_cast<float>(c.g) / 255.0f, static_cast<float>(c.b) / 255.0f,
            static_cast<float>(c.a) / 255.0f};
}

// Maps battles and values onto the panels.
struct Scale {
    // x0 may be the larger one: the value axes run from a panel's bottom to its top, so greater
    // values go up the picture.
    float x0, x1;
    double from, to;  // the values at x0 and x1
    // Needs `to` to differ from `from`. On the stage axis, 0..20 over y 610..110, the value 5
    // lands at 610 + 0.25 * (−500) = 485.
    float At(double v) const { return x0 + static_cast<float>((v - from) / (to - from)) * (x1 - x0); }
};

// Borrows the renderer, whose textures the cached texts are, so a canvas must be destroyed before
// SDL_DestroyRenderer.
class Canvas {
public:
    explicit Canvas(SDL_Renderer* renderer) : renderer_(renderer), text_(renderer) {}

    void Fill(SDL_FRect r, SDL_Color c) {
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(renderer_, &r);
    }

    // A line `width` pixels wide, as two triangles.
    void Line(float xa, float ya, float xb, float yb, float width, SDL_Color c) {
        const float dx = xb - xa, dy = yb - ya;
        const float length = std::sqrt(dx * dx + dy * dy);
        // Two equal ends have no direction, and the division below would be by zero.
        if (length <= 0.0f) return;
        const float nx = -dy / length * width * 0.5f, ny = dx / length * width * 0.5f;
        SDL_Vertex v[4];
        const SDL_FPoint corners[4] = {{xa + nx, ya + ny}, {xa - nx, ya - ny}, {xb - nx, yb - ny}, {xb + nx, yb + ny}};
        for (int i = 0; i < 4; ++i) v[i] = SDL_Vertex{corners[i], c, {0.0f, 0.0f}};
        // Both triangles share the diagonal from corner 0 to corner 2.
        const int order[6] = {0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(renderer_, nullptr, v, 4, order, 6);
    }

    void DashedVertical(float x, float top, float bottom, float width, SDL_Color c) {
        // The last dash is cut at `bottom`: the legend's 20 pixel sample gets one dash of 8 and
        // one of 4.
        for (float y = top; y < bottom; y += 2.0f * kDash) Line(x, y, x, std::min(y + kDash, bottom), width, c);
    }

    // Text with its anchor at (x, y): `alignX` −1 left, 0 centre, 1 right of x; `alignY`
    // likewise above, around, below y. `turned`: read from bottom to top.
    void Write(const std::string& s, float x, float y, int pixels, SDL_Color c, int alignX, int alignY, bool turned = false) {
        // The same colour at top and bottom gives plain text without a gradient.
        const BakedText* baked = text_.Get(s, TextStyle{.pixelSize = pixels, .bold = false, .top = ToColor(c), .bottom = ToColor(c)});
        if (baked == nullptr) return;
        const float w = baked->fill.width, h = baked->fill.height;
        const float shownW = turned ? h : w, shownH = turned ? w : h;
        // The factor 1 − alignX is 2, 1 or 0: the box ends at x, is centred on it or starts there.
        const float left = x - shownW * 0.5f * static_cast<float>(1 - alignX);
        const float top = y - shownH * 0.5f * static_cast<float>(1 - alignY);
        if (!turned) {
            const SDL_FRect dst{left, top, w, h};
            SDL_RenderCopyF(renderer_, baked->fill.texture, nullptr, &dst);
            return;
        }
        // Turned about its centre, which stays at the centre of the shown box.
        const SDL_FRect dst{left + (shownW - w) * 0.5f, top + (shownH - h) * 0.5f, w, h};
        SDL_RenderCopyExF(renderer_, baked->fill.texture, nullptr, &dst, -90.0, nullptr, SDL_FLIP_NONE);
    }
    // Must use the size and weight Write uses, or the legend's spacing no longer fits the labels
    // drawn.
    float TextWidth(const std::string& s, int pixels) {
        const BakedText* baked = text_.Get(s, TextStyle{.pixelSize = pixels, .bold = false});
        return baked == nullptr ? 0.0f : baked->fill.width;
    }
    bool hasFont() const { return text_.available(); }

private:
    SDL_Renderer* renderer_;
    TextCache text_;
};

// Grid lines and their numbers along a panel's left edge.
void ValueAxis(Canvas& c, const Scale& y, int top, int step, float panelLeft, float panelRight) {
    for (int v = 0; v <= top; v += step) {
        const float at = y.At(v);
        c.Line(panelLeft, at, panelRight, at, 1.0f, kGrid);
        c.Write(std::to_string(v), panelLeft - 10.0f, at, kTickPixels, kText, -1, 0);
    }
}

// Draws a sample and its label, then moves `x` on to where the next entry starts, so the calls'
// order is the order on screen. `kind` picks the sample: 0 a line, 1 a cross, 2 a dashed line. A
// label 100 wide moves `x` by 34 + 8 + 100 + 36 = 178.
void LegendEntry(Canvas& c, float& x, float y, const std::string& label, SDL_Color colour, int kind) {
    const float sample = 34.0f;
    if (kind == 0) c.Line(x, y, x + sample, y, kCurveWidth, colour);
    if (kind == 1) {
        const float mx = x + sample * 0.5f;
        c.Line(mx - kMarkHalf, y - kMarkHalf, mx + kMarkHalf, y + kMarkHalf, 2.0f, colour);
        c.Line(mx - kMarkHalf, y + kMarkHalf, mx + kMarkHalf, y - kMarkHalf, 2.0f, colour);
    }
    if (kind == 2) c.DashedVertical(x + sample * 0.5f, y - 10.0f, y + 10.0f, 2.0f, colour);
    x += sample + 8.0f;
    c.Write(label, x, y, kLabelPixels, kText, 1, 0);
    x += c.TextWidth(label, kLabelPixels) + 36.0f;
}

void Draw(Canvas& c, const ProgressPlotData& data) {
    const std::vector<ProgressPlotBattle>& b = data.battles;
    const int count = static_cast<int>(b.size());
    // Starting at 1 keeps both value axes from having zero length, even with no battles.
    int32_t topStage = 1, topWeapon = 1;
    for (const ProgressPlotBattle& battle : b) {
        // One above the stage fought, since a win draws the curve up to there.
        topStage = std::max(topStage, battle.stage + 1);
        topWeapon = std::max(topWeapon, battle.weapon);
    }
    const int stageStep = NiceTickStep(topStage, kStageTicks);
    // Rounded up to a whole step: for a top stage of 37 the step is 5 and the axis ends at (37 +
    // 4) / 5 * 5 = 40.
    const int stageTop = (topStage + stageStep - 1) / stageStep * stageStep;
    const int weaponStep = NiceTickStep(topWeapon, kWeaponTicks);
    const int weaponTop = (topWeapon + weaponStep - 1) / weaponStep * weaponStep;
    // Not rounded up as the value axes are, so the curves reach the right edge; with 37 battles
    // the last number is 35. At least 1, so the Scale does not divide by zero.
    const int battleSpan = std::max(count, 1);
    const int battleStep = NiceTickStep(battleSpan, kBattleTicks);

    const Scale x{kLeft, kRight, 0.0, static_cast<double>(battleSpan)};
    const Scale stageY{kStageBottom, kStageTop, 0.0, static_cast<double>(stageTop)};
    const Scale weaponY{kWeaponBottom, kWeaponTop, 0.0, static_cast<double>(weaponTop)};

    c.Fill({0.0f, 0.0f, static_cast<float>(kProgressPlotWidth), static_cast<float>(kProgressPlotHeight)}, kBackground);
    c.Fill({kLeft, kStageTop, kRight - kLeft, kStageBottom - kStageTop}, kPanel);
    c.Fill({kLeft, kWeaponTop, kRight - kLeft, kWeaponBottom - kWeaponTop}, kPanel);
    c.Write(data.title, kProgressPlotWidth * 0.5f, 30.0f, kTitlePixels, kText, 0, 0);

    float legendX = kLeft;
    LegendEntry(c, legendX, 75.0f, "stage reached", kStageLine, 0);
    LegendEntry(c, legendX, 75.0f, "battle lost (at its stage)", kLostMark, 1);
    LegendEntry(c, legendX, 75.0f, "equipped weapon (lower panel)", kWeaponLine, 0);
    LegendEntry(c, legendX, 75.0f, "reset for gems", kResetLine, 2);

    ValueAxis(c, stageY, stageTop, stageStep, kLeft, kRight);
    ValueAxis(c, weaponY, weaponTop, weaponStep, kLeft, kRight);
    for (int v = 0; v <= battleSpan; v += battleStep) {
        const float at = x.At(v);
        c.Line(at, kStageTop, at, kStageBottom, 1.0f, kGrid);
        c.Line(at, kWeaponTop, at, kWeaponBottom, 1.0f, kGrid);
        c.Line(at, kWeaponBottom, at, kWeaponBottom + 6.0f, 1.0f, kAxis);
        c.Write(std::to_string(v), at, kWeaponBottom + 10.0f, kTickPixels, kText, 0, 1);
    }
    c.Write("battles played", (kLeft + kRight) * 0.5f, kWeaponBottom + 45.0f, kLabelPixels, kText, 0, 1);
    c.Write("stage reached", 40.0f, (kStageTop + kStageBottom) * 0.5f, kLabelPixels, kText, 0, 0, true);
    c.Write("weapon", 40.0f, (kWeaponTop + kWeaponBottom) * 0.5f, kLabelPixels, kText, 0, 0, true);

    // Resets first, so the curves are drawn over them.
    for (int i = 1; i < count; ++i)
        if (b[static_cast<std::size_t>(i)].resets > b[static_cast<std::size_t>(i) - 1].resets)
            c.DashedVertical(x.At(i), kStageTop, kWeaponBottom, 2.0f, kResetLine);

    // After battle i the stage is its stage, plus one when it was won.
    if (count > 0) {
        // Starting from the first battle's own values means no upright is drawn at the left edge.
        float prevX = x.At(0), prevY = stageY.At(b[0].stage);
        float prevWeaponY = weaponY.At(b[0].weapon);
        for (int i = 0; i < count; ++i) {
            const ProgressPlotBattle& battle = b[static_cast<std::size_t>(i)];
            // Battle i takes the strip from i to i + 1. Won at stage 3 as the first battle, it
            // runs level at 3 from 0 to 1, then rises to 4 at 1.
            const float atX = x.At(i + 1);
            const float startY = stageY.At(battle.stage);  // where a reset left it
            const float endY = stageY.At(battle.stage + (battle.won ? 1 : 0));
            // Exact comparison works here: equal stages go through the same arithmetic and give
            // the same y.
            if (startY != prevY) c.Line(prevX, prevY, prevX, startY, kCurveWidth, kStageLine);
            c.Line(prevX, startY, atX, startY, kCurveWidth, kStageLine);
            if (endY != startY) c.Line(atX, startY, atX, endY, kCurveWidth, kStageLine);
            prevY = endY;

            const float wy = weaponY.At(battle.weapon);
            if (wy != prevWeaponY) c.Line(prevX, prevWeaponY, prevX, wy, kCurveWidth, kWeaponLine);
            c.Line(prevX, wy, atX, wy, kCurveWidth, kWeaponLine);
            prevWeaponY = wy;
            prevX = atX;
        }
        // A pass of its own, so that no later piece of curve covers a mark.
        for (int i = 0; i < count; ++i) {
            const ProgressPlotBattle& battle = b[static_cast<std::size_t>(i)];
            if (battle.won) continue;
            // The middle of the battle's strip, on its level stretch.
            const float mx = x.At(i + 0.5), my = stageY.At(battle.stage);
            c.Line(mx - kMarkHalf, my - kMarkHalf, mx + kMarkHalf, my + kMarkHalf, 2.0f, kLostMark);
            c.Line(mx - kMarkHalf, my + kMarkHalf, mx + kMarkHalf, my - kMarkHalf, 2.0f, kLostMark);
        }
    }

    for (const float top : {kStageTop, kWeaponTop}) {
        const float bottom = top == kStageTop ? kStageBottom : kWeaponBottom;
        c.Line(kLeft, top, kLeft, bottom, 1.5f, kAxis);
        c.Line(kLeft, bottom, kRight, bottom, 1.5f, kAxis);
    }
}

}  // namespace progress_plot

// Takes the exact step, span / ticks, and rounds it up to the next round one. A span or tick count
// below 1 counts as 1.
int NiceTickStep(int span, int ticks) {
    const double raw = static_cast<double>(std::max(span, 1)) / static_cast<double>(std::max(ticks, 1));
    // Becomes the largest power of ten not above the exact step, but at least 1, so steps stay
    // whole numbers. For span 230 and 10 ticks the exact step is 23 and the power 10; 10 and 20
    // are too small, so the result is 50.
    double power = 1.0;
    while (power * 10.0 <= raw) power *= 10.0;
    for (const double m : {1.0, 2.0, 5.0, 10.0})
        if (raw <= m * power) return std::max(1, static_cast<int>(m * power));
    return static_cast<int>(10.0 * power);
}

bool WriteProgressPlot(const ProgressPlotData& data, const std::filesystem::path& file, std::string& error) {
    // The renderer draws into this surface but does not own it, so it is freed separately on each
    // way out.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, kProgressPlotWidth, kProgressPlotHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) {
        error = std::string("no memory for the plot: ") + SDL_GetError();
        return false;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (renderer == nullptr) {
        error = std::string("no software renderer: ") + SDL_GetError();
        SDL_FreeSurface(surface);
        return false;
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    bool drawn = true;
    {
        // The inner block ends the canvas, and its cached text, before the renderer is destroyed
        // below.
        progress_plot::Canvas canvas(renderer);
        if (canvas.hasFont()) {
            progress_plot::Draw(canvas, data);
            // SDL may still hold queued drawing calls; presenting carries them out on the surface,
            // which is what gets saved.
            SDL_RenderPresent(renderer);
        } else {
            error = "no font to write the plot's labels with";
            drawn = false;
        }
    }
    SDL_DestroyRenderer(renderer);
    // Nothing is written when the drawing was given up, and the reason already in `error` stays.
    const bool saved = drawn && SavePngFile(surface, file.string().c_str()) == 0;
    if (drawn && !saved) error = "cannot write " + file.string() + ": " + SDL_GetError();
    SDL_FreeSurface(surface);
    return saved;
}

}  // namespace pt
