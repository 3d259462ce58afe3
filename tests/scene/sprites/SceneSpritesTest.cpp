#include "scene/sprites/SceneSprites.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/SpriteLibrary.h"
#include "render/SpriteRasterizer.h"

namespace pt {
namespace {

class SceneSpritesTest : public testing::Test {
protected:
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
        const std::string face = std::string("ui_button_") + colour;
        EXPECT_NE(library.Find(face), nullptr) << face;
        EXPECT_NE(library.Find(face + "_pressed"), nullptr) << face;
    }
}

TEST_F(SceneSpritesTest, EverySpriteShowsSomethingAndItsSlicesFitItsBox) {
    const std::vector<RgbaImage> images = RasterizeSprites(library.recipes(), 4);
    ASSERT_EQ(images.size(), library.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        const SpriteRecipe& r = library.recipes()[i];
        int visible = 0;
        for (std::size_t p = 3; p < images[i].pixels.size(); p += 4) visible += images[i].pixels[p] > 16 ? 1 : 0;
        EXPECT_GT(visible, r.width * r.height / 20) << r.name << " is (nearly) empty: are its shapes inside its box?";
        EXPECT_LE(r.slice.left + r.slice.right, static_cast<float>(r.width)) << r.name;
        EXPECT_LE(r.slice.bottom + r.slice.top, static_cast<float>(r.height)) << r.name;
    }
}

TEST_F(SceneSpritesTest, DrawingOnManyThreadsGivesTheSamePixels) {
    const std::vector<RgbaImage> shared = RasterizeSprites(library.recipes(), 8);
    for (std::size_t i = 0; i < library.size(); i += 3)
        EXPECT_EQ(shared[i].pixels, RasterizeSprite(library.recipes()[i]).pixels) << library.recipes()[i].name;
}

}  // namespace
}  // namespace pt
