#pragma once
// Pixels in memory: 8-bit RGBA, straight (not premultiplied) alpha, rows from the top.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "platform/Math.h"

namespace pt {

struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // width * height * 4 bytes

    std::size_t Offset(int x, int y) const {
        return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    }
    // The pixel at column x, row y (from the top), as 0..1 floats.
    Color At(int x, int y) const;
    // True when every pixel holds the same value.
    bool IsUniform() const;
    // True when every pixel is fully opaque.
    bool IsOpaque() const;
};

// Reads a PNG (through SDL2_image); nullopt when it cannot be read.
std::optional<RgbaImage> LoadPng(const std::filesystem::path& file);

}  // namespace pt
