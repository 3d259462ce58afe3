#include "scene/SceneBuilder.h"

#include "battle/enemy/DeathCamShake.h"
#include "battle/enemy/EnemyDeathRocket.h"
#include "battle/enemy/Lvl1EnemyManager.h"
#include "battle/enemy/TurnOffStageComplete.h"
#include "battle/player/PlayahController.h"
#include "battle/player/WeaponManager.h"
#include "flow/LevelManager.h"
#include "flow/SaveNotice.h"
#include "flow/SplashScreen.h"
#include "platform/Assert.h"
#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/WiringCheck.h"
#include "platform/anim/Animator.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/ui/Image.h"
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
#include "scene/ResetPanelScene.h"
#include "scene/SettingsScene.h"
#include "scene/SkillShopScene.h"
#include "scene/TopMenuScene.h"
#include "scene/SharedSounds.h"
#include "scene/SplashScene.h"
#include "scene/EnemyScene.h"
#include "scene/SaveNoticeScene.h"
#include "scene/TopBar.h"
#include "scene/WeaponPool.h"
#include "scene/ZeploScene.h"
#include "shop/skills/BonusSkillSRManager.h"
#include "shop/skills/PlanetDefSRManager.h"
#include "shop/skills/WeaponSkilSRManager.h"
#include "shop/weapons/BottomMenuManager.h"
#include "shop/weapons/ResetPanelManager.h"
#include "shop/weapons/TopMenuManager.h"
#include "shop/weapons/WeaponSRManager.h"

namespace pt {

std::vector<Component*> SceneRefs::Singletons() const {
    std::vector<Component*> out;
    for (Component* c : std::initializer_list<Component*>{mastah, levelManager, player, splash, bottomMenu, weaponShop, enemy,
                                                          bonusSkills, weaponSkills, planetDef, topMenu, resetPanel, saveNotice})
        if (c != nullptr) out.push_back(c);
    return out;
}

namespace {

// The references from one area's components to another area's, set once every area is
// built, so that no builder depends on the order the others ran in.
void LinkAreas(SceneRefs& refs) {
    PT_ASSERT(refs.enemy != nullptr && refs.bottomMenu != nullptr && refs.weaponShop != nullptr &&
                      refs.stageComplete != nullptr && refs.deathRocket != nullptr,
              "an area of the scene was not built");
    PlayahController& player = *refs.player;
    Lvl1EnemyManager& enemy = *refs.enemy;
    BottomMenuManager& menu = *refs.bottomMenu;
    PT_ASSERT(player.deathCamShake != nullptr && player.CoinGeneratorPS != nullptr && player.NextLVLGreenOrbFillAnim != nullptr,
              "the closing, coin or HUD area left the player unwired");

    // The battle and the flow hand the equipped weapon over through the weapon shop; the
    // shop writes its ammunition on the battle's counter and opens the settings' rate prompt.
    WeaponSRManager& shop = *refs.weaponShop;
    player.weaponSRManager = &shop;
    refs.levelManager->weaponSRManager = &shop;
    shop.ammoCountText = player.ammoAmountText;
    shop.RateUSGO = refs.levelManager->RateUsGO;
    // The battle, the enemy and each thrown copy read the boosts bought in the bottom menu.
    player.bottomMenuManager = &menu;
    enemy.bottomMenuManager = &menu;
    player.lvl1EnemyManager = &enemy;
    refs.levelManager->lvl1EnemyManager = &enemy;
    for (GameObject* copy : player.weaponPrefabClone) {
        WeaponManager* manager = copy->Get<WeaponManager>();
        manager->lvl1EnemyManager = &enemy;
        manager->bottomMenuManager = &menu;
    }
    player.enemyRB2D = enemy.jibunRB2D;
    // The enemy shows its progress on the battle HUD's bar and orb, and darkens its sky.
    enemy.BGSky = player.BGSky;
    enemy.GreenLvlingBarIMG = player.greenLvlBarIMG;
    enemy.NextLVLGreenOrbIMG = player.NextLVLGreenOrbFillAnim->gameObject().Get<Image>();
    // Hits and the won battle's final shower spray the battle's coins.
    enemy.CoinGeneratorPS = player.CoinGeneratorPS;
    enemy.CoinGeneratorPSXform = &player.CoinGeneratorPS->gameObject().transform;
    // The closing sequences act on the enemy.
    DeathCamShake& death = *player.deathCamShake;
    death.CoinGeneratorPS = player.CoinGeneratorPS;
    death.lvl1EnemyManager = &enemy;
    death.enemyRB2D = enemy.jibunRB2D;
    // The won stage's title brings the menus back, with their music, canvases and the
    // post-battle card; the rocket strike blows up the hero the battle's actors made.
    TurnOffStageComplete& stage = *refs.stageComplete;
    LevelManager& lm = *refs.levelManager;
    stage.lvl1EnemyManager = &enemy;
    stage.weaponSRManager = &shop;
    stage.NormalFightBGMGO = player.NormalFightBGMGO;
    stage.BossFightBGMGO = player.BossFightBGMGO;
    stage.MenuBGMGO = player.MenuBGMGO;
    stage.AmmoCanvasGO = lm.AmmoCanvasGO;
    stage.SettingsCanvasGO = lm.SettingsCanvasGO;
    stage.PostBattleCanvasGO = lm.PostBattleCanvasGO;
    stage.PBCongratulationsText = player.postBattleTitleText;
    stage.collect = player.postBattleCollect;
    EnemyDeathRocket& rocket = *refs.deathRocket;
    rocket.thePlayahLegGO = lm.thePlayahLegGO;
    rocket.thePlayahLeg1GO = lm.thePlayahLeg1GO;
    rocket.thePlayahBodyGO = lm.thePlayahBodyGO;
    rocket.thePlayahHeadGO = lm.thePlayahHeadGO;
    rocket.PlanetSmokePSGO1 = &lm.destroyedPlanetPS1->gameObject();
    rocket.PlanetSmokePSGO2 = &lm.destroyedPlanetPS2->gameObject();
    rocket.PlanetSmokePSGO3 = &lm.destroyedPlanetPS3->gameObject();
}

}  // namespace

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
    BuildSkillShops(world, *refs);
    BuildResetPanel(world, context, *refs);
    BuildTopMenuTabs(world, *refs);
    BuildSettingsScene(world, *refs);
    BuildWeaponPool(world, *refs);
    BuildBattleHud(world, *refs);
    BuildBattleEffects(world, *refs);
    BuildEnemyScene(world, context, *refs);
    BuildClosingScene(world, context, *refs);
    BuildCoinScene(world, *refs);
    WireSkillReaders(*refs);
    BuildZeploScene(world, *refs);
    BuildTopBar(world, lm);
    BuildSplashScene(world, context, *refs);
    refs->saveNotice = &BuildSaveNotice(world, context.prefs);
    LinkAreas(*refs);

    // The scene sets every reference a component lists: one left unset is a mistake here.
    const std::vector<std::string> unset = UnsetReferences(world);
    PT_ASSERT(unset.empty(), "the scene left " + std::to_string(unset.size()) + " references unset, the first " + unset.front());
    return refs;
}

}  // namespace pt
