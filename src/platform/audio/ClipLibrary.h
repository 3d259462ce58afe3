#pragma once
// Every sound the game plays, synthesised once at start-up and kept for the whole run:
// the backends play clips by reference, so a clip must outlive every voice playing it.
#include <map>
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

    // nullptr for a name the game never asked for.
    const AudioClip* Find(std::string_view name) const;
    // In alphabetical order.
    std::vector<std::string> Names() const;

private:
    void Add(AudioClip clip);

    std::map<std::string, AudioClip, std::less<>> clips_;
};

}  // namespace pt
