#pragma once
// Layout of a UI object inside its parent's rectangle, in canvas units (the canvas is
// 1080 x 1920 with its origin at the centre, y up).
#include "platform/Math.h"

namespace pt {

struct Rect {
    Vec2 min{0.0f};
    Vec2 max{0.0f};
    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool operator==(const Rect&) const = default;
};

constexpr Vec2 kCanvasReferenceSize{1080.0f, 1920.0f};

struct RectTransform {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    // Offset of the pivot from the anchors' reference point.
    Vec2 anchoredPosition{0.0f};
    // Size added to the anchors' span (the whole size when both anchors meet).
    Vec2 sizeDelta{100.0f, 100.0f};

    // The rectangle inside a parent rectangle, before the object's own scale.
    Rect Resolve(const Rect& parent) const;

    // Stretches to fill the parent.
    static RectTransform Fill() { return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}; }
    static RectTransform At(Vec2 position, Vec2 size) { return {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size}; }
    // Anchored to a point of the parent given in 0..1 (top centre is {0.5, 1}).
    static RectTransform Anchored(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivot = {0.5f, 0.5f}) {
        return {anchor, anchor, pivot, position, size};
    }
};

inline Rect RectTransform::Resolve(const Rect& parent) const {
    const Vec2 ps = parent.size();
    const Vec2 amin = parent.min + anchorMin * ps;
    const Vec2 amax = parent.min + anchorMax * ps;
    const Vec2 size = (amax - amin) + sizeDelta;
    const Vec2 reference = amin + (amax - amin) * pivot;
    const Vec2 pivotPos = reference + anchoredPosition;
    const Vec2 lo = pivotPos - pivot * size;
    return {lo, lo + size};
}

}  // namespace pt
