#include "app/WindowRunner.h"

#include <SDL.h>

#include <algorithm>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "app/FullScreen.h"
#include "app/HeapTuning.h"
#include "app/HouseAdPress.h"
#include "app/PointerReach.h"
#include "app/ShortcutPress.h"
#include "platform/Component.h"
#include "platform/DesktopDevice.h"
#include "platform/SimulatedAdNetwork.h"
#include "platform/World.h"
#include "platform/audio/AudioBackend.h"
#include "render/Atlas.h"
#include "render/Letterbox.h"
#include "render/Renderer.h"
#include "render/SpriteFeed.h"
#include "scene/Game.h"

namespace pt {

namespace {

// Behind by more than this many frames, the schedule starts again from now instead of
// running a burst of frames back to back.
constexpr Uint64 kMaxCatchUpFrames = 3;
// How often a window in the background looks for its return.
constexpr int kBackgroundWaitMs = 100;
// A vibration pulse on a gamepad: both motors at a firm, not full, strength.
constexpr Uint16 kRumbleLow = 0x7000;
constexpr Uint16 kRumbleHigh = 0xA000;


}  // namespace

OpenedWindow::OpenedWindow() = default;
OpenedWindow::OpenedWindow(OpenedWindow&&) noexcept = default;
OpenedWindow& OpenedWindow::operator=(OpenedWindow&&) noexcept = default;
OpenedWindow::~OpenedWindow() = default;

OpenedWindow WindowRunner::OpenWindow(const SpriteLibrary& sprites, bool softwareRenderer) {
    OpenedWindow opened;
    opened.spriteCache = std::make_unique<SpriteCache>(SpriteCache::DefaultFolder());
    RendererOptions options;
    options.software = softwareRenderer;
    // The sprites, for the window's size as asked, are read back from the cache or else
    // rasterised (and kept there for the next start-up) on other threads from now on,
    // while the window opens and while the first screens play: a frame waits only for
    // the sprites it draws.
    const float scale = Renderer::AtlasScaleFor(Letterbox(options.width, options.height));
    auto feed = std::make_unique<SpriteFeed>(sprites, scale, opened.spriteCache.get(),
                                             std::clamp(std::thread::hardware_concurrency(), 1u, Atlas::kMaxThreads));
    opened.renderer = Renderer::CreateWindowed(options);
    opened.renderer->SetSkipUnchangedFrames(true);
    opened.renderer->SetSprites(sprites, std::move(feed));
    return opened;
}

WindowRunner::WindowRunner(Game& game, int fps, bool softwareRenderer, OpenedWindow window)
    : game_(game), fps_(std::max(fps, 1)), software_(softwareRenderer), spriteCache_(std::move(window.spriteCache)),
      renderer_(std::move(window.renderer)) {}

WindowRunner::~WindowRunner() {
    game_.world().AttachRenderer(nullptr);
    game_.device().rumble = nullptr;
    game_.device().openUrlForReal = nullptr;
    for (SDL_GameController* c : controllers_) SDL_GameControllerClose(c);
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) != 0) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

int WindowRunner::Run() {
    if (!renderer_) {
        OpenedWindow opened = OpenWindow(game_.sprites(), software_);
        spriteCache_ = std::move(opened.spriteCache);
        renderer_ = std::move(opened.renderer);
    }
    renderer_->SetAdNetwork(&game_.ads());
    game_.device().openUrlForReal = [](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; };
    game_.device().rumble = [this](int milliseconds) { Rumble(milliseconds); };
    World& world = game_.world();
    world.AttachRenderer(renderer_.get());

    // Each frame's deadline is counted from the start (base + frames x period), so the
    // rate never drifts; the time the game is given is the real time that passed.
    const Uint64 ticksPerSecond = SDL_GetPerformanceFrequency();
    const Uint64 period = ticksPerSecond / static_cast<Uint64>(fps_);
    Uint64 base = SDL_GetPerformanceCounter();
    Uint64 frames = 0;
    Uint64 last = base - period;
    running_ = true;
    while (running_) {
        SDL_Event e;
        while (running_ && SDL_PollEvent(&e) != 0) HandleEvent(e);
        if (!running_) break;
        if (background_) {
            // Nothing runs in the background; the clock starts again on return.
            SDL_WaitEventTimeout(nullptr, kBackgroundWaitMs);
            base = SDL_GetPerformanceCounter();
            last = base - period;
            frames = 0;
            continue;
        }
        const Uint64 now = SDL_GetPerformanceCounter();
        const double elapsed = static_cast<double>(now - last) / static_cast<double>(ticksPerSecond);
        last = now;
        game_.Frame(std::min(static_cast<float>(elapsed), world.time.maximumDeltaTime));
        // Looking for gamepads takes a few milliseconds: not before the first frame is up.
        if (!gamepadsStarted_) StartGamepads();
        ++frames;
        // Once a second: what a screen, a battle or start-up let go stops taking memory.
        if (frames % static_cast<Uint64>(fps_) == 0) GiveBackFreedMemory();
        const Uint64 deadline = base + frames * period;
        const Uint64 after = SDL_GetPerformanceCounter();
        if (after < deadline) {
            SDL_Delay(static_cast<Uint32>((deadline - after) * 1000 / ticksPerSecond));
        } else if (after - deadline > kMaxCatchUpFrames * period) {
            base = after;
            frames = 0;
        }
    }
    return 0;
}

