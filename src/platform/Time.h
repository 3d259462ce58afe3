#pragma once
// The world's clocks, read by components during a frame.
#include <cstdint>

namespace pt {

struct Time {
    float deltaTime = 0.0f;          // scaled frame time (the fixed step inside physics ticks)
    float unscaledDeltaTime = 0.0f;  // real frame time
    float smoothDeltaTime = 0.0f;    // average of the recent scaled frame times
    float fixedDeltaTime = 0.02f;
    float timeScale = 1.0f;
    // A single frame never advances the clocks by more than this (a stall does not turn
    // into a burst of physics steps).
    float maximumDeltaTime = 1.0f / 3.0f;
    double time = 0.0;          // scaled seconds since the world started
    double unscaledTime = 0.0;  // real seconds since the world started
    int64_t frameCount = 0;
    int targetFrameRate = -1;  // -1: as fast as the runner goes
    int vSyncCount = 0;
};

}  // namespace pt
