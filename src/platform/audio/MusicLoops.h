#pragma once
// The three music loops (menu, normal fight, boss fight): little chip-style songs of a bass,
// a lead and noise drums, written as step patterns and rendered at start-up.
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace pt {

// Clips "musicMenu", "musicFight" and "musicBoss". Each is a whole number of bars and is
// rendered around a circle, so a note still sounding at the end carries on at the start:
// the loop has no seam to hear.
std::vector<AudioClip> BuildMusicLoops();
// Their names, and one of them alone (the same samples); an unknown name throws
// std::invalid_argument.
std::vector<std::string> MusicLoopNames();
AudioClip BuildMusicLoop(std::string_view name);

}  // namespace pt
