#pragma once
// Every sound the game plays, by name. The sound effects are synthesised once, on other
// threads from the moment the library is made (the window opens meanwhile), and kept for
// the whole run; the first question asked of the library waits for them. The music loops
// (most of the samples) are either made along with them and kept too, or made when one
// is first held (a few milliseconds) and let go with its last holder, so only the music
// playing takes memory.
//
// A clip is handed out held: it stays alive for as long as the pointer does, so a voice
// playing it must be stopped before its holder lets go.
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace pt {

class ClipLibrary {
public:
    enum class Music {
        Kept,      // made at the start with the sound effects, kept for the whole run
        WhileHeld  // made when first held, let go when no one holds it
    };
    explicit ClipLibrary(Music music = Music::Kept);
    ClipLibrary(const ClipLibrary&) = delete;
    ClipLibrary& operator=(const ClipLibrary&) = delete;
    ~ClipLibrary();

    // nullptr for a name the game never asked for.
    std::shared_ptr<const AudioClip> Find(std::string_view name) const;
    // In alphabetical order.
    std::vector<std::string> Names() const;
    // The bytes of the samples made and kept at the moment.
    std::size_t bytes() const;

private:
    using Clips = std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>>;
    static Clips Synthesise(Music music);
    // The clips made at the start, once their synthesis has finished (waiting for it the
    // first time).
    const Clips& Ready() const;

    Music music_;
    mutable std::future<Clips> pending_;
    mutable std::once_flag joined_;
    mutable Clips clips_;
    // Music made while held: each loop as long as someone holds it.
    mutable std::mutex heldMutex_;
    mutable std::map<std::string, std::weak_ptr<const AudioClip>, std::less<>> held_;
};

}  // namespace pt
