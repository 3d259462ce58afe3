/*
 * Turns a table of sounds into one AudioSource object per row, all under a common root, and stores
 * each source in the LevelManager field its row names. Each sound also joins one of two lists,
 * which decide how the sound setting reaches it. Run it once, and before the skill shops are
 * built, because they read some of these fields while wiring their effects.
 */
#include "scene/SharedSounds.h"

#include "flow/LevelManager.h"
#include "platform/World.h"
#include "platform/audio/AudioSource.h"
#include "scene/SceneContext.h"

namespace pt {

namespace {
// Ties a clip to its LevelManager field, so that adding a sound takes a new field and one table
// row, with no change to the loop.
struct SoundRow {
    // A pointer to a member: it names a field without an object, and the loop applies it to the
    // actual LevelManager.
    AudioSource* LevelManager::*field;
    const char* clip;
    // Part of the set the sound setting switches as sources (the rest are switched
    // through the objects that hold them).
    bool inSwitchedSet;
};

// The clip name also becomes the name of the object. A field listed twice would keep just the
// source of its later row.
constexpr SoundRow kSounds[] = {
        {&LevelManager::normalButtClickSound, "normalButtClick", true},
        {&LevelManager::equipSound, "equip", false},
        {&LevelManager::unEquipSound, "unEquip", false},
        {&LevelManager::upgradingWeapSound, "upgradingWeap", false},
        {&LevelManager::resetingGemSound, "resetingGem", true},
        {&LevelManager::resetGemSuccessSound, "resetGemSuccess", true},
        {&LevelManager::bottomMenuSkillMaxxedSound, "bottomMenuSkillMaxxed", true},
        {&LevelManager::additionalCoinAmtFreeGiftSound, "additionalCoinAmtFreeGift", true},
        {&LevelManager::coinPurchaseSuccessSound, "coinPurchaseSuccess", false},
        {&LevelManager::freeGiftMenuSwooshSound, "freeGiftMenuSwoosh", true},
        {&LevelManager::postBattleMenuSwooshSound, "postBattleMenuSwoosh", true},
        {&LevelManager::topMenuSwooshSound, "topMenuSwoosh", true},
        {&LevelManager::coinShopSwooshSound, "coinShopSwoosh", true},
        {&LevelManager::preBattleSwooshSound, "preBattleSwoosh", true},
        {&LevelManager::postBattleSwooshSound, "postBattleSwoosh", true},
        {&LevelManager::unlockingWeapSound, "unlockingWeap", true},
        {&LevelManager::unlockingWeapSkillSound, "unlockingWeapSkill", true},
        {&LevelManager::unlockingBonusSkillSound, "unlockingBonusSkill", true},
        {&LevelManager::masteredWeapSkillSound, "masteredWeapSkill", true},
        {&LevelManager::masteredBonusSkillSound, "masteredBonusSkill", true},
        {&LevelManager::weapahnThrowSound, "weapahnThrow", true},
        {&LevelManager::enemyHitNormalSound, "enemyHitNormal", true},
        {&LevelManager::enemyHitCriticalSound, "enemyHitCritical", true},
        {&LevelManager::PreEnemySuccessDeathSound, "PreEnemySuccessDeath", true},
        {&LevelManager::PostEnemySuccessDeathSound, "PostEnemySuccessDeath", true},
        {&LevelManager::PreEnemyFailedDeathSound, "PreEnemyFailedDeath", true},
        {&LevelManager::PostEnemyFailedDeathSound, "PostEnemyFailedDeath", true},
        {&LevelManager::hitMetalSound, "hitMetal", true},
        {&LevelManager::coinLootSound, "coinLoot", true},
        {&LevelManager::coinLoot1Sound, "coinLoot1", true},
        {&LevelManager::coinLoot2Sound, "coinLoot2", true},
        {&LevelManager::coinLoot3Sound, "coinLoot3", true},
        {&LevelManager::coinLoot4Sound, "coinLoot4", true},
};
}  // namespace

void BuildSharedSounds(World& world, const SceneContext& context, LevelManager& lm) {
    GameObject& root = world.Create("SharedSounds");
    for (const SoundRow& row : kSounds) {
        // A child object per sound lets an unswitched one be turned off as a whole without
        // touching the others.
        GameObject& o = world.Create(row.clip, &root);
        AudioSource& source = o.Add<AudioSource>();
        source.clip = row.clip;
        source.audio = context.audio;
        // Fills the field the row points to; for the first row this is lm.normalButtClickSound.
        lm.*row.field = &source;
        // A sound goes into exactly one list: equip is stored as its object, equipment-free rows
        // such as hitMetal as their source.
        if (row.inSwitchedSet) lm.sharedSounds.push_back(&source);
        else lm.sharedSoundObjects.push_back(&o);
    }
}

}  // namespace pt
