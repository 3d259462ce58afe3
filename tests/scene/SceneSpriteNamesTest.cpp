// Every sprite the scene names is one the atlas draws: a name missing from the library
// would show as nothing at all on screen.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/SpriteLibrary.h"
#include "platform/SpriteRenderer.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "support/TestGame.h"

namespace pt {
namespace {

TEST(SceneSpriteNamesTest, EverySpriteTheSceneNamesIsInTheLibrary) {
    test::TestGame t;
    // Past the splash: the battle's set-up picks its sky, decor and weapon sprites.
    t.Step(120);
    const SpriteLibrary& library = t.game->sprites();
    std::set<std::string> missing;
    const auto check = [&](const std::string& name, const GameObject& owner) {
        if (!name.empty() && library.Find(name) == nullptr) missing.insert(name + " (on " + owner.name + ")");
    };
    for (const auto& object : t.game->world().objects()) {
        for (const auto& c : object->components()) {
            if (auto* s = dynamic_cast<SpriteRenderer*>(c.get())) check(s->sprite, *object);
            if (auto* i = dynamic_cast<Image*>(c.get())) check(i->sprite, *object);
            if (auto* b = dynamic_cast<Button*>(c.get())) check(b->pressedSprite, *object);
            if (auto* p = dynamic_cast<ParticleSystem*>(c.get())) check(p->sprite, *object);
        }
    }
    std::string list;
    for (const std::string& m : missing) list += "\n  " + m;
    EXPECT_TRUE(missing.empty()) << missing.size() << " sprite names have no recipe:" << list;
}

}  // namespace
}  // namespace pt
