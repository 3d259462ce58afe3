#include "state/SaveCheck.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <variant>

#include "state/Int128.h"
#include "state/LevelManagerMastahSO.h"
#include "state/SaveKeys.h"

namespace pt {
namespace {

// Names shown in a message before the rest are only counted.
constexpr std::size_t kNamesTold = 4;

// The keys the game writes but never reads are not needed to play.
bool ReadByTheGame(std::string_view key) {
    return !key.starts_with("MaxxedPowerLevelWeap") && !key.starts_with("MaxxedAmmoLevelWeap");
}

// Whether a value of the right type is one that play can produce.
bool Plausible(std::string_view key, const SaveValue& value) {
    if (const auto* number = std::get_if<std::int32_t>(&value)) {
        // Stages, gems, levels, lock markers and the equipped weapon never go below zero.
        if (*number < 0) return false;
        if (key == kLMCurrentLVLINT) return *number <= LevelManagerMastahSO::kLastStage;
        if (key == kEquippedWeaponNomborInt) return *number >= 1 && *number <= kWeaponCount;
        return true;
    }
    if (const auto* text = std::get_if<std::string>(&value); text != nullptr && key == kTotalCoinCount) {
        const std::optional<Int128> coins = Int128::Parse(*text);
        return coins && !coins->IsNegative();
    }
    return true;
}

}  // namespace

std::string SaveDamage(const SaveStore::Table& table, const std::vector<std::string>& droppedKeys) {
    std::vector<std::string> unusable;
    bool anyKnown = false;
    for (const auto& [key, type] : AllSaveKeys()) {
        if (!ReadByTheGame(key)) continue;
        if (std::ranges::find(droppedKeys, key) != droppedKeys.end()) {
            unusable.push_back(key);
            continue;
        }
        const auto entry = table.find(key);
        if (entry == table.end()) continue;
        anyKnown = true;
        if (entry->second.index() != static_cast<std::size_t>(type) || !Plausible(key, entry->second))
            unusable.push_back(key);
    }
    if (unusable.empty()) return anyKnown ? std::string() : "none of the game's entries";
    std::string names;
    for (std::size_t i = 0; i < unusable.size() && i < kNamesTold; ++i) names += (i == 0 ? "" : ", ") + unusable[i];
    if (unusable.size() > kNamesTold) names += " and " + std::to_string(unusable.size() - kNamesTold) + " more";
    return "unusable entries: " + names;
}

}  // namespace pt
