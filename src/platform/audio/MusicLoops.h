#pragma once
// The three music loops (menu, normal fight, boss fight): little chip-style songs of a bass,
// a lead and noise drums, written as step patterns and rendered at start-up.
#include <vector>

#include "platform/audio/AudioClip.h"

namespace pt {

// Clips "musicMenu", "musicFight" and "musicBoss". Each is a whole number of bars and is
// rendered around a circle, so a note still sounding at the end carries on at the start:
// the loop has no seam to hear.
std::vector<AudioClip> BuildMusicLoops();

}  // namespace pt
