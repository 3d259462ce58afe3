#include "scene/SceneBuilder.h"

#include "flow/LevelManager.h"
#include "platform/World.h"
#include "scene/BattleBackdrop.h"
#include "scene/MastahAsset.h"
#include "scene/SceneContext.h"
#include "scene/SceneRefs.h"
#include "scene/TopBar.h"

namespace pt {

std::vector<Component*> SceneRefs::Singletons() const {
    std::vector<Component*> out;
    for (Component* c : std::initializer_list<Component*>{mastah, levelManager})
        if (c != nullptr) out.push_back(c);
    return out;
}

std::unique_ptr<SceneRefs> BuildScene(World& world, const SceneContext& context) {
    auto refs = std::make_unique<SceneRefs>();

    GameObject& asset = world.Create("LevelManagerMastahSO");
    refs->mastah = &asset.Add<MastahAsset>();

    BuildBattleBackdrop(world, *refs);

    GameObject& lmObject = world.Create("LevelManager");
    LevelManager& lm = lmObject.Add<LevelManager>();
    lm.levelManagerMastahSO = &refs->mastah->data;
    lm.prefs = context.prefs;
    lm.saveFilePath = context.saveFile;
    refs->levelManager = &lm;

    BuildTopBar(world, lm);
    return refs;
}

}  // namespace pt
