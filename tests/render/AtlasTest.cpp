/*
 * Runs the shelf packer on a fixed pseudo-random mix of sprite sizes and checks the result by
 * geometry, so no exact layout is expected. Each placement is widened to its padded box, held
 * against the bounds of its page and then compared with the other boxes pair by pair. A cap on the
 * number of pages catches wasteful packing, and an empty input has to give neither places nor
 * pages.
 */
#include "render/Atlas.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace pt {
namespace {

struct Placed {
    int page, x0, y0, x1, y1;  // including the padding around the box
};

TEST(AtlasTest, ShelfPackingPlacesEverySpriteOnItsPageWithoutOverlap) {
    // Sizes like the scene's: many icons, some wide bars, a few big backdrops, one too big
    // for a page.
    std::vector<PackSize> sizes;
    std::uint32_t state = 7;
    // Gives lo up to hi - 1 from a fixed seed, so a failing size comes back on the next run. The
    // shift drops the low eight bits, which repeat soonest in such a generator.
    auto next = [&](int lo, int hi) {
        state = state * 1664525u + 1013904223u;
        return lo + static_cast<int>((state >> 8) % static_cast<std::uint32_t>(hi - lo));
    };
    for (int i = 0; i < 150; ++i) sizes.push_back({next(8, 260), next(8, 260)});
    for (int i = 0; i < 6; ++i) sizes.push_back({next(500, 1100), next(500, 1000)});
    sizes.push_back({3000, 200});
    constexpr int kPage = 2048, kPad = 2;

    const ShelfPacking packing = PackShelves(sizes, kPage, kPad);
    ASSERT_EQ(packing.places.size(), sizes.size());
    std::vector<Placed> boxes;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const PackedRect& at = packing.places[i];
        ASSERT_GE(at.page, 0);
        ASSERT_LT(static_cast<std::size_t>(at.page), packing.pages.size());
        const PackSize& page = packing.pages[static_cast<std::size_t>(at.page)];
        // The packer reports the sprite's own corner, without padding: a 100 wide sprite at x = 2
        // takes 0 to 104.
        const Placed b{at.page, at.x - kPad, at.y - kPad, at.x + sizes[i].width + kPad, at.y + sizes[i].height + kPad};
        EXPECT_GE(b.x0, 0);
        EXPECT_GE(b.y0, 0);
        EXPECT_LE(b.x1, page.width) << "box " << i;
        EXPECT_LE(b.y1, page.height) << "box " << i;
        // The 3000 wide sprite needs 3004 and may have a wider page.
        if (sizes[i].width + 2 * kPad <= kPage) {
            EXPECT_LE(page.width, kPage);
        }
        boxes.push_back(b);
    }
    for (std::size_t i = 0; i < boxes.size(); ++i)
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            const Placed& a = boxes[i];
            const Placed& b = boxes[j];
            // Boxes that merely touch count as apart, since x1 and y1 lie one past the last pixel.
            const bool apart = a.page != b.page || a.x1 <= b.x0 || b.x1 <= a.x0 || a.y1 <= b.y0 || b.y1 <= a.y0;
            EXPECT_TRUE(apart) << "boxes " << i << " and " << j << " overlap";
        }
    EXPECT_LE(packing.pages.size(), 5u) << "shelves should fill pages reasonably";
}

TEST(AtlasTest, NothingToPackMakesNoPages) {
    const ShelfPacking packing = PackShelves({}, 2048, 2);
    EXPECT_TRUE(packing.places.empty());
    EXPECT_TRUE(packing.pages.empty());
}

}  // namespace
}  // namespace pt
