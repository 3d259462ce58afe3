#pragma once
// A vertical scroll list that a panel can carry instead of the engine's scroll view: the
// content moves up and down inside the viewport under drags and the wheel, glides on
// after a fling at the average speed of the last few movements, loses a share of that
// speed every late tick (in whole canvas units, so a glide always ends), and never goes
// past either end. Every movement is announced through onValueChanged.
//
// The content is anchored to the viewport's top with its pivot there: its anchored y runs
// from 0 (top of the list shown) to D (bottom shown). Like the engine's scroll view it
// shows, and takes touches, only inside its viewport.
#include <cstdint>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/RectTransform.h"
#include "platform/ui/ScrollClip.h"

namespace pt {

class ImprovedScrollRect : public Component, public ScrollClip {
public:
    std::string_view TypeName() const override { return "ImprovedScrollRect"; }
    void Reflect(FieldVisitor& v) override;

    // The rectangle of the root of the widget's hierarchy, found on creation.
    GameObject* canvasRect = nullptr;
    GameObject* viewport = nullptr;  // scene
    GameObject* content = nullptr;   // scene
    // Sizes last seen of viewport and content (their positions move with the list).
    Vec2 viewportOld{0.0f};
    Vec2 contentOld{0.0f};
    std::vector<Vec2> dragCoordinates;  // converted positions of the current press
    std::vector<float> offsets;         // the last vertical movements
    int32_t offsetsAveraged = 4;
    float offset = 0.0f;    // movement to apply at the next late tick
    float velocity = 0.0f;  // movement per late tick after release, canvas units
    bool changesMade = false;
    float decelration = 0.135f;  // share of speed lost per late tick
    // Canvas units per wheel notch. Negative: a wheel rolled away from the player moves
    // towards the top of the list, as on every desktop.
    float scrollSensitivity = -120.0f;
    std::vector<Binding> onValueChanged;

    // 0 when the content fits, else 1 - y / D (1 = top, 0 = bottom).
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value);
    // The scroll range D.
    float CaculateDeltaSize() const;
    void OffsetContent(float givenOffset);

    // A pointer position in pixels of a camera of `cameraPixels`, in canvas units of a
    // canvas of `canvasSize`.
    static Vec2 ConvertEventDataDrag(Vec2 pixels, Vec2 cameraPixels, Vec2 canvasSize);
    // The release speed: the movements summed, over the whole window's length.
    static float ReleaseVelocity(const std::vector<float>& offsets, int32_t offsetsAveraged);
    // One late tick of a glide: speed lost, rounded down to whole units.
    static float Decelerate(float velocity, float decelration);

    void Awake() override;
    void LateUpdate() override;
    // The engine's press (a finger down anywhere on the list, a button in it too), the
    // drag and its release, and the wheel.
    bool HandlesDrag() const override { return true; }
    void OnInitializePotentialDrag(Vec2 canvasPosition) override;
    void OnDrag(Vec2 canvasPosition, Vec2 delta) override;
    void OnEndDrag(Vec2 canvasPosition) override;
    bool HandlesScroll() const override { return true; }
    // Notches as the wheel gives them; a page is the viewport's height.
    void OnScroll(Vec2 canvasPosition, float notches, int pages) override;

    const GameObject* clippedContent() const override { return content; }
    const GameObject& clipViewport() const override { return viewport != nullptr ? *viewport : gameObject(); }

private:
    Vec2 ConvertEventDataDrag(Vec2 canvasPosition) const;
    float ConvertEventDataScroll(float notches) const;
    void UpdateOffsetsDrag();
    void UpdateOffsetsScroll(float y);
    void Record(float movement);
    float ContentY() const;
    void RaiseValueChanged();
    bool Ready() const;
};

}  // namespace pt
