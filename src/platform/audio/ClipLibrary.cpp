#include "platform/audio/ClipLibrary.h"

#include <stdexcept>

#include "platform/audio/MusicLoops.h"
#include "platform/audio/SoundEffects.h"

namespace pt {

ClipLibrary::ClipLibrary() : pending_(std::async(std::launch::async, &ClipLibrary::Synthesise)) {}

ClipLibrary::~ClipLibrary() {
    // A library let go unasked still lets its synthesis finish before its memory goes.
    if (pending_.valid()) pending_.wait();
}

ClipLibrary::Clips ClipLibrary::Synthesise() {
    Clips clips;
    auto add = [&clips](AudioClip clip) {
        if (clips.contains(clip.name)) throw std::logic_error("two sound recipes share the name " + clip.name);
        std::string name = clip.name;
        clips.emplace(std::move(name), std::move(clip));
    };
    // The music (most of the samples) is rendered beside the sound effects.
    std::future<std::vector<AudioClip>> music = std::async(std::launch::async, BuildMusicLoops);
    for (AudioClip& clip : BuildSoundEffects()) add(std::move(clip));
    for (AudioClip& clip : music.get()) add(std::move(clip));
    return clips;
}

const ClipLibrary::Clips& ClipLibrary::Ready() const {
    std::call_once(joined_, [this] { clips_ = pending_.get(); });
    return clips_;
}

const AudioClip* ClipLibrary::Find(std::string_view name) const {
    const Clips& clips = Ready();
    const auto it = clips.find(name);
    return it == clips.end() ? nullptr : &it->second;
}

std::vector<std::string> ClipLibrary::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, clip] : Ready()) names.push_back(name);
    return names;
}

}  // namespace pt
