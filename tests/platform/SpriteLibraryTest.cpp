/*
 * Builds a small library, copies it, adds a different recipe on each side and checks that neither
 * side sees the other's addition. Names, Find and size read back the results, and additions that
 * break the rules must throw.
 */
#include "platform/SpriteLibrary.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace pt {
namespace {

SpriteRecipe Box(const char* name, int width) { return {.name = name, .width = width, .height = 4}; }

TEST(SpriteLibraryTest, CopiesShareRecipesUntilOneAddsAndThenGoTheirOwnWays) {
    SpriteLibrary scene;
    scene.Add(Box("ball", 8));
    scene.Add(Box("bar", 30));
    SpriteLibrary kept = scene;
    EXPECT_EQ(&kept.recipes(), &scene.recipes()) << "a copy holds no recipes of its own";

    kept.Add(Box("badge", 12));
    scene.Add(Box("backdrop", 90));
    EXPECT_EQ(kept.Names(), (std::vector<std::string>{"ball", "bar", "badge"}));
    EXPECT_EQ(scene.Names(), (std::vector<std::string>{"ball", "bar", "backdrop"}));
    EXPECT_EQ(kept.Find("backdrop"), nullptr);
    ASSERT_NE(scene.Find("backdrop"), nullptr);
    EXPECT_EQ(scene.Find("backdrop")->width, 90);
    EXPECT_EQ(kept.Find("badge")->width, 12);
    EXPECT_THROW(kept.Add(Box("bar", 5)), std::invalid_argument);
    // The name badge is free in scene, since only kept received it, so the zero width gets this
    // one refused, whereas bar above is refused as a duplicate.
    EXPECT_THROW(scene.Add(Box("badge", 0)), std::invalid_argument);

    const SpriteLibrary empty;
    EXPECT_EQ(empty.size(), 0u);
    EXPECT_EQ(empty.Find("ball"), nullptr);
}

}  // namespace
}  // namespace pt