std::string WindowRunner::rendererName() const { return renderer_ ? renderer_->backendName() : std::string(); }

void WindowRunner::HandleEvent(const SDL_Event& e) {
    World& world = game_.world();
    switch (e.type) {
        case SDL_QUIT:
            Close();
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_CLOSE:
                    Close();
                    return;
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    // The picture on screen is gone or the wrong size: the next frame is drawn.
                    renderer_->Invalidate();
                    return;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    focused_ = false;
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    focused_ = true;
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    minimised_ = true;
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                    minimised_ = false;
                    break;
                default:
                    return;
            }
            SetBackground(!focused_ || minimised_);
            break;
        case SDL_MOUSEBUTTONDOWN: {
            if (e.button.button != SDL_BUTTON_LEFT || finger_ != Finger::None) break;
            const Vec2 canvas = renderer_->WindowToCanvas(e.button.x, e.button.y);
            if (PressHouseAdAt(game_.ads(), canvas)) {
                finger_ = Finger::Mouse;
                onHouseAd_ = true;
            } else {
                FingerDown(Finger::Mouse, canvas);
            }
            break;
        }
        case SDL_MOUSEBUTTONUP:
            if (e.button.button != SDL_BUTTON_LEFT || finger_ != Finger::Mouse) break;
            if (onHouseAd_) {
                onHouseAd_ = false;
                finger_ = Finger::None;
            } else {
                FingerUp(Finger::Mouse, renderer_->WindowToCanvas(e.button.x, e.button.y));
            }
            break;
        case SDL_MOUSEMOTION:
            if (finger_ == Finger::Mouse && !onHouseAd_) {
                fingerAt_ = renderer_->WindowToCanvas(e.motion.x, e.motion.y);
                world.QueuePointer({PointerPhase::Move, fingerAt_});
            }
            break;
        case SDL_MOUSEWHEEL: {
            // Over whatever is under the mouse, as a finger would scroll it.
            int x = 0, y = 0;
            SDL_GetMouseState(&x, &y);
            const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            world.QueuePointer({PointerPhase::Scroll, renderer_->WindowToCanvas(x, y), e.wheel.preciseY * flip, 0});
            break;
        }
        case SDL_KEYDOWN:
            // The list keys repeat while held, as they do in any list.
            if (ScrollKey(e.key.keysym.sym)) break;
            if (e.key.repeat != 0) break;
            switch (e.key.keysym.sym) {
                case SDLK_SPACE:
                    TouchAreaDown(Finger::Key);
                    break;
                case SDLK_m:
                    Press(kModeShortcut);
                    break;
                case SDLK_ESCAPE:
                    if (!Press(kSettingsShortcut)) OpenSettingsInMenus(game_);
                    break;
                case SDLK_F11:
                    ToggleFullScreen();
                    break;
                default:
                    break;
            }
            break;
        case SDL_KEYUP:
            if (e.key.keysym.sym == SDLK_SPACE) FingerUp(Finger::Key, fingerAt_);
            break;
        case SDL_CONTROLLERDEVICEADDED:
            OpenController(e.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            CloseController(e.cdevice.which);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
            if (e.cbutton.button == SDL_CONTROLLER_BUTTON_A) TouchAreaDown(Finger::Pad);
            if (e.cbutton.button == SDL_CONTROLLER_BUTTON_X) Press(kModeShortcut);
            break;
        case SDL_CONTROLLERBUTTONUP:
            if (e.cbutton.button == SDL_CONTROLLER_BUTTON_A) FingerUp(Finger::Pad, fingerAt_);
            break;
        default:
            break;
    }
}

