/*
 * Gathers the enabled sprites and particle systems of active objects into one list, sorts it by
 * sorting order and paints it lowest first through the painter. Draw stores the camera centre and
 * orthographic size before anything else, because ToPixel and the pixel scales read them. A sprite
 * is placed by its world matrix, dropped if it misses the letterbox, then sent as an upright blit,
 * a turned blit or, failing both, four free corners. A particle system goes out as a single batch
 * of quads.
 */
#include "render/WorldPainter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"
#include "platform/World.h"
#include "platform/particles/ParticleSystem.h"
#include "render/Atlas.h"
#include "render/Letterbox.h"
#include "render/Painter.h"

namespace pt {

namespace {

// Exactly one of the two pointers is set: the paint loop tests sprite and otherwise dereferences
// particles unchecked. Both are borrowed from the world's components, so the list must not outlive
// the Draw call.
struct Drawable {
    int sortingOrder;
    const SpriteRenderer* sprite;
    const ParticleSystem* particles;
};
}  // namespace

WorldPainter::WorldPainter(Painter& painter, const Atlas& atlas, const Letterbox& letterbox,
                           std::function<void(const std::string&)> missingSprite)
    : painter_(painter), atlas_(atlas), letterbox_(letterbox), missingSprite_(std::move(missingSprite)) {}

Vec2 WorldPainter::ToPixel(Vec2 world) const { return letterbox_.WorldToPixel(world, camera_, orthographicSize_); }

// Takes pixel boxes with lo already the smaller corner on both axes. The comparisons are strict,
// so a box that just touches the letterbox edge still counts as visible.
bool WorldPainter::OffScreen(Vec2 lo, Vec2 hi) const {
    return hi.x < letterbox_.left() || lo.x > letterbox_.left() + letterbox_.width() || hi.y < letterbox_.top() ||
           lo.y > letterbox_.top() + letterbox_.height();
}

void WorldPainter::Draw(const World& world, Vec2 cameraCenter, float orthographicSize) {
    camera_ = cameraCenter;
    orthographicSize_ = orthographicSize;
    std::vector<Drawable> drawables;
    for (const auto& object : world.objects()) {
        if (!object->activeInHierarchy()) continue;
        for (const auto& component : object->components()) {
            if (!component->enabled()) continue;
            if (const auto* s = dynamic_cast<const SpriteRenderer*>(component.get()))
                drawables.push_back({s->sortingOrder, s, nullptr});
            else if (const auto* p = dynamic_cast<const ParticleSystem*>(component.get()))
                drawables.push_back({p->sortingOrder, nullptr, p});
        }
    }
    // Ties must keep the order they were gathered in; an unstable sort could let overlapping
    // sprites of equal order trade places when the list changes.
    std::stable_sort(drawables.begin(), drawables.end(),
                     [](const Drawable& a, const Drawable& b) { return a.sortingOrder < b.sortingOrder; });
    for (const Drawable& d : drawables) {
        if (d.sprite != nullptr)
            DrawSprite(*d.sprite);
        else
            DrawParticles(*d.particles);
    }
}

void WorldPainter::DrawSprite(const SpriteRenderer& s) {
    if (s.sprite.empty() || s.color.a <= 0.0f) return;
    const AtlasSprite* found = atlas_.Find(s.sprite);
    if (found == nullptr) {
        // Reached on every draw of such a sprite, so the callback hears the same name again each
        // frame.
        missingSprite_(s.sprite);
        return;
    }
    // One non-zero axis is enough to override the atlas size, so a size of {2, 0} gives a flat box
    // rather than the default one.
    const Vec2 size = s.size.x != 0.0f || s.size.y != 0.0f ? s.size : found->worldSize;
    // The sprite's box around its pivot; a flip mirrors it about the pivot.
    const float x0 = -found->pivot.x * size.x, x1 = x0 + size.x;
    const float y0 = -found->pivot.y * size.y, y1 = y0 + size.y;
    // With pivot.x 0.25 and a width of 4, x0 is -1 and x1 is 3; flipped, left is 1 and right is
    // -3. Left then exceeds right, and that reversed order is what carries the mirroring into the
    // corners and the extent.
    const float left = s.flipX ? -x0 : x0, right = s.flipX ? -x1 : x1;
    const float bottom = s.flipY ? -y0 : y0, top = s.flipY ? -y1 : y1;
    const glm::mat4 m = s.gameObject().transform.WorldMatrix();
    auto corner = [&](float x, float y) {
        const glm::vec4 p = m * glm::vec4(x, y, 0.0f, 1.0f);
        return ToPixel({p.x, p.y});
    };
    const std::array<Vec2, 4> corners{corner(left, top), corner(right, top), corner(right, bottom), corner(left, bottom)};
    // Turning or flipping can put any corner at any extreme, so the bounds are taken over all
    // four.
    const Vec2 lo = glm::min(glm::min(corners[0], corners[1]), glm::min(corners[2], corners[3]));
    const Vec2 hi = glm::max(glm::max(corners[0], corners[1]), glm::max(corners[2], corners[3]));
    if (OffScreen(lo, hi)) return;
    // Upright and unflipped sprites take the renderers' fast path.
    if (corners[0].y == corners[1].y && corners[0].x == corners[3].x && corners[0].x < corners[1].x && corners[0].y < corners[3].y)
        painter_.Blit(found->region, corners[0], corners[2], s.color);
    else if (!DrawTurned(found->region, m, {right - left, bottom - top}, corners, s.color))
        painter_.Quad(found->region, corners, s.color);
}

bool WorldPainter::DrawTurned(const TextureRegion& region, const glm::mat4& m, Vec2 extent, const std::array<Vec2, 4>& corners,
                              Color color) {
    // A turned (maybe mirrored) rectangle, not sheared by a parent's uneven scale. Its
    // edges on screen come from the matrix alone, not from the placed corners, so a sprite
    // that only moves keeps exactly its size and turn (and its turned copy, on the CPU).
    const float perUnit = letterbox_.height() / (2.0f * orthographicSize_);
    // The extent is signed: bottom - top is negative for an unflipped sprite, which cancels the
    // negated y. At 100 pixels a unit, an unturned 2 by 1 sprite gives across (200, 0) and down
    // (0, 100).
    Vec2 across = Vec2(m[0].x, -m[0].y) * (extent.x * perUnit);
    const Vec2 down = Vec2(m[1].x, -m[1].y) * (extent.y * perUnit);
    const float width = glm::length(across), height = glm::length(down);
    // The dot product is compared relative to both lengths, so the limit is on the angle (a cosine
    // of 0.001), whatever the sprite's size. Edges near zero length have no usable direction and
    // are left to the caller's Quad.
    if (width < 1e-3f || height < 1e-3f || std::abs(glm::dot(across, down)) > 1e-3f * width * height) return false;
    // The cross product turns negative when exactly one axis is flipped. A vertical flip alone has
    // across (200, 0) and down (0, -100); negating across gives a half turn plus a mirror, which
    // is the same picture.
    const bool mirrored = across.x * down.y - across.y * down.x < 0.0f;
    if (mirrored) across = -across;  // the flip puts the region's left edge on the right
    painter_.BlitTurned(region, (corners[0] + corners[2]) * 0.5f, {width, height}, glm::degrees(std::atan2(across.y, across.x)),
                        mirrored, color);
    return true;
}

void WorldPainter::DrawParticles(const ParticleSystem& system) {
    const std::vector<Particle>& particles = system.particles();
    if (particles.empty()) return;
    const AtlasSprite* found = system.sprite.empty() ? nullptr : atlas_.Find(system.sprite);
    // An empty name is not reported, an unknown one is; either way the particles are still drawn,
    // square and with a default region, whereas DrawSprite gives up.
    if (found == nullptr && !system.sprite.empty()) missingSprite_(system.sprite);
    const TextureRegion region = found != nullptr ? found->region : TextureRegion{};
    const float aspect = found != nullptr && found->worldSize.x > 0.0f ? found->worldSize.y / found->worldSize.x : 1.0f;
    const float perUnit = letterbox_.height() / (2.0f * orthographicSize_);

    // One batch for the whole system: four corners a particle.
    std::vector<PaintVertex> quads;
    quads.reserve(particles.size() * 4);
    for (const Particle& p : particles) {
        if (p.color.a <= 0.0f || p.size <= 0.0f) continue;
        const Vec2 c = ToPixel(p.position);
        const Vec2 half = Vec2(p.size, p.size * aspect) * (0.5f * perUnit);
        // A turned rectangle reaches at most its half diagonal, about 1.414 times the longer half
        // side, so 1.5 covers every angle without working out the corners.
        if (OffScreen(c - Vec2(std::max(half.x, half.y) * 1.5f), c + Vec2(std::max(half.x, half.y) * 1.5f))) continue;
        // Pixels run y down, so a counter-clockwise turn in the world is clockwise here.
        const float a = -glm::radians(p.rotation);
        const Vec2 ax(std::cos(a) * half.x, std::sin(a) * half.x);
        const Vec2 ay(-std::sin(a) * half.y, std::cos(a) * half.y);
        quads.push_back({c - ax - ay, {0, 0}, p.color});
        quads.push_back({c + ax - ay, {1, 0}, p.color});
        quads.push_back({c + ax + ay, {1, 1}, p.color});
        quads.push_back({c - ax + ay, {0, 1}, p.color});
    }
    painter_.Quads(region, quads);
}

}  // namespace pt
