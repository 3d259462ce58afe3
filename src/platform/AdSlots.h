#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace pt {

// The ads of one format that the simulated network owns, named by generation-checked
// ids (AdId<...>). A released slot is reused with a new generation, so an old id never
// reaches the ad that took its place.
template <typename Ad, typename Id>
class AdSlots {
public:
    Id Add(Ad ad) {
        uint32_t index = 0;
        if (free_.empty()) {
            index = static_cast<uint32_t>(slots_.size());
            slots_.emplace_back();
        } else {
            index = free_.back();
            free_.pop_back();
        }
        Slot& slot = slots_[index];
        slot.ad.emplace(std::move(ad));
        return Id{index, slot.generation};
    }

    Ad* Find(Id id) {
        if (id.slot >= slots_.size()) {
            return nullptr;
        }
        Slot& slot = slots_[id.slot];
        return slot.generation == id.generation && slot.ad ? &*slot.ad : nullptr;
    }
    const Ad* Find(Id id) const { return const_cast<AdSlots*>(this)->Find(id); }

    void Remove(Id id) {
        if (Find(id) == nullptr) {
            return;
        }
        Slot& slot = slots_[id.slot];
        slot.ad.reset();
        if (++slot.generation == 0) {
            slot.generation = 1;  // 0 stays "no ad"
        }
        free_.push_back(id.slot);
    }

    // Calls f(id, ad) for every live ad, in slot order.
    template <typename F>
    void ForEach(F&& f) {
        for (uint32_t index = 0; index < slots_.size(); ++index) {
            Slot& slot = slots_[index];
            if (slot.ad) {
                f(Id{index, slot.generation}, *slot.ad);
            }
        }
    }
    template <typename F>
    void ForEach(F&& f) const {
        for (uint32_t index = 0; index < slots_.size(); ++index) {
            const Slot& slot = slots_[index];
            if (slot.ad) {
                f(Id{index, slot.generation}, *slot.ad);
            }
        }
    }

private:
    struct Slot {
        uint32_t generation = 1;
        std::optional<Ad> ad;
    };
    std::vector<Slot> slots_;
    std::vector<uint32_t> free_;
};

}  // namespace pt
