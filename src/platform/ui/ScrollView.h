#pragma once
// A vertical scroll list: a finger drags `content` up and down inside `viewport`; let go,
// it glides on and slows down; it never rests past either end. Past an end, a drag pulls
// against a rubber band and the list springs back on release (elasticity 0 makes the
// ends hard stops instead).
//
// The content needs a RectTransform and should be anchored to the viewport's top, as
// lists are: its anchored y is how far the list has scrolled. The glide runs in real
// time (unscaled), since menus scroll whatever the game's time scale. The wheel and the
// list keys step the list; the content shows, and takes touches, only inside the
// viewport. Hidden, the list keeps its place and stops gliding.
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ui/ScrollClip.h"

namespace pt {

class ScrollView final : public Component, public ScrollClip {
public:
    std::string_view TypeName() const override { return "ScrollView"; }
    void Reflect(FieldVisitor& v) override;

    GameObject* content = nullptr;
    GameObject* viewport = nullptr;  // nullptr: this object
    bool vertical = true;            // off: the list does not scroll
    bool inertia = true;
    // Share of the glide's speed left after one second.
    float decelerationRate = 0.135f;
    // Seconds to spring back from past an end; 0: the ends are hard stops.
    float elasticity = 0.1f;
    // Content units a second; only y moves.
    Vec2 velocity{0.0f};
    // Content units one wheel notch (or arrow key) moves the list.
    float scrollSensitivity = 120.0f;

    // 1 shows the top of the list, 0 its bottom (0 as well when it all fits).
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value);

    bool HandlesDrag() const override { return true; }
    // A finger that touches a gliding list stops it.
    void OnInitializePotentialDrag(Vec2) override {
        if (!dragging_) velocity = Vec2(0.0f);
    }
    void OnBeginDrag(Vec2 canvasPosition) override;
    void OnDrag(Vec2 canvasPosition, Vec2 delta) override;
    void OnEndDrag(Vec2 canvasPosition) override;
    bool HandlesScroll() const override { return true; }
    // A notch towards the top shows what is above; a page is the viewport's height.
    void OnScroll(Vec2 canvasPosition, float notches, int pages) override;
    void OnDisable() override;

    const GameObject* clippedContent() const override { return content; }
    const GameObject& clipViewport() const override { return viewport != nullptr ? *viewport : gameObject(); }
    void AnimationTick(float scaledDeltaTime) override;

private:
    // Canvas units from the content's parent layout units, vertically.
    float CanvasScale() const;
    // How far (in content units) the content must move up to rest within its range.
    float OffsetIntoRange() const;
    float ContentY() const;
    void SetContentY(float y);
    bool Ready() const;

    bool dragging_ = false;
    float pointerStartY_ = 0.0f;
    float contentStartY_ = 0.0f;
    float previousY_ = 0.0f;
};

}  // namespace pt
