#pragma once
// Plays the game's sounds through an SDL2 audio device (mixed as mono float samples at kSampleRate).
// The device's callback runs on SDL's audio thread; every call here takes the device lock
// before touching the voices, so the game thread and the mixer never race.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioMixer.h"

namespace pt {

class SdlAudioBackend final : public AudioBackend {
public:
    // Opens the default output device. Without a sound card SDL opens none, so it falls
    // back to SDL's silent "dummy" driver and the game runs on regardless; nullptr only
    // when even that fails.
    static std::unique_ptr<SdlAudioBackend> Create();
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    VoiceId Play(const AudioClip& clip, float pitch, float volume, bool loop) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    void StopAll() override;
    void SetMasterVolume(float volume) override;
    float MasterVolume() const override;

    // The SDL driver in use ("pulseaudio", "alsa", "dummy", ...), for the log.
    const std::string& DriverName() const { return driver_; }

private:
    SdlAudioBackend() = default;
    bool Open();
    void Close();
    // The SDL audio callback; `self` is the backend, which never moves.
    static void FillStream(void* self, std::uint8_t* stream, int bytes);

    std::uint32_t device_ = 0;  // SDL_AudioDeviceID; 0 while closed
    bool subsystemUp_ = false;
    std::string driver_;
    AudioMixer mixer_;
};

}  // namespace pt
