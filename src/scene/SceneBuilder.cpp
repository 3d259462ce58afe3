#include "scene/SceneBuilder.h"

#include "battle/enemy/Lvl1EnemyManager.h"
#include "battle/player/PlayahController.h"
#include "battle/player/WeaponManager.h"
#include "flow/LevelManager.h"
#include "flow/SaveNotice.h"
#include "flow/SplashScreen.h"
#include "platform/World.h"
#include "scene/BattleActors.h"
#include "scene/BattleBackdrop.h"
#include "scene/BattleEffects.h"
#include "scene/BattleHud.h"
#include "scene/ClosingScene.h"
#include "scene/CoinScene.h"
#include "scene/MastahAsset.h"
#include "scene/MenuScene.h"
#include "scene/SceneContext.h"
#include "scene/SceneRefs.h"
#include "scene/SettingsScene.h"
#include "scene/SharedSounds.h"
#include "scene/SplashScene.h"
#include "scene/EnemyScene.h"
#include "scene/SaveNoticeScene.h"
#include "scene/TopBar.h"
#include "scene/WeaponPool.h"
#include "scene/ZeploScene.h"
#include "shop/weapons/BottomMenuManager.h"
#include "shop/weapons/WeaponSRManager.h"

namespace pt {

std::vector<Component*> SceneRefs::Singletons() const {
    std::vector<Component*> out;
    for (Component* c : std::initializer_list<Component*>{mastah, levelManager, player, splash, bottomMenu, weaponShop, enemy, saveNotice})
        if (c != nullptr) out.push_back(c);
    return out;
}

std::unique_ptr<SceneRefs> BuildScene(World& world, const SceneContext& context) {
    auto refs = std::make_unique<SceneRefs>();

    GameObject& asset = world.Create("LevelManagerMastahSO");
    refs->mastah = &asset.Add<MastahAsset>();
    LevelManagerMastahSO& so = refs->mastah->data;

    // The flow manager comes first: it opens the save store every other component loads from.
    GameObject& lmObject = world.Create("LevelManager");
    LevelManager& lm = lmObject.Add<LevelManager>();
    lm.levelManagerMastahSO = &so;
    lm.prefs = context.prefs;
    lm.ads = context.ads;
    lm.device = context.device;
    lm.random = context.random;
    lm.saveFilePath = context.saveFile;
    refs->levelManager = &lm;

    GameObject& playerObject = world.Create("PlayahController");
    PlayahController& player = playerObject.Add<PlayahController>();
    player.levelManagerMastahSO = &so;
    player.prefs = context.prefs;
    player.levelManager = &lm;
    player.random = context.random;
    player.jobs = context.jobs;
    lm.thePlayah = &player;
    refs->player = &player;

    BuildSharedSounds(world, context, lm);
    BuildBattleBackdrop(world, *refs);
    BuildBattleActors(world, context, *refs);
    BuildMenuScene(world, context, *refs);
    BuildSettingsScene(world, *refs);
    // The battle reads the boosts bought in the bottom menu when it starts.
    player.bottomMenuManager = refs->bottomMenu;
    BuildWeaponPool(world, *refs);
    BuildBattleHud(world, *refs);
    // The shop writes the equipped weapon's ammunition on the battle's counter and opens
    // the rate prompt the settings scene made.
    refs->weaponShop->ammoCountText = player.ammoAmountText;
    refs->weaponShop->RateUSGO = lm.RateUsGO;
    BuildBattleEffects(world, *refs);
    // The enemy reads the progress bar, the orb and the sky the battle's scene made.
    BuildEnemyScene(world, context, *refs);
    Lvl1EnemyManager& enemy = *refs->enemy;
    player.lvl1EnemyManager = &enemy;
    lm.lvl1EnemyManager = &enemy;
    for (GameObject* copy : player.weaponPrefabClone)
        if (copy != nullptr) copy->Get<WeaponManager>()->lvl1EnemyManager = &enemy;
    BuildClosingScene(world, context, *refs);
    BuildCoinScene(world, *refs);
    BuildZeploScene(world, *refs);
    BuildTopBar(world, lm);
    BuildSplashScene(world, context, *refs);
    refs->saveNotice = &BuildSaveNotice(world, context.prefs);
    return refs;
}

}  // namespace pt
