#pragma once
// Where the game's 9:16 portrait frame sits in a window of any size (centred, as large as
// fits, black bars on the other sides) and how world units and canvas units map to its
// pixels. Output pixels have their origin at the top-left, y down.
#include "platform/Math.h"
#include "platform/RectTransform.h"

namespace pt {

class Letterbox {
public:
    Letterbox() = default;
    Letterbox(int outputWidth, int outputHeight);

    // The frame in output pixels: left, top, width, height.
    float left() const { return left_; }
    float top() const { return top_; }
    float width() const { return width_; }
    float height() const { return height_; }

    // Output pixels per canvas unit.
    float canvasScale() const { return height_ / kCanvasReferenceSize.y; }
    Vec2 CanvasToPixel(Vec2 canvas) const;
    Vec2 PixelToCanvas(Vec2 pixel) const;

    // A world point seen by a camera at `cameraCenter` showing `orthographicSize` units above
    // and below it.
    Vec2 WorldToPixel(Vec2 world, Vec2 cameraCenter, float orthographicSize) const;

private:
    float left_ = 0.0f, top_ = 0.0f, width_ = 0.0f, height_ = 0.0f;
};

}  // namespace pt
