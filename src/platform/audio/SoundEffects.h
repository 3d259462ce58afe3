#pragma once
// The recipes of every sound effect the game names (button clicks, menu swooshes,
// unlock fanfares, throws, hits, explosions, coin chimes, the logo whoosh).
#include <vector>

#include "platform/audio/AudioClip.h"

namespace pt {

// Every clip is peak-normalised to at most 0.9, so even a loud one leaves headroom.
std::vector<AudioClip> BuildSoundEffects();

}  // namespace pt
