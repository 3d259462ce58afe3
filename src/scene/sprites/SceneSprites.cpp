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
}

}  // namespace pt
