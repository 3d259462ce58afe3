#pragma once
// The fixed set of voice slots both backends keep: a fixed size means the audio thread
// never allocates, and generations make stale voice ids harmless.
#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/audio/AudioBackend.h"

namespace pt {

template <typename Voice>
class VoiceTable {
public:
    // More than the game ever plays at once (a coin shower is the busiest moment).
    static constexpr std::size_t kCapacity = 32;

    // Takes a free slot; when all are busy, cuts off the oldest voice that does not loop
    // (a new sound matters more than the tail of an old one). With every slot looping it
    // refuses and returns an invalid id.
    VoiceId Add(const Voice& voice, bool loops) {
        Slot* chosen = nullptr;
        for (Slot& slot : slots_) {
            if (!slot.live) { chosen = &slot; break; }
            if (!slot.loops && (chosen == nullptr || slot.order < chosen->order)) chosen = &slot;
        }
        if (chosen == nullptr) return {};
        if (++chosen->generation == 0) chosen->generation = 1;
        chosen->voice = voice;
        chosen->live = true;
        chosen->loops = loops;
        chosen->order = nextOrder_++;
        return {static_cast<std::uint32_t>(chosen - slots_.data()), chosen->generation};
    }

    Voice* Find(VoiceId id) {
        Slot* slot = Live(id);
        return slot == nullptr ? nullptr : &slot->voice;
    }
    const Voice* Find(VoiceId id) const { return const_cast<VoiceTable*>(this)->Find(id); }

    // False when the id no longer names a live voice.
    bool Remove(VoiceId id) {
        Slot* slot = Live(id);
        if (slot == nullptr) return false;
        slot->live = false;
        return true;
    }

    void Clear() {
        for (Slot& slot : slots_) slot.live = false;
    }

    // Calls `f(id, voice)` for every live voice.
    template <typename F>
    void ForEach(F&& f) const {
        for (std::size_t i = 0; i < kCapacity; ++i) {
            if (slots_[i].live) f(VoiceId{static_cast<std::uint32_t>(i), slots_[i].generation}, slots_[i].voice);
        }
    }

    // Calls `keep(voice)` for every live voice and ends those for which it returns false.
    template <typename F>
    void RetainIf(F&& keep) {
        for (Slot& slot : slots_) {
            if (slot.live && !keep(slot.voice)) slot.live = false;
        }
    }

private:
    struct Slot {
        Voice voice{};
        std::uint64_t order = 0;     // when it started, for choosing whom to cut off
        std::uint32_t generation = 0;
        bool live = false;
        bool loops = false;
    };

    Slot* Live(VoiceId id) {
        if (!id.IsValid() || id.slot >= kCapacity) return nullptr;
        Slot& slot = slots_[id.slot];
        return slot.live && slot.generation == id.generation ? &slot : nullptr;
    }

    std::array<Slot, kCapacity> slots_{};
    std::uint64_t nextOrder_ = 0;
};

}  // namespace pt
