#pragma once
// The silent backend of headless runs and tests: it keeps a log of every Play and Stop,
// and its voices "play" for as long as their clips would, in time the caller advances.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/VoiceTable.h"

namespace pt {

struct PlayRecord {
    std::string clip;
    float pitch = 1.0f;  // as the game asked, before any clamping
    float volume = 1.0f;
    bool loop = false;
    std::uint64_t sequence = 0;  // one count shared with the stops, so their order is known
    VoiceId voice;               // invalid when nothing could play (an empty clip)
};

struct StopRecord {
    VoiceId voice;
    std::string clip;            // the clip that id was given for; empty for an unknown id
    bool wasPlaying = false;     // false for a sound that had already ended
    std::uint64_t sequence = 0;
};

class RecordingAudioBackend final : public AudioBackend {
public:
    VoiceId Play(const AudioClip& clip, float pitch, float volume, bool loop) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    // Logged as a stop of each voice that was playing.
    void StopAll() override;
    void SetMasterVolume(float volume) override;
    float MasterVolume() const override { return masterVolume_; }

    // Moves playback on: a one-shot voice ends once its clip's duration, divided by its
    // pitch, has passed; looping voices play until stopped.
    void Advance(float seconds);

    const std::vector<PlayRecord>& Plays() const { return plays_; }
    const std::vector<StopRecord>& Stops() const { return stops_; }

private:
    struct Voice {
        double remaining = 0.0;  // seconds left (one-shots only)
        bool loop = false;
    };

    void RecordStop(VoiceId voice, bool wasPlaying);

    VoiceTable<Voice> voices_;
    std::vector<PlayRecord> plays_;
    std::vector<StopRecord> stops_;
    std::uint64_t nextSequence_ = 0;
    float masterVolume_ = 1.0f;
};

}  // namespace pt
