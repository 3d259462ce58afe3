#pragma once
// Where UI objects are on their canvas, and in which order they are drawn.
#include <functional>

#include "platform/RectTransform.h"

namespace pt {

class GameObject;
class Canvas;

namespace ui {

// The canvas-space rectangle of a UI object, including the scale of it and its
// parents (about their pivots). Objects without a rect transform fill their parent.
Rect RectOf(const GameObject& object);

// The root canvas an object is drawn on (nullptr if none).
Canvas* RootCanvasOf(const GameObject& object);

// True when the object and every canvas above it would be drawn.
bool IsDrawn(const GameObject& object);

}  // namespace ui
}  // namespace pt
