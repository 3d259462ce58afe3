#pragma once
// Draws the UI: root canvases in sort order, each depth-first in hierarchy order
// (children over their parent, later siblings over earlier ones), skipping whatever is
// hidden. A scroll list's content is drawn only inside its viewport, and an element
// wholly outside is not drawn at all (a long list costs what its visible cells cost).
// Also the small set of canvas-unit drawing calls the ad overlay is made of.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <glm/mat2x2.hpp>

#include "platform/Math.h"
#include "platform/RectTransform.h"
#include "platform/SpriteRecipe.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiLayout.h"
#include "render/Painter.h"

namespace pt {

class Atlas;
class GameObject;
class Letterbox;
class Text;
class TextCache;
class World;

class CanvasPainter {
public:
    // `missingSprite` hears of each sprite name the atlas does not have.
    CanvasPainter(Painter& painter, const Atlas& atlas, TextCache& text, const Letterbox& letterbox,
                  std::function<void(const std::string&)> missingSprite);

    void DrawCanvases(const World& world);

    // Canvas-unit drawing for overlays.
    void FillBox(const Rect& box, Color color);
    // False when the atlas has no sprite of that name (nothing is drawn).
    bool DrawSprite(const std::string& sprite, const Rect& box, Color color);
    // One line (or a few) centred vertically in `box`; align -1 left, 0 centre, 1 right.
    void DrawLabel(const Rect& box, const std::string& text, float fontSize, Color color, int align = 0,
                   float outline = 0.0f);

    // Image colour while its button is held and it has no pressed face of its own.
    static constexpr float kPressedShade = 0.78f;
    // A plain image over the whole canvas that swallows every press, at least this
    // opaque, is a modal panel's dim: the game behind it is out of reach and shown only
    // darkened, and a frame in which nothing but that changed is not presented (the
    // picture behind stays as it was when the panel last changed).
    static constexpr float kModalDimAlpha = 0.5f;

private:
    // An element's rectangle, and where its own and its parents' turns put it: each
    // turns its children with it about its pivot, and a turn about y or x is seen as a
    // flat card turning (squashed, and mirrored past a quarter turn).
    struct Placement {
        Rect rect;
        Vec2 scale{1.0f};
        glm::mat2 turn{1.0f};  // canvas point p -> turn * p + shift
        Vec2 shift{0.0f};
        bool turned() const { return turn != glm::mat2(1.0f); }
    };
    static Placement Place(const GameObject& object);
    static Placement Unturned(const Rect& box);
    // A canvas point of the element (before its rotation) in output pixels.
    Vec2 ToPixel(const Placement& p, Vec2 canvas) const;
    // A point of the element's rectangle given as 0..1 from its top-left corner.
    Vec2 UvToPixel(const Placement& p, Vec2 uv) const;

    void DrawNode(const GameObject& object);
    // Whether an element drawn in `box` (canvas units, before any turn) can show inside
    // the clip; turned elements are left to the painter's clip.
    bool MayShow(const GameObject& object, const Rect& box) const;
    void ApplyClip();
    void DrawImage(const GameObject& object, const Image& image);
    bool IsModalDim(const Image& image, Color color, const Placement& p) const;
    void DrawText(const GameObject& object, const Text& text);
    // A sprite region (or, without a texture, the plain colour) filled into the element.
    // `sliceUnits`: the sprite's size in the units of its slice borders.
    void DrawFilled(const TextureRegion& region, const SliceBorders& slice, Vec2 sliceUnits, const Placement& p, Image::Fill fill,
                    float fillAmount, Color color);
    // The part `region` of a sprite drawn into the part a..b (uv of the rectangle).
    void DrawPiece(const TextureRegion& region, const Placement& p, Vec2 a, Vec2 b, Color color);
    void DrawSliced(const TextureRegion& region, const SliceBorders& slice, Vec2 sliceUnits, const Placement& p, Color color);
    void DrawRadial(const TextureRegion& region, const Placement& p, float amount, Color color);
    struct TextLook {
        bool bold = true;
        int align = 0;  // -1 left, 0 centre, 1 right
        Color color = kWhite;
        bool gradient = false;
        Color gradientTop = kWhite, gradientBottom = kWhite;
        float outline = 0.0f;  // canvas units
        Color outlineColor{0.0f, 0.0f, 0.0f, 0.6f};
    };
    void DrawString(const Placement& p, const std::string& text, float fontSize, const TextLook& look);
    // A texture into a box of the element given by its top-left corner (canvas units).
    void DrawTexture(const TextureRegion& region, const Placement& p, Vec2 topLeft, Vec2 extent, Color color);

    Painter& painter_;
    const Atlas& atlas_;
    TextCache& text_;
    const Letterbox& letterbox_;
    std::function<void(const std::string&)> missingSprite_;
    // While drawing: the lists above the element, and the part of the canvas it may show
    // in (unset: all of it), and the painter's own clip outside every list.
    std::vector<ui::ContentClip> lists_;
    std::optional<Rect> clip_;
    Painter::PixelBox frame_;
};

}  // namespace pt