void WindowRunner::Close() {
    // Closing is going to the background and then ending: the pause handler saves.
    if (!background_) game_.Pause(true);
    background_ = true;
    running_ = false;
}

void WindowRunner::SetBackground(bool background) {
    if (background == background_) return;
    background_ = background;
    // The finger's release may never arrive while away: let go now.
    if (background && finger_ != Finger::None) {
        if (!onHouseAd_) game_.world().QueuePointer({PointerPhase::Up, fingerAt_});
        finger_ = Finger::None;
        onHouseAd_ = false;
    }
    // The game is silent while away, at the level it had when it comes back.
    if (background) {
        volumeBeforeBackground_ = game_.audio().MasterVolume();
        game_.audio().SetMasterVolume(0.0f);
    } else {
        game_.audio().SetMasterVolume(volumeBeforeBackground_);
        renderer_->Invalidate();
    }
    game_.Pause(background);
}

void WindowRunner::FingerDown(Finger by, Vec2 canvas) {
    finger_ = by;
    fingerAt_ = canvas;
    game_.world().QueuePointer({PointerPhase::Down, canvas});
}

void WindowRunner::FingerUp(Finger by, Vec2 canvas) {
    if (finger_ != by) return;
    finger_ = Finger::None;
    game_.world().QueuePointer({PointerPhase::Up, canvas});
}

void WindowRunner::TouchAreaDown(Finger by) {
    if (finger_ != Finger::None) return;
    const PointerReach::Aim aim = PointerReach(game_.world(), &game_.ads()).TouchArea(game_.touchArea());
    if (aim.point) FingerDown(by, *aim.point);
}

bool WindowRunner::Press(Shortcut shortcut) {
    // A finger already down owns the pointer: the key does nothing meanwhile.
    if (finger_ != Finger::None) return true;
    const std::optional<Vec2> at = ShortcutPoint(game_, shortcut);
    if (!at) return false;
    game_.world().QueuePointer({PointerPhase::Down, *at});
    game_.world().QueuePointer({PointerPhase::Up, *at});
    return true;
}

bool WindowRunner::ScrollKey(int key) {
    float notches = 0.0f;
    int pages = 0;
    switch (key) {
        case SDLK_UP:
            notches = 1.0f;
            break;
        case SDLK_DOWN:
            notches = -1.0f;
            break;
        case SDLK_PAGEUP:
            pages = 1;
            break;
        case SDLK_PAGEDOWN:
            pages = -1;
            break;
        default:
            return false;
    }
    // Only the menus have lists; the keys mean nothing in battle.
    if (game_.Screen() != "menus") return true;
    if (const std::optional<Vec2> at = PointerReach(game_.world(), &game_.ads()).VisibleList())
        game_.world().QueuePointer({PointerPhase::Scroll, *at, notches, pages});
    return true;
}

void WindowRunner::Rumble(int milliseconds) {
    const auto duration = static_cast<Uint32>(std::max(milliseconds, 0));
    for (SDL_GameController* c : controllers_) SDL_GameControllerRumble(c, kRumbleLow, kRumbleHigh, duration);
}

void WindowRunner::StartGamepads() {
    gamepadsStarted_ = true;
    // Gamepads already plugged in arrive as "added" events.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        std::cerr << "planet-toss: gamepads are not available: " << SDL_GetError() << "\n";
}

void WindowRunner::OpenController(int joystickIndex) {
    if (SDL_IsGameController(joystickIndex) == SDL_FALSE) return;
    if (SDL_GameController* c = SDL_GameControllerOpen(joystickIndex)) controllers_.push_back(c);
}

void WindowRunner::CloseController(int instanceId) {
    std::erase_if(controllers_, [instanceId](SDL_GameController* c) {
        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c)) != instanceId) return false;
        SDL_GameControllerClose(c);
        return true;
    });
}

void WindowRunner::ToggleFullScreen() {
    if (!fullScreen_) fullScreen_ = std::make_unique<FullScreen>(renderer_->window());
    fullScreen_->Toggle();
}

}  // namespace pt
