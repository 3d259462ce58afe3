/*
 * Scrolls a list vertically by moving the content's anchored y between 0, the top, and the height
 * by which the list exceeds its viewport. Pressing clears the recorded movements, each drag step
 * moves the content by the latest difference, and release turns the recent movements into a
 * velocity. LateUpdate then spends that velocity frame by frame until it reaches zero. Drags,
 * wheel, page keys and the glide all pass through OffsetContent, which clamps the position and
 * notifies the listeners.
 */
#include "shop/weapons/ImprovedScrollRect.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "platform/GameObject.h"
#include "platform/ui/UiLayout.h"

namespace pt {

void ImprovedScrollRect::Reflect(FieldVisitor& v) {
    v.Object("canvasRect", canvasRect);
    v.Object("viewport", viewport);
    v.Object("content", content);
    v.Field("viewportOld", viewportOld);
    v.Field("contentOld", contentOld);
    v.Field("offsets", std::span<float>(offsets));
    v.Field("offsetsAveraged", offsetsAveraged);
    v.Field("offset", offset);
    v.Field("velocity", velocity);
    v.Field("changesMade", changesMade);
    v.Field("decelration", decelration);
    v.Field("scrollSensitivity", scrollSensitivity);
    v.Text("verticalNormalizedPosition", [this] { return std::to_string(verticalNormalizedPosition()); }, true);
}

bool ImprovedScrollRect::Ready() const { return content != nullptr && content->rect() != nullptr; }

float ImprovedScrollRect::ContentY() const { return content->rect()->anchoredPosition.y; }

// The farthest y the content may reach: a list 900 high in a view 600 high gives 300. A list that
// fits gives 0, which pins it to the top.
float ImprovedScrollRect::CaculateDeltaSize() const {
    if (!Ready()) return 0.0f;
    const float list = ui::RectOf(*content).size().y;
    const float view = ui::RectOf(clipViewport()).size().y;
    return std::max(0.0f, list - view);
}

// 1 is the top and 0 the bottom: with 300 to scroll, y = 75 gives 1 - 75 / 300 = 0.75. With
// nothing to scroll it returns 0 rather than dividing by zero.
float ImprovedScrollRect::verticalNormalizedPosition() const {
    const float d = CaculateDeltaSize();
    if (d == 0.0f) return 0.0f;
    return 1.0f - ContentY() / d;
}

// The inverse of the getter: 0.75 with 300 to scroll puts y at 75. Listeners hear of it only if
// the position really changed.
void ImprovedScrollRect::SetVerticalNormalizedPosition(float value) {
    if (!Ready()) return;
    const float before = verticalNormalizedPosition();
    const float d = CaculateDeltaSize();
    content->rect()->anchoredPosition.y = std::max(0.0f, (1.0f - std::clamp(value, 0.0f, 1.0f)) * d);
    if (verticalNormalizedPosition() != before) RaiseValueChanged();
}

// A positive offset moves towards the end of the list. Unlike the setter above, this raises the
// event even when the clamp leaves the content in place.
void ImprovedScrollRect::OffsetContent(float givenOffset) {
    if (!Ready()) return;
    const float y = std::clamp(ContentY() + givenOffset, 0.0f, CaculateDeltaSize());
    if (y != ContentY()) content->rect()->anchoredPosition.y = y;
    RaiseValueChanged();
}

void ImprovedScrollRect::RaiseValueChanged() {
    // A handler may rebind the event; call a copy.
    const std::vector<Binding> calls = onValueChanged;
    for (const Binding& b : calls)
        if (b.target != nullptr) b.target->Call(b.operation, b.arg);
}

Vec2 ImprovedScrollRect::ConvertEventDataDrag(Vec2 pixels, Vec2 cameraPixels, Vec2 canvasSize) {
    return pixels / cameraPixels * canvasSize;
}

Vec2 ImprovedScrollRect::ConvertEventDataDrag(Vec2 canvasPosition) const {
    // The engine hands pointer positions in units of the reference canvas: those are the
    // camera's pixels here.
    const Vec2 canvasSize = canvasRect != nullptr ? ui::RectOf(*canvasRect).size() : kCanvasReferenceSize;
    return ConvertEventDataDrag(canvasPosition, kCanvasReferenceSize, canvasSize);
}

float ImprovedScrollRect::ConvertEventDataScroll(float notches) const {
    const Vec2 canvasSize = canvasRect != nullptr ? ui::RectOf(*canvasRect).size() : kCanvasReferenceSize;
    return ConvertEventDataDrag(Vec2(0.0f, notches), kCanvasReferenceSize, canvasSize).y * scrollSensitivity;
}

// Divides by the window size, not by the number of movements recorded: 6 and 6 with a window of 3
// give 4, so a very short drag releases more slowly.
float ImprovedScrollRect::ReleaseVelocity(const std::vector<float>& offsets, int32_t offsetsAveraged) {
    if (offsetsAveraged <= 0) return 0.0f;
    return std::accumulate(offsets.begin(), offsets.end(), 0.0f) / static_cast<float>(offsetsAveraged);
}

// Rounding the magnitude down makes the glide end instead of shrinking forever: with a
// deceleration of 0.5, 5 goes to 2, 1, then 0. Working on the absolute value gives -5 the same
// course.
float ImprovedScrollRect::Decelerate(float velocity, float decelration) {
    const float slower = std::floor(std::abs(velocity) * (1.0f - decelration));
    return velocity < 0.0f ? -slower : slower;
}

void ImprovedScrollRect::Record(float movement) {
    offsets.push_back(movement);
    // Drops the oldest movement, so the release velocity reflects only the latest ones.
    if (static_cast<int32_t>(offsets.size()) > offsetsAveraged) offsets.erase(offsets.begin());
}

void ImprovedScrollRect::UpdateOffsetsDrag() {
    const std::size_t n = dragCoordinates.size();
    // A movement is the difference of two points, so a single point records nothing.
    if (n < 2) return;
    Record(dragCoordinates[n - 1].y - dragCoordinates[n - 2].y);
}

void ImprovedScrollRect::UpdateOffsetsScroll(float y) { Record(y); }

void ImprovedScrollRect::Awake() {
    // The root of the widget's hierarchy.
    GameObject* root = &gameObject();
    while (root->parent() != nullptr) root = root->parent();
    canvasRect = root;
}

void ImprovedScrollRect::OnInitializePotentialDrag(Vec2 p) {
    // Pressing the list stops a glide in progress.
    velocity = 0.0f;
    dragCoordinates.clear();
    offsets.clear();
    // The starting point, without which the first drag step would have nothing to be measured
    // from.
    dragCoordinates.push_back(ConvertEventDataDrag(p));
}

void ImprovedScrollRect::OnDrag(Vec2 p, Vec2) {
    dragCoordinates.push_back(ConvertEventDataDrag(p));
    UpdateOffsetsDrag();
    if (dragCoordinates.size() >= 2 && !offsets.empty()) OffsetContent(offsets.back());
}

void ImprovedScrollRect::OnEndDrag(Vec2 p) {
    dragCoordinates.push_back(ConvertEventDataDrag(p));
    UpdateOffsetsDrag();
    if (dragCoordinates.size() >= 2 && !offsets.empty()) OffsetContent(offsets.back());
    // Must be taken before the movements are cleared below. The release point has been recorded
    // too, so a pointer that rests before release adds a 0 and lowers the speed.
    velocity = ReleaseVelocity(offsets, offsetsAveraged);
    dragCoordinates.clear();
    offsets.clear();
}

void ImprovedScrollRect::OnScroll(Vec2, float notches, int pages) {
    // A page key scrolls the viewport's height, towards the top for Page Up.
    const float page = -static_cast<float>(pages) * ui::RectOf(clipViewport()).size().y;
    UpdateOffsetsScroll(ConvertEventDataScroll(notches) + page);
    OffsetContent(offsets.back());
}

void ImprovedScrollRect::LateUpdate() {
    if (!Ready()) return;
    const Vec2 view = ui::RectOf(clipViewport()).size();
    const Vec2 list = ui::RectOf(*content).size();
    // A new view or list size forces a pass through OffsetContent even with a zero offset, which
    // pulls the content back inside its new range, for example after the list has become shorter.
    if (view != viewportOld) {
        viewportOld = view;
        changesMade = true;
    }
    if (list != contentOld) {
        contentOld = list;
        changesMade = true;
    }
    if (velocity != 0.0f) {
        changesMade = true;
        // Slowed before it is used, so the first glide step is already smaller than the release
        // velocity.
        velocity = Decelerate(velocity, decelration);
        offset = velocity;
    }
    if (changesMade) {
        OffsetContent(offset);
        changesMade = false;
        // Cleared so that a later pass caused only by a size change does not repeat the last
        // movement.
        offset = 0.0f;
    }
}

}  // namespace pt
