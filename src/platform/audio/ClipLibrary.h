#pragma once
// Every sound the game plays, synthesised once at start-up and kept for the whole run:
// the backends play clips by reference, so a clip must outlive every voice playing it.
// The synthesis runs on other threads from the moment the library is made (the window
// opens meanwhile); the first question asked of the library waits for it to finish.
#include <future>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace pt {

class ClipLibrary {
public:
    ClipLibrary();
    ClipLibrary(const ClipLibrary&) = delete;
    ClipLibrary& operator=(const ClipLibrary&) = delete;
    ~ClipLibrary();

    // nullptr for a name the game never asked for.
    const AudioClip* Find(std::string_view name) const;
    // In alphabetical order.
    std::vector<std::string> Names() const;

private:
    using Clips = std::map<std::string, AudioClip, std::less<>>;
    static Clips Synthesise();
    // The clips, once the synthesis has finished (waiting for it the first time).
    const Clips& Ready() const;

    mutable std::future<Clips> pending_;
    mutable std::once_flag joined_;
    mutable Clips clips_;
};

}  // namespace pt
