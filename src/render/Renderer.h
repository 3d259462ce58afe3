#pragma once
// Draws a world with SDL2 at the end of each frame: the camera's sky colour in the 9:16
// portrait frame (black bars around it in any other window shape), the world's sprites
// by sorting order, the particles, the root canvases by sort order, and the house ads
// over everything. Game code never sees SDL: only this class and the app do.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/SpriteLibrary.h"
#include "platform/World.h"
#include "render/AdOverlay.h"
#include "render/Letterbox.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace pt {

class Atlas;
struct AtlasImages;
class Painter;
class TextCache;
struct FontFiles;
class CopyCache;
class SimulatedAdNetwork;
class SpriteFeed;

struct RendererOptions {
    int width = 450;   // window size in screen pixels (portrait)
    int height = 800;
    // The software renderer: no OpenGL, a far smaller process; otherwise accelerated where
    // the machine has it, software where it has not (no OpenGL, or an OpenGL that draws on
    // the CPU).
    bool software = false;
};

class Renderer : public FrameSink {
public:
    // A resizable "Planet Toss" window. Throws std::runtime_error when SDL cannot open one.
    static std::unique_ptr<Renderer> CreateWindowed(const RendererOptions& options);
    // Draws into memory, with no display needed (for screenshots, tests and benchmarks).
    // Throws std::runtime_error when SDL cannot make a renderer.
    // `keepCopies` false: the software renderer keeps no scaled or turned copies and SDL
    // draws everything afresh (the picture its own shortcuts are checked against).
    static std::unique_ptr<Renderer> CreateOffscreen(int width, int height, bool software, bool keepCopies = true);

    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer() override;

    // Draws every recipe into the sprite atlas (replacing the previous one), at the size
    // the window shows it; again (from a copy of the recipes) whenever that size changes.
    void SetSprites(const SpriteLibrary& library);
    // The same from sprites rasterised beforehand (Atlas::Rasterize), used when they are
    // at the scale the window asks for.
    void SetSprites(const SpriteLibrary& library, AtlasImages rasterised);
    // The same from sprites made as they are wanted (a SpriteFeed at the scale the window
    // asks for; at another, they are rasterised again now): a frame puts on the atlas the
    // sprites it draws that are not there yet, waiting for them, and no others, so a
    // sprite never drawn takes no memory. A frame never shows with a sprite of the
    // library missing. A new window size gets a feed of its own, from the same cache.
    void SetSprites(const SpriteLibrary& library, std::unique_ptr<SpriteFeed> feed);
    // The scale sprites are rasterised at for a frame (1: the canvas's own pixels).
    static float AtlasScaleFor(const Letterbox& letterbox);
    // Its smallest, and its largest (a screen of twice the canvas's pixels).
    static constexpr float kMinAtlasScale = 1.0f / 16.0f;
    static constexpr float kMaxAtlasScale = 2.0f;
    // Frames a new window size holds before the sprites are rasterised for it.
    static constexpr int kResizeSettleFrames = 5;
    void Draw(World& world) override;
    // A frame that would draw exactly what is on screen is not drawn or presented (for
    // the window; screenshots and benchmarks draw every frame).
    void SetSkipUnchangedFrames(bool skip) { skipUnchanged_ = skip; }
    // The picture on screen was lost (the window was uncovered, resized or brought back):
    // the next frame is drawn whatever it holds.
    void Invalidate() { onScreen_ = false; }
    // Frames not drawn because they were unchanged, since the renderer was made.
    std::uint64_t framesSkipped() const { return framesSkipped_; }
    // Writes the last drawn frame as a PNG, atomically (a temporary file renamed over
    // `file`); false, with the reason on stderr and in `error`, when it cannot (a target
    // that is not a regular file, a full disk, a missing folder).
    bool SavePng(const std::filesystem::path& file, std::string* error = nullptr);

