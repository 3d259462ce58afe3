#include "platform/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiLayout.h"

namespace pt {

namespace {
// While dragging, the glide speed follows the finger's speed this fast (per second).
constexpr float kFollowFinger = 10.0f;
// A glide slower than this (content units a second) has stopped.
constexpr float kStopSpeed = 1.0f;
// How hard the rubber band pulls: half a viewport of pull past an end shows about a
// fifth of a viewport of overshoot.
constexpr float kRubberStiffness = 0.55f;
constexpr float kShortestSpringTime = 1e-4f;
// Layout round trips leave float noise: a list this close to its range is within it.
constexpr float kWithinRange = 1e-2f;

// Overshoot shown for a pull of `pull` past an end: it grows ever slower, never past a view.
float Rubber(float pull, float view) {
    return (1.0f - 1.0f / (std::abs(pull) * kRubberStiffness / view + 1.0f)) * view * (pull < 0.0f ? -1.0f : 1.0f);
}

// A critically damped spring towards `target` that arrives in about `time` seconds
// without overshooting (Game Programming Gems 4, 1.10).
float Spring(float current, float target, float& speed, float time, float dt) {
    time = std::max(kShortestSpringTime, time);
    const float omega = 2.0f / time;
    const float x = omega * dt;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    if ((target - current > 0.0f) == (out > target)) {
        out = target;
        speed = 0.0f;
    }
    return out;
}
}  // namespace

void ScrollView::Reflect(FieldVisitor& v) {
    v.Field("velocity", velocity);
    v.Field("vertical", vertical);
    v.Field("scrollSensitivity", scrollSensitivity);
    v.Text("verticalNormalizedPosition", [this] { return std::to_string(verticalNormalizedPosition()); }, true);
}

bool ScrollView::Ready() const { return content != nullptr && content->rect() != nullptr; }

float ScrollView::CanvasScale() const {
    const Canvas* root = ui::RootCanvasOf(*content);
    float scale = 1.0f;
    for (const GameObject* o = content->parent(); o != nullptr; o = o->parent()) {
        if (root != nullptr && o == &root->gameObject()) break;
        scale *= o->transform.localScale.y;
    }
    return scale;
}

float ScrollView::ContentY() const { return content->rect()->anchoredPosition.y; }

void ScrollView::SetContentY(float y) { content->rect()->anchoredPosition.y = y; }

float ScrollView::OffsetIntoRange() const {
    const Rect view = ui::RectOf(viewport != nullptr ? *viewport : gameObject());
    const Rect list = ui::RectOf(*content);
    float offset = 0.0f;  // canvas units
    if (list.size().y <= view.size().y || list.max.y < view.max.y) {
        offset = view.max.y - list.max.y;  // a list that fits sits at the top
    } else if (list.min.y > view.min.y) {
        offset = view.min.y - list.min.y;
    }
    const float scale = CanvasScale();
    return std::abs(offset) > kWithinRange && scale != 0.0f ? offset / scale : 0.0f;
}

float ScrollView::verticalNormalizedPosition() const {
    if (!Ready()) return 0.0f;
    const Rect view = ui::RectOf(viewport != nullptr ? *viewport : gameObject());
    const Rect list = ui::RectOf(*content);
    const float hidden = list.size().y - view.size().y;
    if (hidden <= 0.0f) return 0.0f;
    return (view.min.y - list.min.y) / hidden;
}

void ScrollView::SetVerticalNormalizedPosition(float value) {
    if (!Ready()) return;
    const Rect view = ui::RectOf(viewport != nullptr ? *viewport : gameObject());
    const Rect list = ui::RectOf(*content);
    const float hidden = list.size().y - view.size().y;
    if (hidden <= 0.0f) return;
    const float bottom = view.min.y - std::clamp(value, 0.0f, 1.0f) * hidden;
    const float scale = CanvasScale();
    if (scale != 0.0f) SetContentY(ContentY() + (bottom - list.min.y) / scale);
    previousY_ = ContentY();
}

void ScrollView::OnBeginDrag(Vec2 p) {
    if (!vertical || !Ready()) return;
    dragging_ = true;
    velocity = Vec2(0.0f);
    pointerStartY_ = p.y;
    contentStartY_ = ContentY();
}

void ScrollView::OnDrag(Vec2 p, Vec2) {
    if (!dragging_ || !Ready()) return;
    const float scale = CanvasScale();
    if (scale == 0.0f) return;
    SetContentY(contentStartY_ + (p.y - pointerStartY_) / scale);
    const float offset = OffsetIntoRange();
    if (offset == 0.0f) return;
    const float inRange = ContentY() + offset;
    if (elasticity > 0.0f) {
        const float view = ui::RectOf(viewport != nullptr ? *viewport : gameObject()).size().y / scale;
        SetContentY(inRange - Rubber(offset, view));
    } else {
        SetContentY(inRange);
    }
}

void ScrollView::OnEndDrag(Vec2) { dragging_ = false; }

void ScrollView::OnScroll(Vec2, float notches, int pages) {
    if (!vertical || !Ready() || dragging_) return;
    const float scale = CanvasScale();
    if (scale == 0.0f) return;
    const float page = ui::RectOf(viewport != nullptr ? *viewport : gameObject()).size().y / scale;
    velocity = Vec2(0.0f);
    // Towards the top is towards y = 0; the wheel stops hard at either end.
    SetContentY(ContentY() - notches * scrollSensitivity - static_cast<float>(pages) * page);
    SetContentY(ContentY() + OffsetIntoRange());
    previousY_ = ContentY();
}

void ScrollView::OnDisable() {
    // Hidden, the list keeps its place: it neither glides on nor springs back unseen.
    dragging_ = false;
    velocity = Vec2(0.0f);
}

void ScrollView::AnimationTick(float) {
    const float dt = world().time.unscaledDeltaTime;
    if (!Ready() || dt <= 0.0f) return;
    const float offset = OffsetIntoRange();
    if (!dragging_ && (offset != 0.0f || velocity.y != 0.0f)) {
        float y = ContentY();
        if (elasticity > 0.0f && offset != 0.0f) {
            float speed = velocity.y;
            y = Spring(y, y + offset, speed, elasticity, dt);
            velocity.y = std::abs(speed) < kStopSpeed ? 0.0f : speed;
        } else if (inertia) {
            velocity.y *= std::pow(decelerationRate, dt);
            if (std::abs(velocity.y) < kStopSpeed) velocity.y = 0.0f;
            y += velocity.y * dt;
        } else {
            velocity.y = 0.0f;
        }
        SetContentY(y);
        // Hard ends: a glide that runs past one stops there.
        if (elasticity <= 0.0f) {
            if (const float past = OffsetIntoRange(); past != 0.0f) {
                SetContentY(y + past);
                velocity.y = 0.0f;
            }
        }
    }
    if (dragging_ && inertia) {
        const float fingerSpeed = (ContentY() - previousY_) / dt;
        velocity.y += (fingerSpeed - velocity.y) * std::min(1.0f, dt * kFollowFinger);
    }
    previousY_ = ContentY();
}

}  // namespace pt
