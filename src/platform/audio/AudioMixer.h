#pragma once
// Mixes the live voices into a mono float buffer: linear-interpolation resampling for
// pitch, looping, master volume and a soft limiter so the sum never leaves [-1, 1].
// It is not thread-safe on its own; SdlAudioBackend calls it under the device lock.
#include <span>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/VoiceTable.h"

namespace pt {

class AudioMixer {
public:
    VoiceId Play(const AudioClip& clip, float pitch, float volume, bool loop);
    void Stop(VoiceId voice);
    bool IsPlaying(VoiceId voice) const;
    void StopAll();
    void SetMasterVolume(float volume);
    float MasterVolume() const { return masterVolume_; }

    // Overwrites `out` with the next out.size() samples of the mix and moves every voice
    // on; voices that reach their clip's end (and do not loop) end.
    void Mix(std::span<float> out);

private:
    struct Voice {
        const AudioClip* clip = nullptr;
        double position = 0.0;  // in clip samples, fractional between two of them
        double rate = 1.0;      // clip samples per output sample: the pitch
        float volume = 1.0f;
        bool loop = false;
    };

    // Adds one voice into `out`; false once it has played to its end.
    static bool MixVoice(Voice& voice, std::span<float> out);

    VoiceTable<Voice> voices_;
    float masterVolume_ = 1.0f;
};

}  // namespace pt
