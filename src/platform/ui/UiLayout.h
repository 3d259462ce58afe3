#pragma once
// Where UI objects are on their canvas, and in which order they are drawn.
#include <functional>
#include <optional>

#include "platform/RectTransform.h"

namespace pt {

class GameObject;
class Canvas;
class Component;

namespace ui {

// The canvas-space rectangle of a UI object, including the scale of it and its
// parents (about their pivots). Objects without a rect transform fill their parent.
Rect RectOf(const GameObject& object);

// The root canvas an object is drawn on (nullptr if none).
Canvas* RootCanvasOf(const GameObject& object);
// True for a canvas with no canvas above it: it lays out and draws on its own.
bool IsRootCanvas(const GameObject& object);

// True when the object and every canvas above it would be drawn.
bool IsDrawn(const GameObject& object);

// The part of the canvas an object can show in: the viewports of every scroll list it
// is content of, met together (nullopt: nothing clips it).
std::optional<Rect> ClipOf(const GameObject& object);

// A scroll list's content and its viewport's rectangle, when `component` is a list that clips.
struct ContentClip {
    const GameObject* content = nullptr;
    Rect viewport;
};
std::optional<ContentClip> ContentClipOf(const Component& component);

// The common part of two rectangles (empty: min is not below max).
Rect Intersect(const Rect& a, const Rect& b);
std::optional<Rect> Intersect(const std::optional<Rect>& a, const Rect& b);
bool IsEmpty(const Rect& r);
bool Overlaps(const Rect& a, const Rect& b);

}  // namespace ui
}  // namespace pt
