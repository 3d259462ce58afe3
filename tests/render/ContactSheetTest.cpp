/*
 * Writes a contact sheet to a temporary folder, loads the PNG back and judges it by shape and by a
 * count of gold pixels, then checks that a path which cannot be written gives false.
 */
#include "render/ContactSheet.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/SpriteLibrary.h"
#include "platform/TempFolder.h"
#include "render/RgbaImage.h"

namespace pt {
namespace {

TEST(ContactSheetTest, WritesEverySpriteIntoOnePng) {
    SpriteLibrary library;
    for (int i = 0; i < 14; ++i)
        library.Add({.name = "dot_" + std::to_string(i), .width = 40, .height = 40,
                     .shapes = {Circle({20, 20}, 18, Rgb(0xFFD54A))}});
    TempFolder folder;
    const auto file = folder.Path() / "sheet.png";
    ASSERT_TRUE(WriteContactSheet(library, file));
    const std::optional<RgbaImage> sheet = LoadPng(file);
    ASSERT_TRUE(sheet.has_value());
    // Fourteen sprites take two rows of the grid; the dots show in it.
    EXPECT_GT(sheet->height, 0);
    EXPECT_GT(sheet->width, sheet->height);
    EXPECT_FALSE(sheet->IsUniform());
    int gold = 0;
    for (int y = 0; y < sheet->height; ++y)
        for (int x = 0; x < sheet->width; ++x) {
            const Color c = sheet->At(x, y);
            // The dots' 0xFFD54A is about (1.0, 0.84, 0.29), inside all three limits.
            gold += c.r > 0.9f && c.g > 0.7f && c.b < 0.5f ? 1 : 0;
        }
    // A disc of radius 18 covers about 1018 pixels at the sprite's own size, so 800 a dot leaves
    // room for soft edges.
    EXPECT_GT(gold, 14 * 800);
}

TEST(ContactSheetTest, ReportsAFolderItCannotWriteTo) {
    SpriteLibrary library;
    library.Add({.name = "dot", .shapes = {Circle({32, 32}, 20, kWhite)}});
    EXPECT_FALSE(WriteContactSheet(library, "/nonexistent-folder/sheet.png"));
}

}  // namespace
}  // namespace pt
