#include "platform/audio/ClipLibrary.h"

#include <future>
#include <stdexcept>

#include "platform/audio/MusicLoops.h"
#include "platform/audio/SoundEffects.h"

namespace pt {

ClipLibrary::ClipLibrary() {
    // The music (most of the samples) is rendered beside the sound effects.
    std::future<std::vector<AudioClip>> music = std::async(std::launch::async, BuildMusicLoops);
    for (AudioClip& clip : BuildSoundEffects()) Add(std::move(clip));
    for (AudioClip& clip : music.get()) Add(std::move(clip));
}

const AudioClip* ClipLibrary::Find(std::string_view name) const {
    const auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : &it->second;
}

std::vector<std::string> ClipLibrary::Names() const {
    std::vector<std::string> names;
    names.reserve(clips_.size());
    for (const auto& [name, clip] : clips_) names.push_back(name);
    return names;
}

void ClipLibrary::Add(AudioClip clip) {
    if (clips_.contains(clip.name)) {
        throw std::logic_error("two sound recipes share the name " + clip.name);
    }
    std::string name = clip.name;
    clips_.emplace(std::move(name), std::move(clip));
}

}  // namespace pt
