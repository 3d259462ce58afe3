/*
 * Collects plain pointers that start null and are filled in as the scene is built. Build steps
 * also read it to find what earlier steps made: the skill shops need levelManager and mastah, and
 * later hand over their own three managers here. The order of those steps therefore matters.
 */
#pragma once
// What the scene builder hands back: the components that exist once, for the game's
// facade and for tools.
#include <vector>

namespace pt {

class Component;
class GameObject;
class LevelManager;
class MastahAsset;
class Camera;
class SplashScreen;
class PlayahController;
class BottomMenuManager;
class WeaponSRManager;
class Lvl1EnemyManager;
class TurnOffStageComplete;
class EnemyDeathRocket;
class BonusSkillSRManager;
class WeaponSkilSRManager;
class PlanetDefSRManager;
class TopMenuManager;
class ResetPanelManager;
class SaveNotice;

// A step that dereferences one of these pointers must run after the step that sets it.
struct SceneRefs {
    MastahAsset* mastah = nullptr;
    LevelManager* levelManager = nullptr;
    PlayahController* player = nullptr;
    SplashScreen* splash = nullptr;
    BottomMenuManager* bottomMenu = nullptr;
    WeaponSRManager* weaponShop = nullptr;
    Lvl1EnemyManager* enemy = nullptr;
    TurnOffStageComplete* stageComplete = nullptr;
    EnemyDeathRocket* deathRocket = nullptr;
    BonusSkillSRManager* bonusSkills = nullptr;
    WeaponSkilSRManager* weaponSkills = nullptr;
    PlanetDefSRManager* planetDef = nullptr;
    TopMenuManager* topMenu = nullptr;
    ResetPanelManager* resetPanel = nullptr;
    SaveNotice* saveNotice = nullptr;
    Camera* camera = nullptr;
    GameObject* touchArea = nullptr;

    std::vector<Component*> Singletons() const;
};

}  // namespace pt
