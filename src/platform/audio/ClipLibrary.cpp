/*
 * Synthesises clips on background threads and hands them out by name. The constructor starts
 * Synthesise, and Find, Names and bytes go through Ready, which collects the result once and then
 * serves the filled map. With Music::WhileHeld the loops stay out of that map: Find renders one on
 * demand and remembers it only weakly, under heldMutex_.
 */
#include "platform/audio/ClipLibrary.h"

#include <algorithm>
#include <stdexcept>

#include "platform/audio/MusicLoops.h"
#include "platform/audio/SoundEffects.h"

namespace pt {

ClipLibrary::ClipLibrary(Music music) : music_(music), pending_(std::async(std::launch::async, &ClipLibrary::Synthesise, music)) {}

ClipLibrary::~ClipLibrary() {
    // A library let go unasked still lets its synthesis finish before its memory goes.
    if (pending_.valid()) pending_.wait();
}

ClipLibrary::Clips ClipLibrary::Synthesise(Music music) {
    Clips clips;
    auto add = [&clips](AudioClip clip) {
        if (clips.contains(clip.name)) throw std::logic_error("two sound recipes share the name " + clip.name);
        // Copied before the emplace, because the same call moves the clip away and its arguments
        // have no fixed evaluation order.
        std::string name = clip.name;
        clips.emplace(std::move(name), std::make_shared<const AudioClip>(std::move(clip)));
    };
    // The music (most of the samples) is rendered beside the sound effects.
    std::future<std::vector<AudioClip>> loops;
    if (music == Music::Kept) loops = std::async(std::launch::async, BuildMusicLoops);
    for (AudioClip& clip : BuildSoundEffects()) add(std::move(clip));
    if (loops.valid())
        for (AudioClip& clip : loops.get()) add(std::move(clip));
    // Find looks among the start-up clips first, so an effect with a loop's name would hide that
    // loop.
    if (music == Music::WhileHeld)
        for (const std::string& name : MusicLoopNames())
            if (clips.contains(name)) throw std::logic_error("a sound effect shares a music loop's name: " + name);
    return clips;
}

const ClipLibrary::Clips& ClipLibrary::Ready() const {
    // A future gives up its result only once; callers arriving together wait here until clips_ is
    // filled, and later ones read it without a lock.
    std::call_once(joined_, [this] { clips_ = pending_.get(); });
    return clips_;
}

std::shared_ptr<const AudioClip> ClipLibrary::Find(std::string_view name) const {
    const Clips& clips = Ready();
    if (const auto it = clips.find(name); it != clips.end()) return it->second;
    if (music_ != Music::WhileHeld) return nullptr;
    const std::vector<std::string> music = MusicLoopNames();
    if (std::find(music.begin(), music.end(), name) == music.end()) return nullptr;
    // Held through the rendering too, so two callers wanting the same loop share one clip; the
    // second waits, then finds the slot alive. An expired slot is simply rendered again.
    const std::lock_guard lock(heldMutex_);
    std::weak_ptr<const AudioClip>& slot = held_[std::string(name)];
    std::shared_ptr<const AudioClip> clip = slot.lock();
    if (clip == nullptr) {
        clip = std::make_shared<const AudioClip>(BuildMusicLoop(name));
        slot = clip;
    }
    return clip;
}

std::vector<std::string> ClipLibrary::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, clip] : Ready()) names.push_back(name);
    if (music_ == Music::WhileHeld) {
        for (const std::string& name : MusicLoopNames()) names.push_back(name);
        std::sort(names.begin(), names.end());
    }
    return names;
}

std::size_t ClipLibrary::bytes() const {
    std::size_t n = 0;
    for (const auto& [name, clip] : Ready()) n += clip->samples.size() * sizeof(std::int16_t);
    const std::lock_guard lock(heldMutex_);
    for (const auto& [name, held] : held_)
        if (const std::shared_ptr<const AudioClip> clip = held.lock()) n += clip->samples.size() * sizeof(std::int16_t);
    return n;
}

}  // namespace pt
