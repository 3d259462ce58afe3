/*
 * Fixes the exact text of the save file's keys and the type stored under each. The spelling is
 * part of the file format: a changed key would make an existing save look as if it had no such
 * value. The first test compares built keys with literal text, and the second checks the full key
 * list against the functions that build them.
 */
#include "state/SaveKeys.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>

namespace pt {
namespace {

TEST(SaveKeysTest, NumberedKeysKeepTheirSpelling) {
    struct Case {
        std::string key;
        std::string_view expected;
    };
    // Weapons 6 and 14 carry a double l in their ammunition key, and their neighbours are listed
    // to show that the irregular spelling does not spread.
    const Case cases[] = {
        {PowerLevelKey(1), "CurrentPowerLevelWeap1"},
        {PowerLevelKey(65), "CurrentPowerLevelWeap65"},
        {AmmoLevelKey(1), "CurrentAmmoLevelWeap1"},
        {AmmoLevelKey(5), "CurrentAmmoLevelWeap5"},
        {AmmoLevelKey(6), "CurrentAmmoLevellWeap6"},
        {AmmoLevelKey(7), "CurrentAmmoLevelWeap7"},
        {AmmoLevelKey(14), "CurrentAmmoLevellWeap14"},
        {AmmoLevelKey(16), "CurrentAmmoLevelWeap16"},
        {AmmoLevelKey(64), "CurrentAmmoLevelWeap64"},
        {WeaponUnlockedKey(2), "Weapon2Unlocked"},
        {WeaponUnlockedKey(65), "Weapon65Unlocked"},
        {MaxxedPowerKey(12), "MaxxedPowerLevelWeap12"},
        {MaxxedAmmoKey(65), "MaxxedAmmoLevelWeap65"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.key, c.expected);
    }
}

TEST(SaveKeysTest, TheKeyListNamesEveryKeyOnceWithItsType) {
    std::map<std::string, SaveType> types;
    for (const auto& [key, type] : AllSaveKeys()) {
        // emplace refuses a key that is already in the map, so its second result is false for a
        // duplicate.
        EXPECT_TRUE(types.emplace(key, type).second) << key << " is listed twice";
    }
    for (int weapon = 1; weapon <= kWeaponCount; ++weapon) {
        // at() throws for a missing key, so a weapon left out of the list fails the test here.
        EXPECT_EQ(types.at(PowerLevelKey(weapon)), SaveType::Int) << weapon;
        EXPECT_EQ(types.at(AmmoLevelKey(weapon)), SaveType::Int) << weapon;
        EXPECT_EQ(types.at(MaxxedPowerKey(weapon)), SaveType::Bool) << weapon;
        EXPECT_EQ(types.at(MaxxedAmmoKey(weapon)), SaveType::Bool) << weapon;
        // Weapon 1 has no unlock key, while each later weapon has exactly one.
        EXPECT_EQ(types.count(WeaponUnlockedKey(weapon)), weapon == 1 ? 0U : 1U) << weapon;
    }
    // The regular spelling must be absent for these two weapons, or the list would name a key that
    // AmmoLevelKey does not build.
    EXPECT_EQ(types.count("CurrentAmmoLevelWeap6"), 0U);
    EXPECT_EQ(types.count("CurrentAmmoLevelWeap14"), 0U);
    EXPECT_EQ(types.at(std::string(kTotalCoinCount)), SaveType::String) << "the coin total is decimal text";
    EXPECT_EQ(types.at(std::string(kLMCurrentLVLINT)), SaveType::Int);
    EXPECT_EQ(types.at(std::string(kBoughCoinMultSkill)), SaveType::Bool);
    EXPECT_EQ(types.at(std::string(kEquippedUltimateDefAddOn)), SaveType::Bool);
    EXPECT_EQ(types.at(std::string(kDarkAuraLVLINT)), SaveType::Int);
}

}  // namespace
}  // namespace pt
