#include "render/SpriteRasterizer.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace pt {

// Named, not anonymous: SpriteBands keeps a canvas.
namespace raster {
// Premultiplied colour while compositing.
struct Premul {
    float r = 0, g = 0, b = 0, a = 0;
};
struct PixelCanvas {
    int width, height;
    Vec2 pixelSize;  // recipe pixels per canvas pixel
    std::vector<Premul> pixels;
};
}  // namespace raster

namespace {

using raster::PixelCanvas;
using raster::Premul;

Premul Premultiply(Color c, float alpha) {
    const float a = c.a * alpha;
    return {c.r * a, c.g * a, c.b * a, a};
}


float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    const float t = len2 > 0.0f ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return glm::length(p - (a + ab * t));
}

float EllipseDistance(Vec2 q, Vec2 r) {
    if (r.x == r.y) return glm::length(q) - r.x;
    // A first-order estimate, exact on the axes and close enough for edge coverage.
    const float k0 = glm::length(q / r);
    const float k1 = glm::length(q / (r * r));
    if (k1 <= 0.0f) return -std::min(r.x, r.y);
    return k0 * (k0 - 1.0f) / k1;
}

// Distance to a ray from the origin along unit direction u.
float RayDistance(Vec2 q, Vec2 u) { return glm::dot(q, u) > 0.0f ? std::abs(Cross(q, u)) : glm::length(q); }

// An arc's two edge rays from its centre, worked out once per shape.
struct ArcEdges {
    Vec2 start{1.0f, 0.0f}, end{1.0f, 0.0f};
    float span = 360.0f;
    explicit ArcEdges(const Shape& s) : span(s.endDegrees - s.startDegrees) {
        const float a0 = glm::radians(s.startDegrees), a1 = glm::radians(s.endDegrees);
        start = {std::cos(a0), std::sin(a0)};
        end = {std::cos(a1), std::sin(a1)};
    }
    // Whether a direction from the centre lies in the sweep from start counter-clockwise to end.
    bool Contains(Vec2 q) const {
        const bool afterStart = Cross(start, q) >= 0.0f, beforeEnd = Cross(q, end) >= 0.0f;
        return span <= 180.0f ? afterStart && beforeEnd : afterStart || beforeEnd;
    }
};

float ArcDistance(const Shape& s, const ArcEdges& edges, Vec2 q) {
    const float mid = (s.innerRadius + s.outerRadius) * 0.5f;
    const float half = (s.outerRadius - s.innerRadius) * 0.5f;
    const float ring = std::abs(glm::length(q) - mid) - half;
    if (edges.span >= 360.0f) return ring;
    if (edges.span <= 0.0f) return std::max(ring, 1.0f);
    const float edge = std::min(RayDistance(q, edges.start), RayDistance(q, edges.end));
    return std::max(ring, edges.Contains(q) ? -edge : edge);
}

float RoundedRectDistance(Vec2 q, Vec2 half, float radius) {
    const float r = std::clamp(radius, 0.0f, std::min(half.x, half.y));
    const Vec2 d = glm::abs(q) - (half - Vec2(r));
    return glm::length(glm::max(d, Vec2(0.0f))) + std::min(std::max(d.x, d.y), 0.0f) - r;
}

float PolygonDistance(const std::vector<Vec2>& v, Vec2 p) {
    if (v.size() < 3) return 1e9f;
    float best = 1e30f;
    bool inside = false;
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
        best = std::min(best, SegmentDistance(p, v[j], v[i]));
        // Even-odd crossing test along +x.
        if ((v[i].y > p.y) != (v[j].y > p.y) && p.x < (v[j].x - v[i].x) * (p.y - v[i].y) / (v[j].y - v[i].y) + v[i].x)
            inside = !inside;
    }
    return inside ? -best : best;
}

// Signed distance from a point in the shape's own coordinates to its edge (negative inside).
float Distance(const Shape& s, const ArcEdges& edges, Vec2 p) {
    switch (s.kind) {
        case Shape::Kind::Ellipse:
            return EllipseDistance(p - s.center, s.radii);
        case Shape::Kind::Ring:
            return std::abs(glm::length(p - s.center) - (s.innerRadius + s.outerRadius) * 0.5f) -
                   (s.outerRadius - s.innerRadius) * 0.5f;
        case Shape::Kind::Arc:
            return ArcDistance(s, edges, p - s.center);
        case Shape::Kind::Polygon:
            return PolygonDistance(s.points, p);
        case Shape::Kind::RoundedRect:
            return RoundedRectDistance(p - s.center, s.radii, s.cornerRadius);
        case Shape::Kind::Capsule:
            return SegmentDistance(p, s.from, s.to) - s.halfThickness;
    }
    return 1e9f;
}

