#pragma once
// Vector, rotation and colour types shared by the engine layer and the game.
#include <algorithm>
#include <cstdint>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace pt {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;

struct Color {
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;
    friend bool operator==(const Color&, const Color&) = default;
};

constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

// Euler angles in degrees, applied z, then x, then y (the engine convention the game's
// poses are written in).
Quat QuatFromEulerDegrees(const Vec3& degrees);
Vec3 EulerDegreesFromQuat(const Quat& q);

constexpr float kTwoPi = 6.28318530717958647692f;

// The z of the cross product: positive when b turns counter-clockwise from a.
constexpr float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// The colour a fraction t of the way from a to b, channel by channel (alpha too).
constexpr Color Lerp(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// A 0..1 colour channel as the nearest 0..255 byte; out-of-range values are clamped.
constexpr std::uint8_t ColorByte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// Colour from 0xRRGGBB with an optional alpha.
constexpr Color Rgb(unsigned hex, float alpha = 1.0f) {
    return {static_cast<float>((hex >> 16) & 0xFFu) / 255.0f, static_cast<float>((hex >> 8) & 0xFFu) / 255.0f,
            static_cast<float>(hex & 0xFFu) / 255.0f, alpha};
}

}  // namespace pt
