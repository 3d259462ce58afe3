/*
 * Toggles full screen by one of two ways: SDL's desktop mode when a window manager can carry it
 * out, or a borderless window sized to the display when none runs. Toggle looks for an active full
 * screen of either kind first and undoes it the way it was made.
 */
#include "app/FullScreen.h"

#include <SDL_syswm.h>

#ifdef PT_X11
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace pt {

namespace {

// True unless the window is on an X server with no window manager running (one that runs
// says so on the root window). Other video drivers have theirs built in.
bool WindowManagerRuns(SDL_Window* window) {
#ifdef PT_X11
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    // When SDL cannot tell, or the driver is not X11, the normal SDL way is used.
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return true;
    Display* display = info.info.x11.display;
    // True means look up only: None comes back if no client has ever created the atom, so no
    // property can carry it.
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(display, XDefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type,
                                          &format, &count, &after, &data);
    const bool found = status == Success && data != nullptr && count == 1;
    // Xlib allocated the data, so XFree has to release it, even when the check failed.
    if (data != nullptr) XFree(data);
    return found;
#else
    (void)window;
    return true;
#endif
}

}  // namespace

void FullScreen::Toggle() {
    // Tested first because SDL's flags do not show the borderless kind.
    if (windowed_) {
        SDL_SetWindowBordered(window_, SDL_TRUE);
        SDL_SetWindowPosition(window_, windowed_->x, windowed_->y);
        SDL_SetWindowSize(window_, windowed_->w, windowed_->h);
        windowed_.reset();
        return;
    }
    if ((SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        SDL_SetWindowFullscreen(window_, 0);
        return;
    }
    if (WindowManagerRuns(window_)) {
        SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
        return;
    }
    SDL_Rect display;
    // Without known bounds the window is left as it is, and windowed_ stays empty.
    if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window_), &display) != 0) return;
    SDL_Rect place;
    SDL_GetWindowPosition(window_, &place.x, &place.y);
    SDL_GetWindowSize(window_, &place.w, &place.h);
    // The place is stored before the changes below overwrite it.
    windowed_ = place;
    SDL_SetWindowBordered(window_, SDL_FALSE);
    SDL_SetWindowPosition(window_, display.x, display.y);
    SDL_SetWindowSize(window_, display.w, display.h);
}

}  // namespace pt
