#include "render/SpriteFeed.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <thread>
#include <vector>

#include "render/Atlas.h"
#include "support/TempDir.h"

namespace pt {
namespace {

// Four sprites, one tall enough for several bands of rows.
SpriteLibrary FourSprites() {
    SpriteLibrary library;
    library.Add({.name = "dot", .width = 24, .height = 24, .shapes = {Circle({12, 12}, 9, Rgb(0xFF8800))}});
    library.Add({.name = "tower", .width = 40, .height = 150, .shapes = {RoundedRect({2, 2}, {38, 148}, 6, Rgb(0x2266FF))}});
    library.Add({.name = "bar", .width = 37, .height = 15, .shapes = {RoundedRect({2, 2}, {35, 13}, 4, Rgb(0x22AA44))}});
    library.Add({.name = "ring", .width = 30, .height = 30, .shapes = {Circle({15, 15}, 12, Rgb(0xAA22AA))}});
    return library;
}

void ExpectAsRasterised(std::vector<FinishedSprite> got, const AtlasImages& made) {
    ASSERT_EQ(got.size(), made.images.size());
    std::sort(got.begin(), got.end(), [](const FinishedSprite& a, const FinishedSprite& b) { return a.index < b.index; });
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].index, i);
        EXPECT_EQ(got[i].image.width, made.images[i].width) << i;
        EXPECT_TRUE(got[i].image.pixels == made.images[i].pixels) << "sprite " << i << " has other pixels";
    }
}

// Hands every sprite over once, as rasterised, whether it is painted as it is asked for,
// made beforehand and read back from the file it went to, or read back from a file kept
// before; with threads of its own or none, with a cache folder or none. The sprites are
// kept in the folder once all are made, and the next feed reads them back.
TEST(SpriteFeedTest, HandsEverySpriteOverOnceAsRasterisedAndKeepsThem) {
    const SpriteLibrary library = FourSprites();
    constexpr float kFeedScale = 0.75f;
    const AtlasImages made = Atlas::Rasterize(library, kFeedScale);
    for (const unsigned threads : {0u, 1u, 4u}) {
        for (const bool folder : {true, false}) {
            SCOPED_TRACE(testing::Message() << threads << " threads, " << (folder ? "a cache folder" : "no cache folder"));
            test::TempDir dir;
            const SpriteCache cache(folder ? dir.path() : std::filesystem::path());
            for (const char* start : {"first", "again"}) {
                SCOPED_TRACE(start);
                std::vector<FinishedSprite> got;
                {
                    SpriteFeed feed(library, kFeedScale, &cache, threads);
                    got = feed.Await({1, 3});
                    std::vector<std::size_t> first;
                    for (const FinishedSprite& s : got) first.push_back(s.index);
                    std::sort(first.begin(), first.end());
                    EXPECT_EQ(first, (std::vector<std::size_t>{1, 3}));
                    EXPECT_TRUE(feed.Await({3}).empty()) << "handed over already";
                    // The others made meanwhile (and let go) are read back from the file.
                    while (!feed.Settled()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
                    for (FinishedSprite& s : feed.Await({0, 1, 2, 3})) got.push_back(std::move(s));
                    EXPECT_TRUE(feed.Await({0, 1, 2, 3}).empty());
                }
                ExpectAsRasterised(std::move(got), made);
                EXPECT_EQ(cache.Load(library, kFeedScale).has_value(), folder) << "kept for the next start-up";
            }
        }
    }
}

// A kept file changed after the feed checked it: the sprite that changed is painted
// again, as rasterised.
TEST(SpriteFeedTest, ASpriteTheKeptFileNoLongerGivesIsPaintedAgain) {
    const SpriteLibrary library = FourSprites();
    const AtlasImages made = Atlas::Rasterize(library, 1.0f);
    test::TempDir dir;
    const SpriteCache cache(dir.path());
    ASSERT_TRUE(cache.Store(library, made));
    SpriteFeed feed(library, 1.0f, &cache, 0);
    std::vector<FinishedSprite> got = feed.Await({0});
    {
        // The last sprite's last pixel, just before the checksum.
        std::fstream file(cache.FileFor(1.0f), std::ios::binary | std::ios::in | std::ios::out);
        file.seekp(-9, std::ios::end);
        file.put('\x55');
    }
    for (FinishedSprite& s : feed.Await({1, 2, 3})) got.push_back(std::move(s));
    ExpectAsRasterised(std::move(got), made);
}

// A feed let go before its sprites are all made leaves no cache file, half or whole.
TEST(SpriteFeedTest, AFeedLetGoUnfinishedKeepsNothing) {
    test::TempDir dir;
    const SpriteCache cache(dir.path());
    {
        SpriteFeed feed(FourSprites(), 1.0f, &cache, 0);
        EXPECT_EQ(feed.Await({0}).size(), 1u);
    }
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

}  // namespace
}  // namespace pt
