#pragma once
// What the game accepts of a loaded save: every entry it reads has its own type, and
// holds a value that play can produce. A save that fails is damaged and is not played
// from (the store keeps it aside and turns to the backup).
#include <string>
#include <vector>

#include "platform/SaveStore.h"

namespace pt {

// Empty when the game can play from `table`; else why not, naming the entries.
std::string SaveDamage(const SaveStore::Table& table, const std::vector<std::string>& droppedKeys);

}  // namespace pt
