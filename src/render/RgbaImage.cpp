/*
 * Reads a decoded image into tightly packed RGBA bytes and answers questions about them; the
 * queries index the bytes directly, so they rely on the layout LoadPng produces.
 */
#include "render/RgbaImage.h"

#include <SDL.h>

#include <cstring>

#include "render/ImageCodec.h"

namespace pt {

Color RgbaImage::At(int x, int y) const {
    const std::size_t o = Offset(x, y);
    auto channel = [&](std::size_t i) { return static_cast<float>(pixels[o + i]) / 255.0f; };
    return {channel(0), channel(1), channel(2), channel(3)};
}

bool RgbaImage::IsUniform() const {
    // Compares each pixel with the first, so an empty or one-pixel image counts as uniform.
    for (std::size_t i = 4; i + 4 <= pixels.size(); i += 4)
        if (std::memcmp(&pixels[i], &pixels[0], 4) != 0) return false;
    return true;
}

bool RgbaImage::IsOpaque() const {
    for (std::size_t i = 3; i < pixels.size(); i += 4)
        if (pixels[i] != 255) return false;
    return true;
}

std::optional<RgbaImage> LoadPng(const std::filesystem::path& file) {
    SDL_Surface* loaded = LoadImageFile(file.string().c_str());
    if (loaded == nullptr) return std::nullopt;
    // RGBA32 names a byte order, not a packed integer, so red comes first in memory on either
    // endianness, as At and IsOpaque expect.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (rgba == nullptr) return std::nullopt;
    RgbaImage image;
    image.width = rgba->w;
    image.height = rgba->h;
    image.pixels.resize(static_cast<std::size_t>(rgba->w) * static_cast<std::size_t>(rgba->h) * 4);
    SDL_LockSurface(rgba);
    const auto rowBytes = static_cast<std::size_t>(rgba->w) * 4;
    // Copied row by row because SDL's pitch may exceed width * 4, while our rows have no padding.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&image.pixels[image.Offset(0, y)], static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    rowBytes);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

}  // namespace pt
