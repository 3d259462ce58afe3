#pragma once
// Draws the world as the main camera sees it: sprite renderers and particle systems
// together, by sorting order, and among equals in the order their objects were made.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/Math.h"
#include "render/Painter.h"

namespace pt {

class Atlas;
class Letterbox;
class ParticleSystem;
class SpriteRenderer;
class World;

class WorldPainter {
public:
    WorldPainter(Painter& painter, const Atlas& atlas, const Letterbox& letterbox,
                 std::function<void(const std::string&)> missingSprite);

    void Draw(const World& world, Vec2 cameraCenter, float orthographicSize);

private:
    Vec2 ToPixel(Vec2 world) const;
    bool OffScreen(Vec2 lo, Vec2 hi) const;
    void DrawSprite(const SpriteRenderer& s);
    // Draws a turned sprite the renderers' own way; false when its corners are sheared.
    // `m`: the sprite's world matrix; `extent`: its box (right - left, bottom - top) in
    // sprite units; `corners`: the box placed on screen.
    bool DrawTurned(const TextureRegion& region, const glm::mat4& m, Vec2 extent, const std::array<Vec2, 4>& corners, Color color);
    void DrawParticles(const ParticleSystem& system);

    Painter& painter_;
    const Atlas& atlas_;
    const Letterbox& letterbox_;
    std::function<void(const std::string&)> missingSprite_;
    Vec2 camera_{0.0f};
    float orthographicSize_ = 5.0f;
};

}  // namespace pt
