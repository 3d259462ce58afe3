/*
 * Turns a clip name into at most one voice on the shared backend. Play looks the clip up, ends the
 * previous voice and holds the new clip, while Stop and isPlaying work through the stored voice
 * id.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/ClipLibrary.h"

namespace pt {

void AudioSource::Reflect(FieldVisitor& v) {
    v.Field("clip", clip);
    v.Field("pitch", pitch);
    v.Field("volume", volume);
    v.Field("loop", loop);
    v.Text("isPlaying", [this] { return std::string(isPlaying() ? "true" : "false"); }, true);
}

void AudioSource::Play() {
    if (!isActiveAndEnabled() || audio == nullptr || audio->backend == nullptr || audio->library == nullptr) return;
    std::shared_ptr<const AudioClip> found = audio->library->Find(clip);
    if (found == nullptr) return;
    // The lookup comes first, so an unknown name leaves the current sound running; a known one
    // ends it before voice_ is overwritten.
    Stop();
    voice_ = audio->backend->Play(*found, pitch, volume, loop);
    if (voice_.IsValid()) held_ = std::move(found);
}

void AudioSource::Stop() {
    if (voice_.IsValid() && audio != nullptr && audio->backend != nullptr) audio->backend->Stop(voice_);
    voice_ = {};
    // Only once its voice is stopped: the mixer reads the clip until then.
    held_.reset();
}

bool AudioSource::isPlaying() const {
    return voice_.IsValid() && audio != nullptr && audio->backend != nullptr && audio->backend->IsPlaying(voice_);
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

}  // namespace pt
