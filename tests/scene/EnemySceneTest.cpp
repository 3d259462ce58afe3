// The enemy as the scene builds it: every sprite it may show (each colour variant, each
// crack picture) is one the atlas draws, and the weapons meet its body and its shields
// on their own layers.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "battle/enemy/EnemyShieldPiece.h"
#include "battle/enemy/Lvl1EnemyManager.h"
#include "battle/player/PlayahController.h"
#include "platform/SpriteLibrary.h"
#include "platform/SpriteRenderer.h"
#include "platform/World.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "scene/EnemyScene.h"
#include "scene/SceneContext.h"
#include "scene/SceneRefs.h"
#include "scene/sprites/SceneSprites.h"

namespace pt {
namespace {

// Builds the enemy into a world of its own, without the rest of the game. refs carries the player
// into BuildEnemyScene and the enemy back out, so the tests can read refs.enemy only once the
// constructor has run. What refs points to lives in world, so both have to stay together in one
// object.
struct EnemySceneWorld {
    World world;
    SceneRefs refs;
    EnemySceneWorld() {
        // The player is here only so that the enemy has one to refer to. Its inactive parent keeps
        // it inactive in the hierarchy, whatever its own flag says.
        GameObject& off = world.Create("NeverStarted");
        off.SetActive(false);
        refs.player = &world.Create("Player", &off).Add<PlayahController>();
        BuildEnemyScene(world, SceneContext{}, refs);
    }
};

TEST(EnemySceneTest, EverySpriteTheEnemyMayShowIsInTheLibrary) {
    EnemySceneWorld w;
    SpriteLibrary library;
    AddSceneSprites(library);
    // A set, because many slots may share a sprite: each missing name is reported once, in sorted
    // order.
    std::set<std::string> missing;
    const auto check = [&](const std::string& name) {
        if (library.Find(name) == nullptr) missing.insert(name);
    };
    const Lvl1EnemyManager& e = *w.refs.enemy;
    // The groups are listed by hand, so a group added to the manager is covered only once it is
    // added here too.
    for (const Lvl1EnemyManager::SpriteGroup* group :
         {&e.EnemyLVL1MachineSprites, &e.EnemyLVL1DanglingBaseSprites, &e.EnemyLVL1RedSprites, &e.EnemyLVL1YellowSprites,
          &e.EnemyLVL1PurpleSprites, &e.RabbitSprites, &e.FrontFacingCatSprites, &e.LeftFacingCatSprites,
          &e.EnemyLVL2MachineSprites, &e.EnemyLVL2LoneRedSprites, &e.EnemyLVL2GroupRedSprites,
          &e.EnemyLVL2GroupYellowSprites, &e.EnemyLVL2GroupPurpleSprites}) {
        // An empty group would pass the loop below without a single lookup, so it has to fail
        // here.
        ASSERT_FALSE(group->empty());
        for (const Lvl1EnemyManager::SpriteSlot& slot : *group)
            for (const std::string& s : slot.sprites) check(s);
    }
    // The second pass covers what the built objects hold themselves: the sprite each renderer
    // starts with, and the pictures a shield piece can change to later, which no renderer need be
    // showing yet.
    for (const auto& object : w.world.objects()) {
        for (const auto& c : object->components()) {
            if (auto* s = dynamic_cast<SpriteRenderer*>(c.get())) check(s->sprite);
            if (auto* piece = dynamic_cast<EnemyShieldPiece*>(c.get())) {
                for (const std::string& s : piece->yellowShieldSpriteArray) check(s);
                for (const std::string& s : piece->blueShieldSpriteArray) check(s);
                check(piece->blueColourSprite);
            }
        }
    }
    std::string list;
    for (const std::string& m : missing) list += " " + m;
    EXPECT_TRUE(missing.empty()) << "missing:" << list;
}

TEST(EnemySceneTest, BodyAndShieldsOnTheirLayers) {
    EnemySceneWorld w;
    const Lvl1EnemyManager& e = *w.refs.enemy;
    EXPECT_EQ(e.gameObject().layer, 11);
    EXPECT_NE(e.gameObject().Get<BoxCollider2D>(), nullptr);
    // Both kinds of shield carry EnemyShieldPiece, so the collider tells them apart: a box counts
    // as a plate, a polygon as a ring piece.
    int plates = 0, ringPieces = 0;
    for (const auto& object : w.world.objects()) {
        if (object->Get<EnemyShieldPiece>() == nullptr) continue;
        EXPECT_EQ(object->layer, 12) << object->name;
        if (object->Get<BoxCollider2D>() != nullptr) ++plates;
        if (object->Get<PolygonCollider2D>() != nullptr) ++ringPieces;
    }
    EXPECT_EQ(plates, Lvl1EnemyManager::kPlates);
    // The two arcs do not account for the whole ring: one more piece with a polygon collider
    // belongs to it, hence the + 1.
    EXPECT_EQ(ringPieces, Lvl1EnemyManager::kArc1Pieces + Lvl1EnemyManager::kArc3Pieces + 1);
}

}  // namespace
}  // namespace pt