struct PixelBox {
    Vec2 lo{1e30f}, hi{-1e30f};
    void Add(Vec2 p) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
};

PixelBox LocalBounds(const Shape& s) {
    PixelBox b;
    switch (s.kind) {
        case Shape::Kind::Ellipse:
        case Shape::Kind::RoundedRect:
            b.Add(s.center - s.radii);
            b.Add(s.center + s.radii);
            break;
        case Shape::Kind::Ring:
        case Shape::Kind::Arc:
            b.Add(s.center - Vec2(s.outerRadius));
            b.Add(s.center + Vec2(s.outerRadius));
            break;
        case Shape::Kind::Polygon:
            for (const Vec2& p : s.points) b.Add(p);
            break;
        case Shape::Kind::Capsule:
            b.Add(glm::min(s.from, s.to) - Vec2(s.halfThickness));
            b.Add(glm::max(s.from, s.to) + Vec2(s.halfThickness));
            break;
    }
    return b;
}

Color SampleStops(const std::vector<ColorStop>& stops, float t) {
    if (stops.empty()) return kWhite;
    if (t <= stops.front().at) return stops.front().color;
    for (std::size_t i = 1; i < stops.size(); ++i) {
        if (t <= stops[i].at) {
            const float span = stops[i].at - stops[i - 1].at;
            return Lerp(stops[i - 1].color, stops[i].color, span > 0.0f ? (t - stops[i - 1].at) / span : 1.0f);
        }
    }
    return stops.back().color;
}

Color SamplePaint(const Paint& paint, Vec2 p) {
    switch (paint.kind) {
        case Paint::Kind::Solid:
            return paint.stops.empty() ? kWhite : paint.stops.front().color;
        case Paint::Kind::Linear: {
            const Vec2 axis = paint.to - paint.from;
            const float len2 = glm::dot(axis, axis);
            return SampleStops(paint.stops, len2 > 0.0f ? glm::dot(p - paint.from, axis) / len2 : 0.0f);
        }
        case Paint::Kind::Radial:
            return SampleStops(paint.stops, paint.radius > 0.0f ? glm::length(p - paint.from) / paint.radius : 0.0f);
    }
    return kWhite;
}

// Coverage of a pixel by the inside of an edge at signed distance d (pixels): a one-pixel
// ramp, widened and smoothed for blurred shapes.
float Coverage(float d, float blur) {
    const float t = std::clamp(0.5f - d / (1.0f + blur), 0.0f, 1.0f);
    return blur > 0.0f ? t * t * (3.0f - 2.0f * t) : t;
}

// Maps sprite-box points into the shape's own coordinates and back.
struct Placement {
    Vec2 origin, offset, scale;
    float cosA, sinA;
    explicit Placement(const Shape& s)
        : origin(s.origin), offset(s.offset), scale(s.scale),
          cosA(std::cos(glm::radians(s.rotationDegrees))), sinA(std::sin(glm::radians(s.rotationDegrees))) {}
    Vec2 ToSprite(Vec2 local) const {
        const Vec2 q = (local - origin) * scale;
        return origin + offset + Vec2(cosA * q.x - sinA * q.y, sinA * q.x + cosA * q.y);
    }
    Vec2 ToLocal(Vec2 sprite) const {
        const Vec2 q = sprite - origin - offset;
        const Vec2 unrotated(cosA * q.x + sinA * q.y, -sinA * q.x + cosA * q.y);
        return origin + unrotated / scale;
    }
    // Local distances times this are (about) sprite pixels.
    float DistanceScale() const { return std::min(std::abs(scale.x), std::abs(scale.y)); }
};

