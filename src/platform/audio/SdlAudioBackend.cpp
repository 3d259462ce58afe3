#include "platform/audio/SdlAudioBackend.h"

#include <SDL.h>

#include <span>

namespace pt {
namespace {

// About 12 ms at 44.1 kHz: short enough that a hit sounds on the frame it happens.
constexpr Uint16 kBufferFrames = 512;

// Holds the device lock for one scope, so the callback never sees a half-made change.
class DeviceLock {
public:
    explicit DeviceLock(SDL_AudioDeviceID device) : device_(device) { SDL_LockAudioDevice(device_); }
    ~DeviceLock() { SDL_UnlockAudioDevice(device_); }
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;

private:
    SDL_AudioDeviceID device_;
};

}  // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Create() {
    std::unique_ptr<SdlAudioBackend> backend(new SdlAudioBackend());
    if (backend->Open()) return backend;
    // No usable device (no sound card, no sound server): SDL's dummy driver plays into
    // nothing, but keeps the timing and the voices of a real device.
    SDL_LogInfo(SDL_LOG_CATEGORY_AUDIO, "no audio device (%s); playing silently", SDL_GetError());
    backend->Close();
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const bool opened = backend->Open();
    // The override only steers this one fallback; a later start tries the real device again.
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (opened) return backend;
    SDL_LogError(SDL_LOG_CATEGORY_AUDIO, "no audio at all: %s", SDL_GetError());
    return nullptr;
}

SdlAudioBackend::~SdlAudioBackend() { Close(); }

bool SdlAudioBackend::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    subsystemUp_ = true;
    SDL_AudioSpec want{};
    want.freq = kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = kBufferFrames;
    want.callback = &SdlAudioBackend::FillStream;
    want.userdata = this;
    // No changes allowed: SDL converts to whatever the hardware wants, so the mixer
    // always works in the clips' own format.
    SDL_AudioSpec have{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) return false;
    const char* driver = SDL_GetCurrentAudioDriver();
    driver_ = driver != nullptr ? driver : "";
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SdlAudioBackend::Close() {
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);
        device_ = 0;
    }
    if (subsystemUp_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        subsystemUp_ = false;
    }
}

void SdlAudioBackend::FillStream(void* self, std::uint8_t* stream, int bytes) {
    // SDL hands over raw bytes of the float format asked for in Open().
    auto* out = reinterpret_cast<float*>(stream);
    const auto count = static_cast<std::size_t>(bytes) / sizeof(float);
    static_cast<SdlAudioBackend*>(self)->mixer_.Mix(std::span<float>(out, count));
}

VoiceId SdlAudioBackend::Play(const AudioClip& clip, float pitch, float volume, bool loop) {
    DeviceLock lock(device_);
    return mixer_.Play(clip, pitch, volume, loop);
}

void SdlAudioBackend::Stop(VoiceId voice) {
    DeviceLock lock(device_);
    mixer_.Stop(voice);
}

bool SdlAudioBackend::IsPlaying(VoiceId voice) const {
    DeviceLock lock(device_);
    return mixer_.IsPlaying(voice);
}

void SdlAudioBackend::StopAll() {
    DeviceLock lock(device_);
    mixer_.StopAll();
}

void SdlAudioBackend::SetMasterVolume(float volume) {
    DeviceLock lock(device_);
    mixer_.SetMasterVolume(volume);
}

float SdlAudioBackend::MasterVolume() const {
    DeviceLock lock(device_);
    return mixer_.MasterVolume();
}

}  // namespace pt
