/*
 * Checks the sprite recipes that AddSceneSprites puts into a library, first by name and then by
 * the pixels they draw. The fixture fills a fresh library for each test. The name tests build the
 * names from the same prefixes and counts as the game's groups and look each one up, so a renamed
 * or dropped recipe shows by name. The drawing tests rasterise the recipes and pair image i with
 * recipe i, so they rely on the rasteriser keeping the recipes' order.
 */
#include "scene/sprites/SceneSprites.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/SpriteLibrary.h"
#include "render/SpriteRasterizer.h"

namespace pt {
namespace {

class SceneSpritesTest : public testing::Test {
protected:
    // library is declared below but is already constructed when this body runs, since members are
    // initialised before the constructor's body.
    SceneSpritesTest() { AddSceneSprites(library); }
    SpriteLibrary library;
};

TEST_F(SceneSpritesTest, HasTheSpritesTheSceneAndTheHouseAdsName) {
    for (const char* name : {"sky_0", "sky_1", "sky_2", "planet_main", "planet_atmosphere", "fx_twinkle", "ui_coin", "ui_gem",
                             "ui_pill", "ui_stage_bar", "ui_stage_current", "ui_stage_next", "ui_panel", "logo_emblem", "ui_hand",
                             "ad_badge", "ad_close"})
        EXPECT_NE(library.Find(name), nullptr) << name;
    // Every button face has the face it shows while held.
    for (const char* colour : {"green", "blue", "orange", "red"}) {
        // The held face is found by adding "_pressed" to the plain name, so "ui_button_green"
        // needs "ui_button_green_pressed" beside it.
        const std::string face = std::string("ui_button_") + colour;
        EXPECT_NE(library.Find(face), nullptr) << face;
        EXPECT_NE(library.Find(face + "_pressed"), nullptr) << face;
    }
}

TEST_F(SceneSpritesTest, HasEveryWeaponEnemyVariantShieldAndEffectTheBattleNames) {
    // All names are gathered first and looked up in one loop at the end with EXPECT, so a single
    // run reports every missing name rather than only the first.
    std::vector<std::string> names;
    // Weapons and shield cracks count from 1, while enemy variants and decor planets count from 0.
    // Mixing the two up would miss one end of the range and ask for a name past the other.
    for (int n = 1; n <= 65; ++n) names.push_back("weapon_" + std::to_string(n));
    // Each enemy group has as many colour variants as the stage set-up draws from.
    const std::pair<const char*, int> groups[] = {{"machine", 8}, {"red", 8},       {"yellow", 7},   {"purple", 4},
                                                  {"rabbit", 10}, {"cat_front", 5}, {"cat_side", 5}, {"machine2", 8},
                                                  {"red2", 8},    {"yellow2", 7},   {"purple2", 4}};
    // The number in each pair is a count, not the last index: {"purple", 4} asks for
    // enemy_purple_0 to enemy_purple_3.
    for (const auto& [kind, variants] : groups)
        for (int v = 0; v < variants; ++v) names.push_back(std::string("enemy_") + kind + "_" + std::to_string(v));
    for (int n = 1; n <= 6; ++n) names.push_back("shield_crack_" + std::to_string(n));
    // Each decor planet set has a body and a layer over it for every planet it draws from.
    for (const auto& [set, planets] : {std::pair{"fg", 4}, std::pair{"bg0", 5}, std::pair{"bg3", 4}, std::pair{"rim", 4}})
        for (int n = 0; n < planets; ++n)
            for (const char* layer : {"_base0", "_base1"}) names.push_back(std::string("decor_planet_") + set + "_" + std::to_string(n) + layer);
    // Every boost is paired with every look, which gives nine names, "ui_boost_atk_selected" among
    // them.
    for (const char* boost : {"atk", "move", "coin"})
        for (const char* look : {"", "_selected", "_maxed"}) names.push_back(std::string("ui_boost_") + boost + look);
    for (const char* name :
         {"enemy_base", "enemy_stand_in", "shield_plate_yellow", "shield_plate_blue", "shield_ring_piece_yellow", "shield_ring_piece_blue",
          "fx_star", "fx_spark", "fx_shield_piece_yellow", "fx_shield_piece_blue", "fx_hit_ring", "fx_coin", "fx_gem", "fx_blast",
          "fx_ember", "fx_dust", "fx_exhaust_spark", "fx_rocket", "enemy_exhaust_fire", "decor_black_hole", "decor_black_hole_glow",
          "decor_planet_fg_moon", "decor_planet_small", "fx_satellite", "fx_shooting_star",
          "ui_progress_bar", "ui_progress_fill", "ui_orb", "ui_mode_hold", "ui_mode_auto", "ui_ammo", "ui_settings", "ui_close",
          "ui_lock", "zeplo_car", "gift_box", "ui_button_grey", "ui_button_grey_pressed"})
        names.push_back(name);
    for (const std::string& name : names) EXPECT_NE(library.Find(name), nullptr) << name;
}

TEST_F(SceneSpritesTest, NamesAreUnique) {
    const std::vector<std::string> names = library.Names();
    // The set folds equal names together, so it comes out smaller than the list as soon as one
    // name occurs twice. Lookups go by name alone, so two recipes under one name could not be told
    // apart.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
}

TEST_F(SceneSpritesTest, EverySpriteShowsSomethingAndItsSlicesFitItsBox) {
    const std::vector<RgbaImage> images = RasterizeSprites(library.recipes(), 4);
    // This has to stop the test on failure, because the loop uses the image index to reach into
    // the recipes.
    ASSERT_EQ(images.size(), library.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        const SpriteRecipe& r = library.recipes()[i];
        EXPECT_EQ(images[i].width, r.width) << r.name;
        EXPECT_EQ(images[i].height, r.height) << r.name;
        int visible = 0;
        // Pixels are four bytes each, with alpha last, so starting at 3 and stepping by 4 reads
        // alpha only. Values up to 16 out of 255 count as not visible, so a faint haze does not
        // pass for a shape.
        for (std::size_t p = 3; p < images[i].pixels.size(); p += 4) visible += images[i].pixels[p] > 16 ? 1 : 0;
        // More than a twentieth of the box must be visible. For a box of 64 by 64 the limit is
        // 4096 / 20 = 204 in whole numbers, so 205 pixels are needed. In a box of fewer than 20
        // pixels the limit is 0, and one visible pixel is still required.
        EXPECT_GT(visible, r.width * r.height / 20) << r.name << " is (nearly) empty: are its shapes inside its box?";
        // Opposite borders may meet but not overlap: a sprite 40 wide can have slices of 20 and
        // 20, which leaves no middle, but not 20 and 21.
        EXPECT_LE(r.slice.left + r.slice.right, static_cast<float>(r.width)) << r.name;
        EXPECT_LE(r.slice.bottom + r.slice.top, static_cast<float>(r.height)) << r.name;
    }
}

TEST_F(SceneSpritesTest, DrawingOnManyThreadsGivesTheSamePixels) {
    const std::vector<RgbaImage> shared = RasterizeSprites(library.recipes(), 8);
    // Takes every third sprite (0, 3, 6 and so on) and compares it byte for byte with the same
    // recipe drawn alone. A recipe whose pixels depended on what else was being drawn would differ
    // here.
    for (std::size_t i = 0; i < library.size(); i += 3)
        EXPECT_EQ(shared[i].pixels, RasterizeSprite(library.recipes()[i]).pixels) << library.recipes()[i].name;
}

}  // namespace
}  // namespace pt
