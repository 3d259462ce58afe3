#pragma once
// Where sounds go: the SDL mixer in a window, a silent recorder in headless runs and tests.
// The game only ever talks to this interface.
#include <cstdint>

#include "platform/audio/AudioClip.h"

namespace pt {

// A playing sound. The generation changes every time its slot is reused, so an id kept
// after its sound ended (or was cut off for a newer one) never touches another voice:
// stopping it does nothing and it never reports playing.
struct VoiceId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;  // 0: no voice at all

    bool IsValid() const { return generation != 0; }
    bool operator==(const VoiceId&) const = default;
};

// Pitches at or below zero would stop or reverse a clip; they are raised to this.
constexpr float kMinPitch = 0.01f;

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // Starts `clip` (which must stay alive while it plays). `pitch` scales the playback
    // rate (1.2 is 20 % faster and higher), `volume` the level; a looping voice plays until
    // stopped. An empty clip plays nothing and gives an invalid id.
    virtual VoiceId Play(const AudioClip& clip, float pitch, float volume, bool loop) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;
    virtual void StopAll() = 0;
    // Scales every voice, from 0 (silent) to 1.
    virtual void SetMasterVolume(float volume) = 0;
    virtual float MasterVolume() const = 0;
};

}  // namespace pt