// Paints a shape into the rows rowBegin..rowEnd (from the top) of a canvas whose pixels
// are `pixelSize` of the recipe's pixels each (x, y): edges stay one canvas pixel soft.
void PaintShape(std::vector<Premul>& canvas, int width, int height, Vec2 pixelSize, const Shape& s, int rowBegin, int rowEnd) {
    if (s.scale.x == 0.0f || s.scale.y == 0.0f) return;
    const Placement place(s);
    const ArcEdges edges(s);
    const float toPixels = place.DistanceScale();
    const float halfStroke = s.strokeWidth * 0.5f;
    // Recipe pixels to canvas pixels, for distances along the edge ramp.
    const float toCanvas = 1.0f / std::max(pixelSize.x, pixelSize.y);
    const float blur = s.blur * toCanvas;

    // Pixel rows and columns the shape can touch.
    const PixelBox local = LocalBounds(s);
    const float margin = (halfStroke + s.blur + 2.0f) / toPixels;
    PixelBox sprite;
    for (Vec2 corner : {Vec2(local.lo.x, local.lo.y), Vec2(local.hi.x, local.lo.y), Vec2(local.lo.x, local.hi.y),
                        Vec2(local.hi.x, local.hi.y)}) {
        sprite.Add(place.ToSprite(corner + glm::sign(corner - (local.lo + local.hi) * 0.5f) * margin) / pixelSize);
    }
    const int x0 = std::max(0, static_cast<int>(std::floor(sprite.lo.x)));
    const int x1 = std::min(width, static_cast<int>(std::ceil(sprite.hi.x)));
    const int yUp0 = std::max(height - rowEnd, static_cast<int>(std::floor(sprite.lo.y)));
    const int yUp1 = std::min(height - rowBegin, static_cast<int>(std::ceil(sprite.hi.y)));
    const bool needsCoverage = s.blend != Blend::Over;  // atop and erase change only what is there

    for (int yUp = yUp0; yUp < yUp1; ++yUp) {
        const int row = height - 1 - yUp;
        Premul* line = &canvas[static_cast<std::size_t>(row) * static_cast<std::size_t>(width)];
        for (int x = x0; x < x1; ++x) {
            Premul& dst = line[x];
            if (needsCoverage && dst.a <= 0.0f) continue;
            const Vec2 p = place.ToLocal(Vec2(static_cast<float>(x) + 0.5f, static_cast<float>(yUp) + 0.5f) * pixelSize);
            const float d = Distance(s, edges, p) * toPixels;
            const float fillCover = s.filled ? Coverage(d * toCanvas, blur) : 0.0f;
            const float strokeCover = s.strokeWidth > 0.0f ? Coverage((std::abs(d) - halfStroke) * toCanvas, blur) : 0.0f;
            if (fillCover <= 0.0f && strokeCover <= 0.0f) continue;

            Premul src = fillCover > 0.0f ? Premultiply(SamplePaint(s.fill, p), fillCover * s.opacity) : Premul{};
            if (strokeCover > 0.0f) {
                const Premul stroke = Premultiply(s.strokeColor, strokeCover * s.opacity);
                const float keep = 1.0f - stroke.a;
                src = {stroke.r + src.r * keep, stroke.g + src.g * keep, stroke.b + src.b * keep, stroke.a + src.a * keep};
            }

            const float keep = 1.0f - src.a;
            switch (s.blend) {
                case Blend::Over:
                    dst = {src.r + dst.r * keep, src.g + dst.g * keep, src.b + dst.b * keep, src.a + dst.a * keep};
                    break;
                case Blend::Atop:
                    dst = {src.r * dst.a + dst.r * keep, src.g * dst.a + dst.g * keep, src.b * dst.a + dst.b * keep, dst.a};
                    break;
                case Blend::Erase:
                    dst = {dst.r * keep, dst.g * keep, dst.b * keep, dst.a * keep};
                    break;
            }
        }
    }
}


// The canvas's size only: its pixels are made when it is painted.
PixelCanvas MakeCanvas(const SpriteRecipe& recipe, float scale) {
    const int w = ScaledPixels(recipe.width, scale), h = ScaledPixels(recipe.height, scale);
    return {w, h, Vec2(static_cast<float>(std::max(recipe.width, 1)) / static_cast<float>(w),
                       static_cast<float>(std::max(recipe.height, 1)) / static_cast<float>(h)), {}};
}

void Allocate(PixelCanvas& canvas) { canvas.pixels.assign(static_cast<std::size_t>(canvas.width) * static_cast<std::size_t>(canvas.height), Premul{}); }

void PaintRows(PixelCanvas& canvas, const SpriteRecipe& recipe, int rowBegin, int rowEnd) {
    for (const Shape& s : recipe.shapes) PaintShape(canvas.pixels, canvas.width, canvas.height, canvas.pixelSize, s, rowBegin, rowEnd);
}

RgbaImage Finish(const PixelCanvas& canvas) {
    const int w = canvas.width, h = canvas.height;
    RgbaImage image;
    image.width = w;
    image.height = h;
    image.pixels.assign(canvas.pixels.size() * 4, 0);
    for (std::size_t i = 0; i < canvas.pixels.size(); ++i) {
        const Premul& c = canvas.pixels[i];
        if (c.a <= 0.0f) continue;
        image.pixels[i * 4 + 0] = ColorByte(c.r / c.a);
        image.pixels[i * 4 + 1] = ColorByte(c.g / c.a);
        image.pixels[i * 4 + 2] = ColorByte(c.b / c.a);
        image.pixels[i * 4 + 3] = ColorByte(c.a);
    }

    // Transparent pixels take the alpha-weighted colour of their neighbours.
    const std::vector<std::uint8_t> src = image.pixels;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const std::size_t o = image.Offset(x, y);
            if (src[o + 3] != 0) continue;
            float r = 0, g = 0, b = 0, weight = 0;
            for (int ny = std::max(y - 1, 0); ny <= std::min(y + 1, h - 1); ++ny) {
                for (int nx = std::max(x - 1, 0); nx <= std::min(x + 1, w - 1); ++nx) {
                    const std::size_t n = image.Offset(nx, ny);
                    const float a = static_cast<float>(src[n + 3]);
                    r += static_cast<float>(src[n]) * a;
                    g += static_cast<float>(src[n + 1]) * a;
                    b += static_cast<float>(src[n + 2]) * a;
                    weight += a;
                }
            }
            if (weight <= 0.0f) continue;
            image.pixels[o + 0] = ColorByte(r / weight / 255.0f);
            image.pixels[o + 1] = ColorByte(g / weight / 255.0f);
            image.pixels[o + 2] = ColorByte(b / weight / 255.0f);
        }
    }
    return image;
}

