#pragma once
// F11: the window goes full screen and back, the picture letterboxed in either.
//
// A window manager does it when asked, and SDL's desktop full screen asks it. With no
// window manager (a bare X server, a kiosk) nobody answers: SDL takes the window for
// screen-sized while it stays where it was, so the picture is cropped, and it stays so
// after going back. There the window is made borderless and laid over the whole display
// here, and put back where it was afterwards.
#include <optional>

#include <SDL.h>

namespace pt {

class FullScreen {
public:
    explicit FullScreen(SDL_Window* window) : window_(window) {}
    void Toggle();

private:
    SDL_Window* window_;
    // Where the window was before a full screen of our own; empty otherwise.
    std::optional<SDL_Rect> windowed_;
};

}  // namespace pt