    // Window pixels (mouse positions) to canvas units and back, through the letterbox.
    Vec2 WindowToCanvas(int px, int py) const;
    Vec2 CanvasToWindow(Vec2 canvas) const;

    // The house ads to draw over the game (nullptr: none).
    void SetAdNetwork(const SimulatedAdNetwork* ads) { ads_ = ads; }
    // What a press at a canvas point lands on in the house ads; None lets it through to the game.
    AdTarget AdOverlayHit(Vec2 canvas) const;

    SDL_Window* window() const { return window_; }
    bool software() const { return software_; }
    // The SDL renderer's own name ("software", "opengl", ...) with, for OpenGL, the
    // driver's ("opengl (llvmpipe ...)": Mesa on the CPU), for benchmarks and logs.
    const std::string& backendName() const { return backendName_; }
    // Sprites of the library not on the atlas yet (not drawn yet).
    std::size_t spritesToCome() const;
    // Whether the sprite feed's threads are still at work (rasterising every sprite for
    // the cache, or checking the kept ones).
    bool spritesBeingMade() const;
    // Texts baked and kept at the moment.
    std::size_t cachedTexts() const;
    // Scaled and turned copies of sprites kept at the moment (on the CPU only).
    std::size_t cachedCopies() const;
    // The bytes of pixels kept by the atlas's pages (on the CPU, only the memory they take:
    // that of the sprites put on them), the baked texts and the copies.
    std::size_t atlasBytes() const;
    std::size_t textBytes() const;
    std::size_t copyBytes() const;

private:
    Renderer() = default;
    void Init(bool needsFrameTexture, const FontFiles& fonts);
    Letterbox WindowLetterbox() const;
    void WarnMissingSprite(const std::string& name);
    void BuildAtlas(float scale);
    void BuildAtlas(AtlasImages rasterised);
    // The atlas is built, or its sprites' threads are done: what they leave behind is given back.
    void AtlasDone();
    // Waits for the sprites the frame asked for that are not on the atlas yet, and puts
    // them on; false when it asked for none.
    bool AwaitAskedSprites();
    // Lays out the atlas for sprites to come from `feed`.
    void Feed(std::unique_ptr<SpriteFeed> feed);
    // Once the feed's threads are done, gives back what they leave behind.
    void NoteFeedSettled();
    // The sprites, particles, canvases and house ads, in that order.
    void DrawLayers(Painter& painter, World& world);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // the offscreen software renderer's frame
    SDL_Texture* frame_ = nullptr;    // an accelerated renderer's frame, kept for SavePng
    int frameWidth_ = 0, frameHeight_ = 0;
    bool useFrameTexture_ = false;
    bool software_ = false;
    std::string backendName_;
    bool ownsVideo_ = false;
    Letterbox letterbox_;
    SpriteLibrary library_;
    bool haveSprites_ = false;
    float pendingScale_ = 0.0f;  // the scale a resized window asks for, and for how many frames
    int pendingFrames_ = 0;
    std::unique_ptr<Atlas> atlas_;
    std::unique_ptr<SpriteFeed> feed_;  // where sprites not on the atlas yet come from; nullptr: all are on it
    bool feedSettled_ = false;
    std::unique_ptr<TextCache> text_;
    bool keepCopies_ = true;
    std::unique_ptr<CopyCache> copies_;  // on the CPU only: there scaling and turning are costly
    const SimulatedAdNetwork* ads_ = nullptr;
    std::vector<std::string> warned_;
    bool skipUnchanged_ = false;
    bool onScreen_ = false;  // a drawn frame is on screen, with this fingerprint
    std::uint64_t onScreenFingerprint_ = 0;
    std::uint64_t framesSkipped_ = 0;
    // Frames in a row that differed from the one before; from this many on, a frame is
    // drawn without looking ahead.
    int changedInARow_ = 0;
    static constexpr int kChangedBeforeDrawingStraight = 2;
};

}  // namespace pt
