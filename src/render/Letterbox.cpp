/*
 * Fits the camera's aspect into the output and converts points with one scale for both axes,
 * flipping y because pixels run down.
 */
#include "render/Letterbox.h"

#include <algorithm>

#include "platform/Camera.h"

namespace pt {

Letterbox::Letterbox(int outputWidth, int outputHeight) {
    const auto w = static_cast<float>(std::max(outputWidth, 1));
    const auto h = static_cast<float>(std::max(outputHeight, 1));
    // The tighter side decides: at 1920 x 1080, 1080 * 9/16 gives a width of 607.5, leaving 656.25
    // on the left and 0 on top.
    width_ = std::min(w, h * Camera::kAspect);
    height_ = width_ / Camera::kAspect;
    left_ = (w - width_) * 0.5f;
    top_ = (h - height_) * 0.5f;
}

Vec2 Letterbox::CanvasToPixel(Vec2 canvas) const {
    const float s = canvasScale();
    return {left_ + width_ * 0.5f + canvas.x * s, top_ + height_ * 0.5f - canvas.y * s};
}

Vec2 Letterbox::PixelToCanvas(Vec2 pixel) const {
    const float s = canvasScale();
    return {(pixel.x - left_ - width_ * 0.5f) / s, (top_ + height_ * 0.5f - pixel.y) / s};
}

Vec2 Letterbox::WorldToPixel(Vec2 world, Vec2 cameraCenter, float orthographicSize) const {
    // The frame's height spans twice orthographicSize, which must not be zero.
    const float perUnit = height_ / (2.0f * orthographicSize);
    return {left_ + width_ * 0.5f + (world.x - cameraCenter.x) * perUnit, top_ + height_ * 0.5f - (world.y - cameraCenter.y) * perUnit};
}

}  // namespace pt
