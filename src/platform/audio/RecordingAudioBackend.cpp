/*
 * Logs plays and stops under one running sequence number and simulates playback by counting down
 * the seconds left to one-shot voices. Play adds a voice, Advance drops it when its time is used
 * up, and a later Stop of it is still logged, with wasPlaying false.
 */
#include "platform/audio/RecordingAudioBackend.h"

#include <algorithm>

namespace pt {

VoiceId RecordingAudioBackend::Play(const AudioClip& clip, float pitch, float volume, bool loop) {
    VoiceId id;
    if (!clip.samples.empty()) {
        // A 3 s clip at pitch 1.5 lasts 2 s; a pitch below kMinPitch is timed as kMinPitch, though
        // logged as given.
        const double seconds = clip.DurationSeconds() / static_cast<double>(std::max(pitch, kMinPitch));
        id = voices_.Add({seconds, loop}, loop);
    }
    plays_.push_back({clip.name, pitch, volume, loop, nextSequence_++, id});
    return id;
}

void RecordingAudioBackend::Stop(VoiceId voice) {
    const bool wasPlaying = voices_.Remove(voice);
    RecordStop(voice, wasPlaying);
}

bool RecordingAudioBackend::IsPlaying(VoiceId voice) const { return voices_.Find(voice) != nullptr; }

void RecordingAudioBackend::StopAll() {
    voices_.ForEach([this](VoiceId id, const Voice&) { RecordStop(id, true); });
    voices_.Clear();
}

void RecordingAudioBackend::SetMasterVolume(float volume) { masterVolume_ = std::clamp(volume, 0.0f, 1.0f); }

void RecordingAudioBackend::Advance(float seconds) {
    voices_.RetainIf([seconds](Voice& voice) {
        if (voice.loop) return true;
        voice.remaining -= static_cast<double>(seconds);
        return voice.remaining > 0.0;
    });
}

void RecordingAudioBackend::RecordStop(VoiceId voice, bool wasPlaying) {
    std::string clip;
    // Plays of empty clips are logged with an invalid id, so searching for one could name a clip
    // that never had a voice.
    if (voice.IsValid()) {
        // Slot and generation together name one Play for the whole run.
        const auto it = std::find_if(plays_.rbegin(), plays_.rend(),
                                     [voice](const PlayRecord& play) { return play.voice == voice; });
        if (it != plays_.rend()) clip = it->clip;
    }
    stops_.push_back({voice, std::move(clip), wasPlaying, nextSequence_++});
}

}  // namespace pt