// Runs work(0 .. count-1) on up to `threads` threads, each taking the next index.
void ForEachIndex(std::size_t count, unsigned threads, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next{0};
    auto worker = [&] {
        for (std::size_t i = next++; i < count; i = next++) work(i);
    };
    std::vector<std::thread> pool;
    for (unsigned t = 1; t < std::min<std::size_t>(threads, count); ++t) pool.emplace_back(worker);
    worker();
    for (std::thread& t : pool) t.join();
}

}  // namespace

int ScaledPixels(int pixels, float scale) {
    // Cut to whole pixels the way a blit cuts its output rectangle, so a sprite shown at
    // its own size keeps the very pixels it was rasterised with (the small slack absorbs
    // float error in a scale like 800 / 1920).
    return std::max(1, static_cast<int>(static_cast<float>(std::max(pixels, 1)) * scale + 1e-3f));
}

RgbaImage RasterizeSprite(const SpriteRecipe& recipe, float scale) {
    PixelCanvas canvas = MakeCanvas(recipe, scale);
    Allocate(canvas);
    PaintRows(canvas, recipe, 0, canvas.height);
    return Finish(canvas);
}

// A sprite's float canvas (four times its finished size) lives only while its bands are
// painted: it is made by the first band to start and finished by the last to end, so only
// the sprites in hand take that memory, not all of them at once.
struct SpriteBands::State {
    const SpriteRecipe* recipe;
    raster::PixelCanvas canvas;
    std::once_flag made;
    std::atomic<int> bandsLeft{0};
};

SpriteBands::SpriteBands(const SpriteRecipe& recipe, float scale) : state_(std::make_unique<State>()) {
    state_->recipe = &recipe;
    state_->canvas = MakeCanvas(recipe, scale);
    state_->bandsLeft = count();
}

SpriteBands::~SpriteBands() = default;
SpriteBands::SpriteBands(SpriteBands&&) noexcept = default;
SpriteBands& SpriteBands::operator=(SpriteBands&&) noexcept = default;

int SpriteBands::count() const { return (state_->canvas.height + kRows - 1) / kRows; }

long SpriteBands::weight() const { return static_cast<long>(state_->canvas.width) * static_cast<long>(state_->recipe->shapes.size()); }

std::optional<RgbaImage> SpriteBands::Paint(int band) {
    State& s = *state_;
    std::call_once(s.made, [&s] { Allocate(s.canvas); });
    PaintRows(s.canvas, *s.recipe, band * kRows, std::min((band + 1) * kRows, s.canvas.height));
    if (--s.bandsLeft != 0) return std::nullopt;
    RgbaImage image = Finish(s.canvas);
    std::vector<raster::Premul>().swap(s.canvas.pixels);
    return image;
}

std::vector<RgbaImage> RasterizeSprites(const std::vector<SpriteRecipe>& recipes, unsigned threads, float scale) {
    std::vector<SpriteBands> sprites;
    sprites.reserve(recipes.size());
    struct Band {
        std::size_t sprite;
        int band;
    };
    std::vector<Band> bands;
    for (std::size_t i = 0; i < recipes.size(); ++i) {
        sprites.emplace_back(recipes[i], scale);
        for (int b = 0; b < sprites.back().count(); ++b) bands.push_back({i, b});
    }
    std::vector<RgbaImage> images(recipes.size());
    // The biggest sprites' bands first, so the last few pieces of work are small ones.
    std::stable_sort(bands.begin(), bands.end(), [&](const Band& a, const Band& b) { return sprites[a.sprite].weight() > sprites[b.sprite].weight(); });
    ForEachIndex(bands.size(), threads, [&](std::size_t i) {
        if (std::optional<RgbaImage> done = sprites[bands[i].sprite].Paint(bands[i].band)) images[bands[i].sprite] = std::move(*done);
    });
    return images;
}

}  // namespace pt
