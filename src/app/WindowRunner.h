#pragma once
// Plays the game in a window: a steady frame rate, the mouse (or a touch) as the finger,
// the wheel and the arrow and Page keys for the menus' lists, keys and a gamepad for the
// battle's controls, and the window's life as the app's: out
// of focus or minimised is the background, closing it ends the app after the pause handler.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/ShortcutPress.h"
#include "platform/Math.h"
#include "render/SpriteCache.h"

union SDL_Event;
struct _SDL_GameController;
typedef struct _SDL_GameController SDL_GameController;

namespace pt {

class FullScreen;
class Game;
class Renderer;
class SpriteLibrary;

// A window opened before its game is there: SDL's video started, the window shown, and
// its sprites coming (read back from the cache or rasterised on other threads).
struct OpenedWindow {
    OpenedWindow();
    OpenedWindow(OpenedWindow&&) noexcept;
    OpenedWindow& operator=(OpenedWindow&&) noexcept;
    ~OpenedWindow();
    std::unique_ptr<SpriteCache> spriteCache;  // where the sprites are kept for the next start-up
    std::unique_ptr<Renderer> renderer;        // drawing the library's sprites
};

class WindowRunner {
public:
    // The window for a game with these sprites, at the size a window opens at. Throws
    // std::runtime_error when SDL cannot open one.
    static OpenedWindow OpenWindow(const SpriteLibrary& sprites, bool softwareRenderer);
    // `fps`: frames per second to hold; `softwareRenderer`: no OpenGL; `window`: one opened
    // for the game's sprites beforehand (none: Run opens it).
    WindowRunner(Game& game, int fps, bool softwareRenderer, OpenedWindow window = {});
    ~WindowRunner();  // lets go of the device hooks, the gamepads and the window
    WindowRunner(const WindowRunner&) = delete;
    WindowRunner& operator=(const WindowRunner&) = delete;

    // Opens the window (unless it is open) and plays until it is closed. Returns the exit code.
    int Run();
    // The SDL renderer the window got ("software", "opengl", ...); empty before Run.
    std::string rendererName() const;

private:
    // What holds the one finger the game knows: a press from another source waits until
    // it lets go.
    enum class Finger { None, Mouse, Key, Pad };

    void HandleEvent(const SDL_Event& e);
    void SetBackground(bool background);
    void Close();
    void FingerDown(Finger by, Vec2 canvas);
    void FingerUp(Finger by, Vec2 canvas);
    void TouchAreaDown(Finger by);
    // A tap on the first button of the shortcut a finger can reach, if any.
    // Taps the first reachable button of the shortcut; false when none can be reached.
    bool Press(Shortcut shortcut);
    // Arrows and Page Up/Down scroll the list shown in the menus; false for other keys.
    bool ScrollKey(int key);
    void Rumble(int milliseconds);
    void StartGamepads();
    void OpenController(int joystickIndex);
    void CloseController(int instanceId);
    void ToggleFullScreen();

    Game& game_;
    int fps_;
    bool software_;
    // Where the sprites rasterised at start-up are kept for the next one (before the
    // renderer, whose sprites may still be coming from it, so it outlives them).
    std::unique_ptr<SpriteCache> spriteCache_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<FullScreen> fullScreen_;
    bool running_ = false;
    bool focused_ = true;
    bool minimised_ = false;
    bool background_ = false;
    float volumeBeforeBackground_ = 1.0f;
    Finger finger_ = Finger::None;
    Vec2 fingerAt_{0.0f};
    bool onHouseAd_ = false;  // the mouse went down on a house ad: its release is the ad's
    bool gamepadsStarted_ = false;
    std::vector<SDL_GameController*> controllers_;
};

}  // namespace pt
