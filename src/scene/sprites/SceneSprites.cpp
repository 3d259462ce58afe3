/*
 * Passes one library in turn to the Add function of each area listed, so a single call fills it
 * with the scene's recipes; an area dropped from the list would leave its sprite names out of a
 * library filled this way.
 */
#include "scene/sprites/SceneSprites.h"

#include "platform/SpriteLibrary.h"

namespace pt {

void AddSceneSprites(SpriteLibrary& library) {
    AddSkySprites(library);
    AddPlanetSprites(library);
    AddTopBarSprites(library);
    AddPanelSprites(library);
    AddBrandSprites(library);
    AddHeroSprites(library);
    AddMenuSprites(library);
    AddWeaponSprites1To16(library);
    AddWeaponSprites17To32(library);
    AddWeaponSprites33To48(library);
    AddWeaponSprites49To65(library);
    AddEnemyMachineSprites(library);
    AddEnemyRiderSprites(library);
    AddEnemyBeastSprites(library);
    AddShieldSprites(library);
    AddFxSprites(library);
    AddDecorSprites(library);
    AddDecorPlanetSprites(library);
    AddHudSprites(library);
    AddBoostSprites(library);
    AddSkillSprites(library);
}

}  // namespace pt
