#include "render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/SimulatedAdNetwork.h"
#include "render/Atlas.h"
#include "render/CanvasPainter.h"
#include "render/Painter.h"
#include "render/TextCache.h"
#include "render/CopyCache.h"
#include "render/WorldPainter.h"

namespace pt {

namespace {
constexpr const char* kTitle = "Planet Toss";

[[noreturn]] void Fail(const char* what) { throw std::runtime_error(std::string(what) + ": " + SDL_GetError()); }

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
}  // namespace

std::unique_ptr<Renderer> Renderer::CreateWindowed(const RendererOptions& options) {
    std::unique_ptr<Renderer> r(new Renderer());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("cannot start SDL video");
    r->ownsVideo_ = true;
    if (options.software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Made hidden and shown once the renderer exists: SDL's OpenGL renderer would
    // otherwise re-create a window that was not made for OpenGL (it maps twice).
    const Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (options.software ? 0u : static_cast<Uint32>(SDL_WINDOW_OPENGL));
    r->window_ = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
    if (r->window_ == nullptr) Fail("cannot open the window");
    if (!options.software) r->renderer_ = SDL_CreateRenderer(r->window_, -1, SDL_RENDERER_ACCELERATED);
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
    r->Init(true);
    return r;
}

std::unique_ptr<Renderer> Renderer::CreateOffscreen(int width, int height, bool software) {
    std::unique_ptr<Renderer> r(new Renderer());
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
    r->Init(r->surface_ == nullptr);
    return r;
}

void Renderer::Init(bool needsFrameTexture) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    backendName_ = info.name != nullptr ? info.name : "";
    if (const std::string gl = GlDriverOf(renderer_); !gl.empty()) backendName_ += " (" + gl + ")";
    // An accelerated renderer's back buffer is undefined after presenting: it draws into
    // a texture kept for SavePng. Software renderers keep their frame in memory anyway.
    useFrameTexture_ = needsFrameTexture && !software_ && (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0;
    atlas_ = std::make_unique<Atlas>();
    text_ = std::make_unique<TextCache>(renderer_);
    if (software_ && (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0) copies_ = std::make_unique<CopyCache>(renderer_);
}

Renderer::~Renderer() {
    copies_.reset();
    text_.reset();
    atlas_.reset();
    if (frame_ != nullptr) SDL_DestroyTexture(frame_);
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (surface_ != nullptr) SDL_FreeSurface(surface_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    if (ownsVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Renderer::SetSprites(const SpriteLibrary& library) {
    if (copies_) copies_->Clear();  // its copies name the old atlas's textures
    atlas_->Build(renderer_, library);
}

std::size_t Renderer::cachedTexts() const { return text_->size(); }

std::size_t Renderer::cachedCopies() const { return copies_ ? copies_->textures() : 0; }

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
    if (frame_ != nullptr) SDL_SetRenderTarget(renderer_, frame_);
    letterbox_ = Letterbox(w, h);

    const Camera* camera = world.mainCamera;
    const Color sky = camera != nullptr ? camera->background : Color{0.0f, 0.0f, 0.0f, 1.0f};
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderClear(renderer_);
    const SDL_Rect frame{static_cast<int>(letterbox_.left()), static_cast<int>(letterbox_.top()),
                         static_cast<int>(letterbox_.width() + 0.5f), static_cast<int>(letterbox_.height() + 0.5f)};
    SDL_RenderSetClipRect(renderer_, &frame);
    SDL_SetRenderDrawColor(renderer_, ColorByte(sky.r), ColorByte(sky.g), ColorByte(sky.b), 255);
    SDL_RenderFillRect(renderer_, &frame);

    if (copies_) copies_->SetFrame(surface_ != nullptr ? surface_ : window_ != nullptr ? SDL_GetWindowSurface(window_) : nullptr);
    Painter painter(renderer_, software_, copies_.get());
    auto missing = [this](const std::string& name) { WarnMissingSprite(name); };
    if (camera != nullptr && camera->isActiveAndEnabled()) {
        const Vec3 c = camera->gameObject().transform.position();
        WorldPainter(painter, *atlas_, letterbox_, missing).Draw(world, {c.x, c.y}, std::max(camera->orthographicSize, 1e-3f));
    }
    CanvasPainter canvases(painter, *atlas_, *text_, letterbox_, missing);
    canvases.DrawCanvases(world);
    if (ads_ != nullptr) AdOverlay::Draw(canvases, AdOverlay::LayoutOf(*ads_));
    SDL_RenderSetClipRect(renderer_, nullptr);
    text_->EndFrame();
    if (copies_) copies_->EndFrame();

    if (frame_ != nullptr) {
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
    }
    if (surface_ == nullptr) SDL_RenderPresent(renderer_);
}

bool Renderer::SavePng(const std::filesystem::path& file) {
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
    ok = ok && IMG_SavePNG(shot, file.string().c_str()) == 0;
    if (!ok) std::fprintf(stderr, "planet-toss: cannot write %s: %s\n", file.string().c_str(), SDL_GetError());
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
