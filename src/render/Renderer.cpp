#include "render/Renderer.h"

#include <SDL.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <future>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "platform/Camera.h"
#include "platform/AtomicFile.h"
#include "platform/GameObject.h"
#include "platform/SimulatedAdNetwork.h"
#include "render/Atlas.h"
#include "render/CanvasPainter.h"
#include "render/ImageCodec.h"
#include "render/Painter.h"
#include "render/SpriteFeed.h"
#include "render/TextCache.h"
#include "render/CopyCache.h"
#include "render/WorldPainter.h"

namespace pt {

namespace {
constexpr const char* kTitle = "Planet Toss";

[[noreturn]] void Fail(const char* what) { throw std::runtime_error(std::string(what) + ": " + SDL_GetError()); }

#if defined(__GLIBC__)
// Blocks of this size and more are mapped on pages of their own once the atlas is built.
constexpr int kOwnPagesBytes = 128 * 1024;
#endif

// A text's copies go before its texture does, so no copy outlives the texture it was made from.
static_assert(CopyCache::kKeepFrames < TextCache::kKeepFrames);

// The OpenGL driver behind an OpenGL renderer, by its own name; empty for other renderers.
std::string GlDriverOf(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    if (info.name == nullptr || std::string_view(info.name).substr(0, 6) != "opengl") return {};
    using GetString = const unsigned char* (*)(unsigned int);
    constexpr unsigned int kGlRenderer = 0x1F01;  // GL_RENDERER
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString != nullptr ? getString(kGlRenderer) : nullptr;
    return name != nullptr ? reinterpret_cast<const char*>(name) : "";
}

// Mesa's drivers that draw on the CPU: there the software renderer draws the same frame
// with a fraction of the processor (and of the memory).
bool DrawsOnTheCpu(const std::string& glDriver) {
    for (std::string_view cpu : {"llvmpipe", "softpipe", "swrast"})
        if (glDriver.find(cpu) != std::string::npos) return true;
    return false;
}
// Whether the machine has a graphics device OpenGL could run on. Without one, OpenGL
// could only be Mesa on the CPU: not even loaded (it costs tens of MiB and a start-up).
bool MayHaveGpu() {
#if defined(__linux__)
    std::error_code ignored;
    if (std::filesystem::exists("/dev/nvidiactl", ignored)) return true;
    for (const auto& node : std::filesystem::directory_iterator("/dev/dri", ignored))
        if (node.path().filename().string().starts_with("renderD") || node.path().filename().string().starts_with("card")) return true;
    return false;
#else
    return true;
#endif
}
}  // namespace

std::unique_ptr<Renderer> Renderer::CreateWindowed(const RendererOptions& options) {
    std::unique_ptr<Renderer> r(new Renderer());
    // The fonts are looked up while the display is connected and the window made.
    std::future<FontFiles> fonts = std::async(std::launch::async, TextCache::FindFonts);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("cannot start SDL video");
    r->ownsVideo_ = true;
    const bool software = options.software || !MayHaveGpu();
    if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Made hidden and shown once the renderer exists: SDL's OpenGL renderer would
    // otherwise re-create a window that was not made for OpenGL (it maps twice).
    const Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (software ? 0u : static_cast<Uint32>(SDL_WINDOW_OPENGL));
    r->window_ = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
    if (r->window_ == nullptr) Fail("cannot open the window");
    if (!software) r->renderer_ = SDL_CreateRenderer(r->window_, -1, SDL_RENDERER_ACCELERATED);
    if (r->renderer_ != nullptr && DrawsOnTheCpu(GlDriverOf(r->renderer_))) {
        SDL_DestroyRenderer(r->renderer_);
        r->renderer_ = nullptr;
    }
    if (r->renderer_ == nullptr) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        r->renderer_ = SDL_CreateRenderer(r->window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (r->renderer_ == nullptr) Fail("cannot make a renderer for the window");
    SDL_ShowWindow(r->window_);
    r->Init(true, fonts.get());
    return r;
}

std::unique_ptr<Renderer> Renderer::CreateOffscreen(int width, int height, bool software, bool keepCopies) {
    std::unique_ptr<Renderer> r(new Renderer());
    r->keepCopies_ = keepCopies;
    std::future<FontFiles> fonts = std::async(std::launch::async, TextCache::FindFonts);
    if (!software) {
        // An OpenGL renderer through EGL needs no display with the offscreen driver; if
        // that is not available the surface renderer below draws the same picture.
        if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
            SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
            r->ownsVideo_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
            SDL_ResetHint(SDL_HINT_VIDEODRIVER);  // a window made later gets the real display
        }
        if (SDL_WasInit(SDL_INIT_VIDEO) != 0) {
            r->window_ = SDL_CreateWindow(kTitle, 0, 0, width, height, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
            if (r->window_ != nullptr) r->renderer_ = SDL_CreateRenderer(r->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
        }
        if (r->renderer_ == nullptr) {
            if (r->window_ != nullptr) SDL_DestroyWindow(r->window_);
            r->window_ = nullptr;
        }
    }
    if (r->renderer_ == nullptr) {
        r->surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (r->surface_ == nullptr) Fail("cannot make the offscreen frame");
        r->renderer_ = SDL_CreateSoftwareRenderer(r->surface_);
        if (r->renderer_ == nullptr) Fail("cannot make the software renderer");
    }
    r->Init(r->surface_ == nullptr, fonts.get());
    return r;
}

void Renderer::Init(bool needsFrameTexture, const FontFiles& fonts) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    backendName_ = info.name != nullptr ? info.name : "";
    if (const std::string gl = GlDriverOf(renderer_); !gl.empty()) backendName_ += " (" + gl + ")";
    // An accelerated renderer's back buffer is undefined after presenting: it draws into
    // a texture kept for SavePng. Software renderers keep their frame in memory anyway.
    useFrameTexture_ = needsFrameTexture && !software_ && (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0;
    atlas_ = std::make_unique<Atlas>();
    text_ = std::make_unique<TextCache>(renderer_, fonts);
    if (keepCopies_ && software_ && (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0) copies_ = std::make_unique<CopyCache>(renderer_);
}

Renderer::~Renderer() {
    feed_.reset();
    copies_.reset();
    text_.reset();
    atlas_.reset();
    if (frame_ != nullptr) SDL_DestroyTexture(frame_);
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (surface_ != nullptr) SDL_FreeSurface(surface_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    if (ownsVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

float Renderer::AtlasScaleFor(const Letterbox& letterbox) {
    // Exactly the frame's: a sprite shown at its own size is then copied pixel for pixel,
    // with no scaling (and no scaled copy kept).
    return std::clamp(letterbox.canvasScale(), kMinAtlasScale, kMaxAtlasScale);
}

void Renderer::SetSprites(const SpriteLibrary& library) {
    library_ = library;
    haveSprites_ = true;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    feed_.reset();  // every sprite rasterised now, and again so on a resize
    BuildAtlas(AtlasScaleFor(Letterbox(w, h)));
}

void Renderer::SetSprites(const SpriteLibrary& library, AtlasImages rasterised) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    if (rasterised.scale != AtlasScaleFor(Letterbox(w, h))) {
        rasterised = {};  // drawn again at the scale the window has
        SetSprites(library);
        return;
    }
    library_ = library;
    haveSprites_ = true;
    BuildAtlas(std::move(rasterised));
}

void Renderer::SetSprites(const SpriteLibrary& library, std::unique_ptr<SpriteFeed> feed) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    if (feed->scale() != AtlasScaleFor(Letterbox(w, h))) {
        feed.reset();
        SetSprites(library);
        return;
    }
    library_ = library;
    haveSprites_ = true;
    Feed(std::move(feed));
}

void Renderer::Feed(std::unique_ptr<SpriteFeed> feed) {
    feed_.reset();
    if (copies_) copies_->Clear();
    atlas_->Lay(renderer_, library_, feed->scale());
    feed_ = std::move(feed);
    feedSettled_ = false;
    onScreen_ = false;
}

void Renderer::BuildAtlas(float scale) {
    // Sprites made as frames draw them stay so at the new size, from the same cache.
    if (feed_) {
        const SpriteCache* cache = feed_->cache();
        const unsigned threads = feed_->threads();
        feed_.reset();  // its sprites are for the old size
        Feed(std::make_unique<SpriteFeed>(library_, scale, cache, threads));
        return;
    }
    BuildAtlas(Atlas::Rasterize(library_, scale));
}

void Renderer::BuildAtlas(AtlasImages rasterised) {
    feed_.reset();
    if (copies_) copies_->Clear();  // its copies name the old atlas's textures
    atlas_->Build(renderer_, library_, std::move(rasterised));
    onScreen_ = false;
    AtlasDone();
}

bool Renderer::AwaitAskedSprites() {
    const std::vector<std::size_t> asked = atlas_->TakeAsked();
    if (asked.empty()) return false;
    if (!feed_) throw std::logic_error("a sprite on the atlas is never coming");
    for (const FinishedSprite& s : feed_->Await(asked)) atlas_->Put(s.index, s.image);
    return true;
}

void Renderer::NoteFeedSettled() {
    if (feed_ && !feedSettled_ && feed_->Settled()) {
        feedSettled_ = true;
        AtlasDone();
    }
}

void Renderer::AtlasDone() {
#if defined(__GLIBC__)
    // Rasterising (or checking the kept sprites) leaves tens of MiB free in the threads' heaps; give them back.
    malloc_trim(0);
    // From here on, large blocks (sprite copies, SDL's scaling surfaces, text) get pages
    // of their own, returned as they are freed. glibc would otherwise raise this threshold
    // to the largest block freed so far (an atlas page), after which such blocks come from
    // the heap, whose freed pages stay resident. (Start-up, which makes and drops many
    // large sound and sprite buffers, runs faster on the raised one.)
    mallopt(M_MMAP_THRESHOLD, kOwnPagesBytes);
#endif
}

std::size_t Renderer::spritesToCome() const { return atlas_->pendingCount(); }

bool Renderer::spritesBeingMade() const { return feed_ && !feed_->Settled(); }

std::size_t Renderer::cachedTexts() const { return text_->size(); }

std::size_t Renderer::cachedCopies() const { return copies_ ? copies_->textures() : 0; }

std::size_t Renderer::atlasBytes() const { return atlas_->residentBytes(); }
std::size_t Renderer::textBytes() const { return text_->bytes(); }
std::size_t Renderer::copyBytes() const { return copies_ ? copies_->bytes() : 0; }

void Renderer::WarnMissingSprite(const std::string& name) {
    if (std::find(warned_.begin(), warned_.end(), name) != warned_.end()) return;
    warned_.push_back(name);
    std::fprintf(stderr, "planet-toss: no sprite named '%s'\n", name.c_str());
}

void Renderer::Draw(World& world) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    if (useFrameTexture_ && (frame_ == nullptr || w != frameWidth_ || h != frameHeight_)) {
        if (frame_ != nullptr) SDL_DestroyTexture(frame_);
        frame_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        if (frame_ != nullptr) SDL_SetTextureBlendMode(frame_, SDL_BLENDMODE_NONE);
        frameWidth_ = w;
        frameHeight_ = h;
    }
    letterbox_ = Letterbox(w, h);
    // A window that grows (or shrinks) gets its sprites rasterised at its new size, once
    // the size has held for a few frames: a window dragged wider draws with the old atlas
    // meanwhile instead of rasterising at every step.
    const float scale = AtlasScaleFor(letterbox_);
    if (haveSprites_ && scale != atlas_->scale()) {
        if (scale != pendingScale_) pendingScale_ = scale, pendingFrames_ = 0;
        if (++pendingFrames_ >= kResizeSettleFrames) BuildAtlas(scale);
    }

    const Camera* camera = world.mainCamera;
    const Color sky = camera != nullptr ? camera->background : Color{0.0f, 0.0f, 0.0f, 1.0f};
    const SDL_Rect frame{static_cast<int>(letterbox_.left()), static_cast<int>(letterbox_.top()),
                         static_cast<int>(letterbox_.width() + 0.5f), static_cast<int>(letterbox_.height() + 0.5f)};
    FrameFingerprint fingerprint;
    auto startFingerprint = [&] {
        fingerprint.Restart();
        fingerprint.Add(w), fingerprint.Add(h), fingerprint.Add(sky);
    };
    startFingerprint();
    // While frames keep changing, looking ahead only costs: the frame is summed up as it
    // is drawn, until one turns out the same as the one before.
    const bool sumUpWhileDrawing = skipUnchanged_ && changedInARow_ >= kChangedBeforeDrawingStraight;
    const bool lookFirst = skipUnchanged_ && !sumUpWhileDrawing;
    if (lookFirst) {
        // What the frame would draw is worked out first (without drawing). Sprites it
        // needs that are not on the atlas yet are waited for, and it is worked out again
        // with them.
        do {
            startFingerprint();
            SDL_RenderSetClipRect(renderer_, &frame);
            Painter probe(renderer_, software_, nullptr, &fingerprint);
            DrawLayers(probe, world);
            SDL_RenderSetClipRect(renderer_, nullptr);
        } while (AwaitAskedSprites());
    }
    if (lookFirst) {
        // The same as the frame on screen: that one stays.
        if (onScreen_ && fingerprint.value() == onScreenFingerprint_) {
            ++framesSkipped_;
            changedInARow_ = 0;
            NoteFeedSettled();
            return;
        }
        onScreen_ = true;
        onScreenFingerprint_ = fingerprint.value();
        ++changedInARow_;
    }
    // A sprite met while drawing that is not on the atlas yet (one the look ahead, if
    // any, did not see) is waited for, and the frame drawn again whole before it is shown.
    do {
        startFingerprint();
        if (frame_ != nullptr) SDL_SetRenderTarget(renderer_, frame_);
        if (copies_) copies_->SetFrame(surface_ != nullptr ? surface_ : window_ != nullptr ? SDL_GetWindowSurface(window_) : nullptr);
        // The black bars; on the CPU, only when there are bars: the opaque sky covers the rest.
        if (!software_ || frame.x > 0 || frame.y > 0 || frame.x + frame.w < w || frame.y + frame.h < h) {
            SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
            SDL_RenderSetClipRect(renderer_, nullptr);
            SDL_RenderClear(renderer_);
        }
        SDL_RenderSetClipRect(renderer_, &frame);
        const SDL_Color skyColor{ColorByte(sky.r), ColorByte(sky.g), ColorByte(sky.b), 255};
        const SDL_FRect skyRect{static_cast<float>(frame.x), static_cast<float>(frame.y), static_cast<float>(frame.w), static_cast<float>(frame.h)};
        if (!copies_ || !copies_->Fill(skyRect, skyColor)) {
            SDL_SetRenderDrawColor(renderer_, skyColor.r, skyColor.g, skyColor.b, 255);
            SDL_RenderFillRect(renderer_, &frame);
        }
        Painter painter(renderer_, software_, copies_.get(), sumUpWhileDrawing ? &fingerprint : nullptr, true);
        DrawLayers(painter, world);
        SDL_RenderSetClipRect(renderer_, nullptr);
    } while (AwaitAskedSprites());
    if (sumUpWhileDrawing) {
        changedInARow_ = onScreen_ && fingerprint.value() == onScreenFingerprint_ ? 0 : changedInARow_ + 1;
        onScreen_ = true;
        onScreenFingerprint_ = fingerprint.value();
    }
    text_->EndFrame();
    if (copies_) copies_->EndFrame();

    if (frame_ != nullptr) {
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
    }
    if (surface_ == nullptr) SDL_RenderPresent(renderer_);
    NoteFeedSettled();
}

void Renderer::DrawLayers(Painter& painter, World& world) {
    // A sprite still being made is not missing: the frame waits for it.
    auto missing = [this](const std::string& name) {
        if (!atlas_->Pending(name)) WarnMissingSprite(name);
    };
    const Camera* camera = world.mainCamera;
    if (camera != nullptr && camera->isActiveAndEnabled()) {
        const Vec3 c = camera->gameObject().transform.position();
        WorldPainter(painter, *atlas_, letterbox_, missing).Draw(world, {c.x, c.y}, std::max(camera->orthographicSize, 1e-3f));
    }
    CanvasPainter canvases(painter, *atlas_, *text_, letterbox_, missing);
    canvases.DrawCanvases(world);
    if (ads_ != nullptr) AdOverlay::Draw(canvases, AdOverlay::LayoutOf(*ads_));
}

namespace {

// An SDL stream that appends what is written to a string: the PNG is encoded in memory
// and then written the way the saves are, so a failed or short write is never "saved".
size_t SDLCALL AppendToString(SDL_RWops* stream, const void* bytes, size_t size, size_t count) {
    static_cast<std::string*>(stream->hidden.unknown.data1)->append(static_cast<const char*>(bytes), size * count);
    return count;
}
Sint64 SDLCALL StringSize(SDL_RWops* stream) {
    return static_cast<Sint64>(static_cast<std::string*>(stream->hidden.unknown.data1)->size());
}
// Only "where am I" is answered: the encoder never goes back.
Sint64 SDLCALL StringTell(SDL_RWops* stream, Sint64 offset, int whence) {
    if (offset != 0 || whence != RW_SEEK_CUR) return SDL_SetError("the PNG buffer only grows");
    return StringSize(stream);
}
int SDLCALL CloseStringStream(SDL_RWops* stream) {
    SDL_FreeRW(stream);
    return 0;
}

std::optional<std::string> EncodePng(SDL_Surface* shot) {
    std::string bytes;
    SDL_RWops* stream = SDL_AllocRW();
    if (stream == nullptr) return std::nullopt;
    stream->type = SDL_RWOPS_UNKNOWN;
    stream->size = StringSize;
    stream->seek = StringTell;
    stream->read = nullptr;
    stream->write = AppendToString;
    stream->close = CloseStringStream;
    stream->hidden.unknown.data1 = &bytes;
    const bool ok = SavePngStream(shot, stream, true) == 0;
    return ok ? std::optional<std::string>(std::move(bytes)) : std::nullopt;
}

}  // namespace

bool Renderer::SavePng(const std::filesystem::path& file, std::string* error) {
    int w = 0, h = 0;
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    if (frame_ != nullptr) {
        SDL_SetRenderTarget(renderer_, frame_);
        w = frameWidth_;
        h = frameHeight_;
    } else {
        SDL_GetRendererOutputSize(renderer_, &w, &h);
    }
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    bool ok = shot != nullptr && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) == 0;
    if (frame_ != nullptr) SDL_SetRenderTarget(renderer_, previous);
    std::string why;
    const std::optional<std::string> png = ok ? EncodePng(shot) : std::nullopt;
    if (!png) {
        why = std::string("cannot make the picture for ") + file.string() + ": " + SDL_GetError();
    } else if (!WriteFileAtomically(file, *png, nullptr, &why)) {
        ok = false;
    }
    ok = ok && png.has_value();
    if (!ok) std::fprintf(stderr, "planet-toss: %s\n", why.c_str());
    if (error != nullptr) *error = why;
    if (shot != nullptr) SDL_FreeSurface(shot);
    return ok;
}

Letterbox Renderer::WindowLetterbox() const {
    int w = 0, h = 0;
    if (window_ != nullptr && surface_ == nullptr)
        SDL_GetWindowSize(window_, &w, &h);
    else
        SDL_GetRendererOutputSize(renderer_, &w, &h);
    return Letterbox(w, h);
}

Vec2 Renderer::WindowToCanvas(int px, int py) const {
    return WindowLetterbox().PixelToCanvas({static_cast<float>(px), static_cast<float>(py)});
}

Vec2 Renderer::CanvasToWindow(Vec2 canvas) const { return WindowLetterbox().CanvasToPixel(canvas); }

AdTarget Renderer::AdOverlayHit(Vec2 canvas) const {
    return ads_ != nullptr ? AdOverlay::Hit(AdOverlay::LayoutOf(*ads_), canvas) : AdTarget::None;
}

}  // namespace pt
