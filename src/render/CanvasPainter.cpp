/*
 * Walks the scene's canvases and turns their images and labels into painter calls in pixels.
 * DrawCanvases sorts the root canvases and DrawNode goes down each tree, parents before children,
 * carrying the current clip and the scroll lists met so far in members that it restores on the way
 * out. Place works out an element's rectangle, scale and turn; the drawing methods cut that
 * rectangle into pieces in uv and map each point to pixels through the letterbox. FillBox,
 * DrawSprite and DrawLabel go the same way to pixels for callers that have a plain canvas box and
 * no object.
 */
#include "render/CanvasPainter.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiLayout.h"
#include "render/Atlas.h"
#include "render/Letterbox.h"
#include "render/TextCache.h"

namespace pt {

namespace {
constexpr float kSnap = 1e-6f;

// Multiplies alpha too, while Shade leaves it alone, so a darkened button stays as opaque as it
// was.
Color Tint(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
Color Shade(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// How a turn looks from the front: the turned x and y axes seen flat on the canvas (a
// turn about z turns; one about y or x squashes by its cosine and mirrors past 90
// degrees). Entries a rounding away from 0 or 1 are snapped, so upright stays upright.
glm::mat2 FlatTurn(const Quat& rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    glm::mat2 flat(m[0][0], m[0][1], m[1][0], m[1][1]);
    for (int c = 0; c < 2; ++c)
        for (int r = 0; r < 2; ++r) {
            float& v = flat[c][r];
            if (std::abs(v) < kSnap) v = 0.0f;
            if (std::abs(std::abs(v) - 1.0f) < kSnap) v = v < 0.0f ? -1.0f : 1.0f;
        }
    return flat;
}

}  // namespace

CanvasPainter::CanvasPainter(Painter& painter, const Atlas& atlas, TextCache& text, const Letterbox& letterbox,
                             std::function<void(const std::string&)> missingSprite)
    : painter_(painter), atlas_(atlas), text_(text), letterbox_(letterbox), missingSprite_(std::move(missingSprite)) {}

void CanvasPainter::DrawCanvases(const World& world) {
    std::vector<std::pair<int, const GameObject*>> roots;
    // Only shown canvases are drawn: the hidden majority of the scene (shops, effects
    // waiting their turn) is passed over before its components are looked at.
    for (const auto& o : world.objects())
        if (o->activeInHierarchy() && ui::IsRootCanvas(*o)) roots.emplace_back(o->Get<Canvas>()->sortOrder, o.get());
    // Lower sort orders first; among equals, the order the canvases were made in.
    std::stable_sort(roots.begin(), roots.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // The clip found on entry is the outer limit for the whole pass, and ApplyClip returns to it
    // whenever no list clips.
    frame_ = painter_.Clip();
    lists_.clear();
    clip_.reset();
    for (const auto& [order, root] : roots)
        if (ui::IsDrawn(*root)) DrawNode(*root);
}

void CanvasPainter::ApplyClip() {
    if (!clip_) {
        painter_.SetClip(frame_);
        return;
    }
    // Whole pixels that the clip touches, within the frame.
    const Vec2 a = letterbox_.CanvasToPixel({clip_->min.x, clip_->max.y});
    const Vec2 b = letterbox_.CanvasToPixel({clip_->max.x, clip_->min.y});
    Painter::PixelBox box{static_cast<int>(std::floor(a.x)), static_cast<int>(std::floor(a.y)), static_cast<int>(std::ceil(b.x)),
                          static_cast<int>(std::ceil(b.y))};
    box.left = std::max(box.left, frame_.left);
    box.top = std::max(box.top, frame_.top);
    box.right = std::min(box.right, frame_.right);
    box.bottom = std::min(box.bottom, frame_.bottom);
    painter_.SetClip(box);
}

// The box comes from RectOf, which knows scales but no turns. When the object or a parent below
// the root canvas is turned, its real outline may reach into the clip although the box does not,
// so it is drawn without testing.
bool CanvasPainter::MayShow(const GameObject& object, const Rect& box) const {
    if (!clip_) return true;
    for (const GameObject* o = &object; o != nullptr && !ui::IsRootCanvas(*o); o = o->parent())
        if (FlatTurn(o->transform.localRotation) != glm::mat2(1.0f)) return true;
    return ui::Overlaps(box, *clip_);
}

// On return clip_, lists_ and the painter's clip are as they were on entry, which siblings drawn
// afterwards rely on. Own components come before the children, so children lie on top.
void CanvasPainter::DrawNode(const GameObject& object) {
    if (!object.activeInHierarchy()) return;
    if (const Canvas* c = object.Get<Canvas>(); c != nullptr && !c->enabled()) return;
    const std::optional<Rect> outerClip = clip_;
    // Lists were added by objects further up the tree. Content held by several lists gets the
    // common part of their viewports.
    for (const ui::ContentClip& list : lists_)
        if (list.content == &object) clip_ = ui::Intersect(clip_, list.viewport);
    if (clip_ != outerClip) {
        // A list wholly scrolled away, or one whose viewport has no size, shows nothing.
        if (ui::IsEmpty(*clip_)) {
            // The painter's clip has not been changed yet, so putting the member back is enough.
            clip_ = outerClip;
            return;
        }
        ApplyClip();
    }
    const std::size_t outerLists = lists_.size();
    for (const auto& component : object.components()) {
        // Noted before the enabled check, so a disabled list still clips its content, in agreement
        // with ui::ClipOf.
        if (std::optional<ui::ContentClip> list = ui::ContentClipOf(*component)) lists_.push_back(*list);
        if (!component->enabled()) continue;
        if (const auto* image = dynamic_cast<const Image*>(component.get())) {
            if (MayShow(object, ui::RectOf(object))) DrawImage(object, *image);
        } else if (const auto* text = dynamic_cast<const Text*>(component.get())) {
            // A label may spill out of its box by about a line.
            Rect box = ui::RectOf(object);
            // A font size of 48 at a scale of 2 widens the box by 96 on each side.
            const float spill = text->fontSize * std::abs(object.transform.lossyScale().y);
            box.min -= Vec2(spill);
            box.max += Vec2(spill);
            if (MayShow(object, box)) DrawText(object, *text);
        }
    }
    for (const GameObject* child : object.children()) DrawNode(*child);
    // Drops the lists this object added, as they concern its own subtree.
    lists_.resize(outerLists);
    if (clip_ != outerClip) {
        clip_ = outerClip;
        ApplyClip();
    }
}

// The result maps a canvas point q to turn * q + shift, while rect stays the unturned rectangle
// from RectOf with the scales already in it. Scale is kept apart for text and slice borders, which
// need to know how much of the rectangle's size is due to it.
CanvasPainter::Placement CanvasPainter::Place(const GameObject& object) {
    Placement p;
    p.rect = ui::RectOf(object);
    // The scale and turn the layout gives the element: its own and those of its parents
    // up to the root canvas (whose own transform the layout ignores), innermost first.
    for (const GameObject* o = &object; o != nullptr && !ui::IsRootCanvas(*o); o = o->parent()) {
        p.scale *= Vec2(o->transform.localScale.x, o->transform.localScale.y);
        const glm::mat2 turn = FlatTurn(o->transform.localRotation);
        // An upright level adds nothing, and skipping it saves a RectOf, which itself walks up the
        // parents.
        if (turn == glm::mat2(1.0f)) continue;
        const Rect box = o == &object ? p.rect : ui::RectOf(*o);
        const RectTransform* rt = o->rect();
        const Vec2 pivot = box.min + box.size() * (rt != nullptr ? rt->pivot : Vec2(0.5f));
        p.turn = turn * p.turn;
        // A quarter turn to the left about the pivot (100,0) makes a zero shift (100,-100): the
        // point (110,0) turns to (0,110) and ends at (100,10), as far above the pivot as it was to
        // the right.
        p.shift = pivot + turn * (p.shift - pivot);
    }
    return p;
}

CanvasPainter::Placement CanvasPainter::Unturned(const Rect& box) {
    Placement p;
    p.rect = box;
    return p;
}

Vec2 CanvasPainter::ToPixel(const Placement& p, Vec2 canvas) const {
    return letterbox_.CanvasToPixel(p.turn * canvas + p.shift);
}

// In uv, (0,0) is the top left of the rectangle and y goes down, hence max.y minus the part of the
// height.
Vec2 CanvasPainter::UvToPixel(const Placement& p, Vec2 uv) const {
    const Vec2 size = p.rect.size();
    return ToPixel(p, {p.rect.min.x + uv.x * size.x, p.rect.max.y - uv.y * size.y});
}

// a and b are corners in the box's uv, and the region must already be cut to the matching part.
// Empty pieces are dropped here, such as a fill amount of 0 or a border of no width.
void CanvasPainter::DrawPiece(const TextureRegion& region, const Placement& p, Vec2 a, Vec2 b, Color color) {
    if (b.x <= a.x || b.y <= a.y) return;
    if (!p.turned()) {
        if (region.texture != nullptr)
            painter_.Blit(region, UvToPixel(p, a), UvToPixel(p, b), color);
        else
            painter_.FillRect(UvToPixel(p, a), UvToPixel(p, b), color);
        return;
    }
    painter_.Quad(region, {UvToPixel(p, a), UvToPixel(p, {b.x, a.y}), UvToPixel(p, b), UvToPixel(p, {a.x, b.y})}, color);
}

void CanvasPainter::DrawImage(const GameObject& object, const Image& image) {
    Color color = image.color;
    std::string sprite = image.sprite;
    if (const Button* button = object.Get<Button>(); button != nullptr && button->isPressed()) {
        // While the pressed sprite is not on the atlas, the normal one is darkened instead; the
        // Find has by then noted the request.
        if (!button->pressedSprite.empty() && atlas_.Find(button->pressedSprite) != nullptr)
            sprite = button->pressedSprite;
        else
            color = Shade(color, kPressedShade);
    }
    if (color.a <= 0.0f) return;
    Placement p = Place(object);
    if (p.rect.size().x <= 0.0f || p.rect.size().y <= 0.0f) return;
    // The painter is told before the dim itself is drawn.
    if (sprite.empty() && IsModalDim(image, color, p)) painter_.Covered();

    if (sprite.empty()) {
        DrawFilled(TextureRegion{}, SliceBorders{}, Vec2(1.0f), p, image.fill, image.fillAmount, color);
        return;
    }
    const AtlasSprite* found = atlas_.Find(sprite);
    if (found == nullptr) {
        // Reached both for a name the library lacks and for a sprite whose pixels are still to
        // come, since Find returns nullptr for either.
        missingSprite_(sprite);
        return;
    }
    if (image.preserveAspect) {
        // The largest box of the sprite's shape that fits, centred.
        const Vec2 size = p.rect.size();
        const float aspect = found->size.x / found->size.y;
        // A square sprite in a 200 by 100 box: 2 is above 1, so the height decides and the sprite
        // gets 100 by 100.
        const Vec2 fitted = size.x / size.y > aspect ? Vec2(size.y * aspect, size.y) : Vec2(size.x, size.x / aspect);
        const Vec2 c = p.rect.center();
        p.rect = {c - fitted * 0.5f, c + fitted * 0.5f};
    }
    DrawFilled(found->region, found->slice, found->size, p, image.fill, image.fillAmount, color);
}

// Any scroll clip, turn or partial fill rules it out, as the canvas might then show around it; so
// does a rectangle that stops short of one edge. An image that takes no presses does not count
// either.
bool CanvasPainter::IsModalDim(const Image& image, Color color, const Placement& p) const {
    const Vec2 half = kCanvasReferenceSize * 0.5f;
    const bool coversCanvas = p.rect.min.x <= -half.x && p.rect.min.y <= -half.y && p.rect.max.x >= half.x && p.rect.max.y >= half.y;
    return image.raycastTarget && color.a >= kModalDimAlpha && image.fill == Image::Fill::None && !clip_ && !p.turned() && coversCanvas;
}

void CanvasPainter::DrawFilled(const TextureRegion& r, const SliceBorders& slice, Vec2 sliceUnits, const Placement& p, Image::Fill fill,
                               float fillAmount, Color color) {
    const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    switch (fill) {
        case Image::Fill::Horizontal:
            // Region and box are cut by the same share, so the sprite is cropped and not squeezed:
            // 0.3 shows its left 30 percent at full size.
            DrawPiece(SubRegion(r, {0, 0}, {amount, 1}), p, {0, 0}, {amount, 1}, color);
            return;
        case Image::Fill::Vertical:
            // As uv runs downwards, the fill rises from the bottom: 0.25 covers 0.75 to 1.
            DrawPiece(SubRegion(r, {0, 1 - amount}, {1, 1}), p, {0, 1 - amount}, {1, 1}, color);
            return;
        case Image::Fill::Radial:
            DrawRadial(r, p, amount, color);
            return;
        case Image::Fill::None:
            if (slice.Any() && r.texture != nullptr)
                DrawSliced(r, slice, sliceUnits, p, color);
            else
                DrawPiece(r, p, {0, 0}, {1, 1}, color);
            return;
    }
}

void CanvasPainter::DrawSliced(const TextureRegion& region, const SliceBorders& s, Vec2 sliceUnits, const Placement& p,
                               Color color) {
    const Vec2 size = p.rect.size();
    // Borders are canvas units at scale 1; a box too small for them shrinks them evenly.
    Vec2 k = glm::abs(p.scale);
    const float fitX = s.left + s.right > 0.0f ? size.x / ((s.left + s.right) * k.x) : 1.0f;
    const float fitY = s.bottom + s.top > 0.0f ? size.y / ((s.bottom + s.top) * k.y) : 1.0f;
    // The smaller fit shrinks both axes, so corners keep their shape. Borders of 50 and 50 in a
    // box 60 wide give 0.6: each becomes 30 and the middle column has no width.
    k *= std::min({1.0f, fitX, fitY});
    const float W = sliceUnits.x, H = sliceUnits.y;
    // Columns and rows (top first) in the box's uv and in the sprite's.
    const float boxX[4] = {0.0f, s.left * k.x / size.x, 1.0f - s.right * k.x / size.x, 1.0f};
    const float boxY[4] = {0.0f, s.top * k.y / size.y, 1.0f - s.bottom * k.y / size.y, 1.0f};
    // Borders are measured in the recipe's pixels, and so is W: a border of 20 in 100 is 0.2 at
    // any atlas scale.
    const float texX[4] = {0.0f, s.left / W, 1.0f - s.right / W, 1.0f};
    const float texY[4] = {0.0f, s.top / H, 1.0f - s.bottom / H, 1.0f};
    // Upright pieces meet on whole pixels, or rounding each on its own leaves seams.
    float pixelX[4], pixelY[4];
    for (int i = 0; i < 4; ++i) {
        // Neighbouring pieces read the same rounded entry, so one ends exactly where the next
        // begins. The values hold for upright boxes only, where x does not depend on the row;
        // turned ones go through DrawPiece unrounded.
        pixelX[i] = std::round(UvToPixel(p, {boxX[i], 0.0f}).x);
        pixelY[i] = std::round(UvToPixel(p, {0.0f, boxY[i]}).y);
    }
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const TextureRegion piece = SubRegion(region, {texX[col], texY[row]}, {texX[col + 1], texY[row + 1]});
            if (p.turned())
                DrawPiece(piece, p, {boxX[col], boxY[row]}, {boxX[col + 1], boxY[row + 1]}, color);
            else
                painter_.Blit(piece, {pixelX[col], pixelY[row]}, {pixelX[col + 1], pixelY[row + 1]}, color);
        }
    }
}

void CanvasPainter::DrawRadial(const TextureRegion& region, const Placement& p, float amount, Color color) {
    if (amount <= 0.0f) return;
    if (amount >= 1.0f) {
        DrawPiece(region, p, {0, 0}, {1, 1}, color);
        return;
    }
    // Clockwise from straight up: the rectangle's edge point at each angle (in uv, y down),
    // with the corners the sweep passes.
    const Vec2 size = p.rect.size();
    auto edgeAt = [&](float angle) {
        // This is the direction (sin, cos) divided by the box's width and height, then multiplied
        // by both to avoid dividing. Scaling its larger part to 0.5 puts the point on the edge:
        // angle 0 gives (0.5, 0), the middle of the top.
        const Vec2 d(std::sin(angle) * size.y, -std::cos(angle) * size.x);  // toward the edge in aspect-corrected uv
        const float t = 0.5f / std::max(std::abs(d.x), std::abs(d.y));
        return Vec2(0.5f) + d * t;
    };
    // The angle from straight up to the top right corner: 45 degrees for a square, about 63.4 for
    // a box of 200 by 100. The other three follow by symmetry, in rising order, which keeps the
    // fan's points in sequence.
    const float corner = std::atan2(size.x, size.y);
    const float corners[4] = {corner, kTwoPi * 0.5f - corner, kTwoPi * 0.5f + corner, kTwoPi - corner};
    const float end = amount * kTwoPi;
    std::vector<PaintVertex> fan;
    auto add = [&](Vec2 uv) { fan.push_back({UvToPixel(p, uv), uv, color}); };
    add({0.5f, 0.5f});
    add(edgeAt(0.0f));
    for (float c : corners)
        if (c < end) add(edgeAt(c));
    add(edgeAt(end));
    painter_.Fan(region, fan);
}

void CanvasPainter::DrawText(const GameObject& object, const Text& text) {
    if (text.text.empty() || text.color.a <= 0.0f) return;
    TextLook look;
    look.bold = text.bold;
    look.align = text.align == Text::Align::Left ? -1 : text.align == Text::Align::Right ? 1 : 0;
    look.color = text.color;
    look.gradient = text.gradient;
    look.gradientTop = text.gradientTop;
    look.gradientBottom = text.gradientBottom;
    look.outline = text.outline;
    look.outlineColor = text.outlineColor;
    DrawString(Place(object), text.text, text.fontSize, look);
}

// topLeft and extent are in canvas units before the turn, with the extent running right and down.
void CanvasPainter::DrawTexture(const TextureRegion& region, const Placement& p, Vec2 topLeft, Vec2 extent, Color color) {
    const Vec2 bottomRight = topLeft + Vec2(extent.x, -extent.y);
    if (!p.turned()) {
        painter_.Blit(region, ToPixel(p, topLeft), ToPixel(p, bottomRight), color);
        return;
    }
    painter_.Quad(region, {ToPixel(p, topLeft), ToPixel(p, {bottomRight.x, topLeft.y}), ToPixel(p, bottomRight), ToPixel(p, {topLeft.x, bottomRight.y})},
                  color);
}

void CanvasPainter::DrawString(const Placement& p, const std::string& string, float fontSize, const TextLook& look) {
    // Both scales are divided by below or mean a label of no size, so a label squashed flat is
    // left out.
    if (p.scale.x == 0.0f || p.scale.y == 0.0f) return;
    // Baked at the element's unscaled size: an animated scale stretches the texture
    // instead of baking a new one every frame.
    const float perUnit = letterbox_.canvasScale();
    TextStyle style;
    style.pixelSize = static_cast<int>(std::lround(fontSize * perUnit));
    style.bold = look.bold;
    // An outline that is asked for gets at least one pixel, however small the canvas is shown.
    style.outlinePixels = look.outline > 0.0f ? std::max(1, static_cast<int>(std::lround(look.outline * perUnit))) : 0;
    // The rectangle includes the scale, so it is divided out before wrapping. 400 units at scale 2
    // and 0.5 pixels a unit wrap at 100 pixels; k below is then 4, which brings them back to 400.
    style.wrapWidth = static_cast<int>(p.rect.size().x / std::abs(p.scale.x) * perUnit);
    style.align = look.align;
    // Colours are baked in (to bake again only when they change); the alpha, which fades
    // animate, is applied when drawing.
    const Color rgb{look.color.r, look.color.g, look.color.b, 1.0f};
    style.top = look.gradient ? Tint(look.gradientTop, rgb) : rgb;
    style.bottom = look.gradient ? Tint(look.gradientBottom, rgb) : rgb;
    style.outlineColor = look.outlineColor;
    const BakedText* baked = text_.Get(string, style);
    if (baked == nullptr) return;

    // The string's box in canvas units, placed in the element's rectangle.
    const Vec2 k = glm::abs(p.scale) / perUnit;
    const Vec2 size(baked->fill.width * k.x, baked->fill.height * k.y);
    // Left and right alignment rest on the rectangle's edges. Vertically the text is centred, so a
    // block taller than the rectangle spills equally above and below.
    const float x = look.align < 0 ? p.rect.min.x : look.align > 0 ? p.rect.max.x - size.x : p.rect.center().x - size.x * 0.5f;
    const float y = p.rect.center().y + size.y * 0.5f;  // top edge
    if (baked->outline.texture != nullptr) {
        // The outline's texture has a margin of outlinePixels around the fill, so it starts that
        // much further left and higher. It is drawn first, to lie under the letters.
        const Vec2 grow = static_cast<float>(style.outlinePixels) * k;
        DrawTexture(baked->outline, p, {x - grow.x, y + grow.y}, {baked->outline.width * k.x, baked->outline.height * k.y},
                    WithAlpha(kWhite, look.color.a));
    }
    DrawTexture(baked->fill, p, {x, y}, size, WithAlpha(kWhite, look.color.a));
}

void CanvasPainter::FillBox(const Rect& box, Color color) {
    painter_.FillRect(letterbox_.CanvasToPixel({box.min.x, box.max.y}), letterbox_.CanvasToPixel({box.max.x, box.min.y}), color);
}

// False means nothing was drawn and the caller may put something else there. Unlike DrawImage,
// this does not report through missingSprite_. Slice borders keep their unscaled size unless the
// box is too small for them.
bool CanvasPainter::DrawSprite(const std::string& sprite, const Rect& box, Color color) {
    const AtlasSprite* found = atlas_.Find(sprite);
    if (found == nullptr) return false;
    DrawFilled(found->region, found->slice, found->size, Unturned(box), Image::Fill::None, 1.0f, color);
    return true;
}

// The box also sets the wrap width, so a long label breaks into lines within it. An outline of 0
// bakes none, and then the dark outline colour has no effect.
void CanvasPainter::DrawLabel(const Rect& box, const std::string& text, float fontSize, Color color, int align, float outline) {
    TextLook look;
    look.align = align;
    look.color = color;
    look.outline = outline;
    look.outlineColor = {0.0f, 0.0f, 0.0f, 0.6f};
    DrawString(Unturned(box), text, fontSize, look);
}

}  // namespace pt
