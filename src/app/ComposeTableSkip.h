#pragma once
// SDL's X11 video start opens an input method for typed text, and the X library's own
// (local) one first reads the locale's whole compose table: half a MiB of text parsed,
// some 10 ms of a window's start. The game takes keys (their key codes and names come
// without it), never typed text, so while SDL's video starts the X library is pointed at
// an empty table instead. A compose table the player chose (XCOMPOSEFILE set) stands.
//
// Made before the game starts any thread, and ended once the window is open: the
// variable is added at the end of the environment and taken off it again in place, so
// nothing else the game reads from the environment moves, and nothing started after
// the window opens (a browser for a link) ever sees it.
namespace pt {

class ComposeTableSkip {
public:
    ComposeTableSkip();
    ~ComposeTableSkip();
    ComposeTableSkip(const ComposeTableSkip&) = delete;
    ComposeTableSkip& operator=(const ComposeTableSkip&) = delete;

    // The environment variable the X library reads its compose table's file from.
    static constexpr const char* kVariable = "XCOMPOSEFILE";

private:
    bool set_ = false;
};

}  // namespace pt
