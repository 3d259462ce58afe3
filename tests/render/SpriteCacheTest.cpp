/*
 * Checks that sprites rasterised once can be kept in a folder and read back pixel for pixel, and
 * that a damaged or foreign file there is refused. The tests share one small library, and compare
 * what comes back with a fresh Atlas::Rasterize of it. A file is written whole by Store, or sprite
 * by sprite through StartWriting, Put and a final Commit; it is read whole by Load, or one sprite
 * at a time through Open and Read. Temporary folders keep the cases apart. The last test changes
 * the process environment to see which folder is chosen, and puts it back.
 */
#include "render/SpriteCache.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "platform/SpriteLibrary.h"
#include "support/TempDir.h"

namespace pt {
namespace {

// At this scale the 24 x 24 sprite becomes 12 x 12, and the 37 x 15 one becomes 18 x 7 rather than
// 18.5 x 7.5.
constexpr float kScale = 0.5f;

// Two small sprites, one of odd sizes (cut to whole pixels at half scale).
SpriteLibrary TwoSprites(int secondWidth = 37) {
    SpriteLibrary library;
    // The tests address sprites by the order they are added: this one is index 0 and the next is
    // index 1.
    library.Add({.name = "dot", .width = 24, .height = 24, .shapes = {Circle({12, 12}, 9, Rgb(0xFF8800))}});
    // Only the declared width follows secondWidth while the shape stays put, so TwoSprites(41)
    // differs from the default library in a single number.
    library.Add({.name = "bar", .width = secondWidth, .height = 15, .shapes = {RoundedRect({2, 2}, {35, 13}, 4, Rgb(0x2266FF))}});
    return library;
}

std::string Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // istreambuf_iterator takes raw characters, white space included, and a default-made one marks
    // the end of the stream. A file that cannot be opened gives an empty string.
    return {std::istreambuf_iterator<char>(in), {}};
}
void Write(const std::filesystem::path& file, const std::string& bytes) {
    // The stream is a temporary that dies at the end of this statement, so the bytes are flushed
    // and the file is closed before the caller goes on to read it.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

void ExpectSameImages(const AtlasImages& a, const AtlasImages& b) {
    EXPECT_EQ(a.scale, b.scale);
    // A differing count stops here, before the loop could index past the shorter list. It ends
    // this helper only, not the test that called it.
    ASSERT_EQ(a.images.size(), b.images.size());
    for (std::size_t i = 0; i < a.images.size(); ++i) {
        EXPECT_EQ(a.images[i].width, b.images[i].width) << i;
        EXPECT_EQ(a.images[i].height, b.images[i].height) << i;
        // Comparing inside EXPECT_TRUE makes a mismatch print the sprite's number instead of the
        // pixel lists.
        EXPECT_TRUE(a.images[i].pixels == b.images[i].pixels) << "sprite " << i << " has other pixels";
    }
}

TEST(SpriteCacheTest, KeptSpritesReadBackAsRasterised) {
    test::TempDir dir;
    const SpriteCache cache(dir.path() / "planet-toss");
    const SpriteLibrary library = TwoSprites();
    EXPECT_FALSE(cache.Load(library, kScale)) << "nothing is kept yet";
    const AtlasImages made = Atlas::Rasterize(library, kScale);
    ASSERT_TRUE(cache.Store(library, made));
    const std::optional<AtlasImages> kept = cache.Load(library, kScale);
    ASSERT_TRUE(kept);
    ExpectSameImages(*kept, made);
    // Nothing is left beside the file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path() / "planet-toss"), {}), 1);
    EXPECT_FALSE(cache.Load(library, 0.25f)) << "another scale is kept apart";
    EXPECT_FALSE(cache.Load(TwoSprites(41), kScale)) << "a library whose sprites changed finds nothing";
}

// A kept file damaged in some way: never used, and written whole again by the next Store.
TEST(SpriteCacheTest, ADamagedFileIsIgnoredAndWrittenAgain) {
    const SpriteLibrary library = TwoSprites();
    const AtlasImages made = Atlas::Rasterize(library, kScale);
    struct Damage {
        const char* name;
        std::function<void(const std::filesystem::path& file, const std::string& good)> apply;
    };
    auto flip = [](std::size_t at) {
        return [at](const std::filesystem::path& file, const std::string& good) {
            std::string bad = good;
            // XOR with a non-zero mask is sure to alter the byte, and the clamp keeps the position
            // inside a file shorter than asked for.
            bad[std::min(at, bad.size() - 1)] ^= 0x40;
            Write(file, bad);
        };
    };
    // The flipped offsets pick different parts: 0 and 9 lie within the 16 bytes that the header
    // case keeps, 100 lies beyond them.
    const std::vector<Damage> damages = {
        {"cut short", [](const auto& file, const std::string& good) { Write(file, good.substr(0, good.size() - 1)); }},
        {"only its header", [](const auto& file, const std::string& good) { Write(file, good.substr(0, 16)); }},
        {"empty", [](const auto& file, const std::string&) { Write(file, ""); }},
        {"a byte too many", [](const auto& file, const std::string& good) { Write(file, good + "x"); }},
        {"another file's first byte", flip(0)},
        {"another key", flip(9)},
        {"a pixel changed", flip(100)},
        {"another checksum", [](const auto& file, const std::string& good) {
             std::string bad = good;
             // The checksum comes last in the file, so the pixels are intact here and only the sum
             // disagrees.
             bad.back() ^= 0x01;
             Write(file, bad);
         }},
        {"kept for another scale", [&](const auto& file, const std::string&) {
             // A second cache on the same folder writes a sound file for 0.25, which is then
             // renamed over the one for 0.5. Nothing in it is corrupt, so Load has to notice the
             // wrong scale from the contents, not from the file's name.
             const SpriteCache other(file.parent_path());
             ASSERT_TRUE(other.Store(library, Atlas::Rasterize(library, 0.25f)));
             std::filesystem::rename(other.FileFor(0.25f), file);
         }},
        {"a FIFO in its place", [](const auto& file, const std::string&) {
             // mkfifo needs the name to be free. Opening a FIFO to read normally waits for a
             // writer, so a Load that simply opened whatever it found would hang here instead of
             // failing.
             std::filesystem::remove(file);
             ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
         }},
        {"larger than any kept sprites", [](const auto& file, const std::string&) {
             std::filesystem::resize_file(file, SpriteCache::kMaxFileBytes + 1);
         }},
    };
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.name);
        test::TempDir dir;
        const SpriteCache cache(dir.path());
        ASSERT_TRUE(cache.Store(library, made));
        const std::filesystem::path file = cache.FileFor(kScale);
        // The good bytes are read before apply runs, so each damage starts from an intact copy.
        d.apply(file, Bytes(file));
        EXPECT_FALSE(cache.Load(library, kScale));
        // For the FIFO, this needs a regular file put in its place: opening the FIFO itself to
        // write would wait for a reader.
        ASSERT_TRUE(cache.Store(library, made));
        const std::optional<AtlasImages> again = cache.Load(library, kScale);
        ASSERT_TRUE(again);
        ExpectSameImages(*again, made);
    }
}

// A kept file is checked when it is opened and each sprite again as it is read back:
// one changed or cut short in place since then is not read back (the rest still are).
TEST(SpriteCacheTest, AKeptFileChangedAfterItWasCheckedGivesNoSpriteThatChanged) {
    const SpriteLibrary library = TwoSprites();
    const AtlasImages made = Atlas::Rasterize(library, kScale);
    struct Change {
        const char* name;
        std::function<void(const std::filesystem::path& file, const std::string& good)> apply;
        // Whether sprite 0 and sprite 1 should still be readable after the change.
        bool firstReads, secondReads;
    };
    const std::vector<Change> changes = {
        {"nothing", [](const auto&, const std::string&) {}, true, true},
        {"a pixel of the second sprite", [](const auto& file, const std::string& good) {
             // Opening with both in and out does not truncate, so the very file the reader was
             // opened on is altered in place.
             std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
             // Going back 8 bytes skips the checksum. The second sprite has 18 x 7 x 4 = 504
             // bytes, so 3 further back is its byte 501, within the last pixel (500 to 503).
             out.seekp(static_cast<std::streamoff>(good.size() - 8 - 3));
             out.put(static_cast<char>(good[good.size() - 8 - 3] ^ 0x10));
         }, true, false},
        {"cut short inside the second sprite", [&](const auto& file, const std::string& good) {
             // Half of 504 is 252, so the file now ends midway through the second sprite, with the
             // first one untouched.
             std::filesystem::resize_file(file, good.size() - 8 - made.images[1].pixels.size() / 2);
         }, true, false},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        const SpriteCache cache(dir.path());
        ASSERT_TRUE(cache.Store(library, made));
        const std::unique_ptr<SpriteCache::Reader> reader = cache.Open(library, kScale);
        ASSERT_TRUE(reader);
        // The change must come after Open, which has already accepted the file; made earlier, it
        // would test Open's check and not Read's.
        c.apply(cache.FileFor(kScale), Bytes(cache.FileFor(kScale)));
        // The second sprite is read first, so a failed read is shown not to spoil the reader for
        // the sprite after it.
        for (std::size_t i : {1u, 0u}) {
            const std::optional<RgbaImage> image = reader->Read(i);
            ASSERT_EQ(image.has_value(), i == 0 ? c.firstReads : c.secondReads) << "sprite " << i;
            if (image) {
                EXPECT_TRUE(image->pixels == made.images[i].pixels) << "sprite " << i;
            }
        }
        EXPECT_FALSE(reader->Read(2)) << "a sprite the library has not";
    }
}

TEST(SpriteCacheTest, SpritesKeptOneAtATimeInAnyOrderReadBackAsRasterised) {
    test::TempDir dir;
    const SpriteCache cache(dir.path());
    const SpriteLibrary library = TwoSprites();
    const AtlasImages made = Atlas::Rasterize(library, kScale);
    std::unique_ptr<SpriteCache::Writer> writer = cache.StartWriting(library, kScale);
    ASSERT_TRUE(writer);
    EXPECT_FALSE(cache.Load(library, kScale)) << "nothing is kept before the writer is done";
    // Sprites go in back to front, so Put has to place each by its index and not by the order of
    // the calls.
    ASSERT_TRUE(writer->Put(1, made.images[1]));
    ASSERT_TRUE(writer->Put(0, made.images[0]));
    ASSERT_TRUE(writer->Commit());
    const std::optional<AtlasImages> kept = cache.Load(library, kScale);
    ASSERT_TRUE(kept);
    ExpectSameImages(*kept, made);
    test::TempDir other;
    const SpriteCache stored(other.path());
    ASSERT_TRUE(stored.Store(library, made));
    EXPECT_EQ(Bytes(cache.FileFor(kScale)), Bytes(stored.FileFor(kScale))) << "the very file Store writes";
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

// A writer that does not get every sprite right keeps nothing: the file kept before
// stays, and nothing is left beside it.
TEST(SpriteCacheTest, AnUnfinishedWriterLeavesTheKeptFileAsItWas) {
    const SpriteLibrary library = TwoSprites();
    const AtlasImages made = Atlas::Rasterize(library, kScale);
    struct Case {
        const char* name;
        std::function<void(SpriteCache::Writer&)> write;
    };
    const std::vector<Case> cases = {
        {"a sprite missing", [&](SpriteCache::Writer& w) { EXPECT_TRUE(w.Put(0, made.images[0])); }},
        {"a sprite of another size", [&](SpriteCache::Writer& w) {
             EXPECT_TRUE(w.Put(0, made.images[0]));
             // The first sprite's 12 x 12 image is offered where 18 x 7 is due.
             EXPECT_FALSE(w.Put(1, made.images[0]));
         }},
        {"a sprite the library has not", [&](SpriteCache::Writer& w) {
             EXPECT_TRUE(w.Put(0, made.images[0]));
             EXPECT_TRUE(w.Put(1, made.images[1]));
             // Both real sprites are in by now, yet Commit must still fail below: one refused Put
             // spoils the whole writer.
             EXPECT_FALSE(w.Put(2, made.images[1]));
         }},
        {"a sprite twice", [&](SpriteCache::Writer& w) {
             EXPECT_TRUE(w.Put(0, made.images[0]));
             EXPECT_TRUE(w.Put(1, made.images[1]));
             EXPECT_FALSE(w.Put(1, made.images[1]));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        const SpriteCache cache(dir.path());
        const AtlasImages before = Atlas::Rasterize(library, kScale);
        ASSERT_TRUE(cache.Store(library, before));
        const std::string kept = Bytes(cache.FileFor(kScale));
        std::unique_ptr<SpriteCache::Writer> writer = cache.StartWriting(library, kScale);
        ASSERT_TRUE(writer);
        c.write(*writer);
        EXPECT_FALSE(writer->Commit());
        EXPECT_EQ(Bytes(cache.FileFor(kScale)), kept);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1) << "a temporary file was left";
    }
    test::TempDir dir;
    const SpriteCache cache(dir.path());
    // Destroying the writer without Commit has to clean up after it.
    cache.StartWriting(library, kScale).reset();
    EXPECT_TRUE(std::filesystem::is_empty(dir.path())) << "a writer let go uncommitted leaves nothing";
}

TEST(SpriteCacheTest, AFolderInTheFilesPlaceIsLeftAloneAndNothingIsHalfWritten) {
    test::TempDir dir;
    const SpriteCache cache(dir.path());
    const SpriteLibrary library = TwoSprites();
    // The folder inside makes the obstacle non-empty, so the test can also see that its contents
    // survive the failed Store.
    std::filesystem::create_directories(cache.FileFor(kScale) / "inside");
    EXPECT_FALSE(cache.Load(library, kScale));
    EXPECT_FALSE(cache.Store(library, Atlas::Rasterize(library, kScale)));
    EXPECT_TRUE(std::filesystem::is_directory(cache.FileFor(kScale) / "inside"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1) << "a temporary file was left";
}

TEST(SpriteCacheTest, ATemporaryFileLeftByAKilledWriteGoesWithTheNextStore) {
    test::TempDir dir;
    const SpriteCache cache(dir.path());
    const SpriteLibrary library = TwoSprites();
    // The name carries this process's own id, as if an earlier process with the same id had died
    // while writing.
    const std::filesystem::path left = cache.FileFor(kScale).string() + ".tmp-" + std::to_string(getpid()) + "-0";
    Write(left, "half a file");
    ASSERT_TRUE(cache.Store(library, Atlas::Rasterize(library, kScale)));
    EXPECT_TRUE(cache.Load(library, kScale));
    EXPECT_FALSE(std::filesystem::exists(left));
}

TEST(SpriteCacheTest, NoFolderKeepsNothing) {
    // Braces are needed: with round brackets this line would declare a function instead of a
    // cache.
    const SpriteCache cache{std::filesystem::path()};
    const SpriteLibrary library = TwoSprites();
    EXPECT_FALSE(cache.Store(library, Atlas::Rasterize(library, kScale)));
    EXPECT_FALSE(cache.Load(library, kScale));
}

TEST(SpriteCacheTest, TheFolderIsTheUsersCacheFolder) {
    struct Case {
        const char* xdg;  // nullptr: unset
        const char* home;
        std::filesystem::path expected;
    };
    const std::vector<Case> cases = {
        {"/tmp/xdg-cache", "/home/player", "/tmp/xdg-cache/planet-toss"},
        {nullptr, "/home/player", "/home/player/.cache/planet-toss"},
        {"", "/home/player", "/home/player/.cache/planet-toss"},
        {"relative/cache", "/home/player", "/home/player/.cache/planet-toss"},
        {nullptr, nullptr, {}},
    };
    const char* xdgBefore = std::getenv("XDG_CACHE_HOME");
    const char* homeBefore = std::getenv("HOME");
    // setenv may invalidate what getenv returned, so the values are copied first. The old pointers
    // are used afterwards only to tell unset from set.
    const std::string xdgSaved = xdgBefore ? xdgBefore : "", homeSaved = homeBefore ? homeBefore : "";
    // A null value unsets the variable, which the cases treat apart from setting it to an empty
    // string. The checks in the loop are EXPECTs, so a failed one still reaches the restoring
    // calls after it.
    auto set = [](const char* name, const char* value) { value ? setenv(name, value, 1) : unsetenv(name); };
    for (const Case& c : cases) {
        set("XDG_CACHE_HOME", c.xdg);
        set("HOME", c.home);
        EXPECT_EQ(SpriteCache::DefaultFolder(), c.expected) << (c.xdg ? c.xdg : "(unset)");
    }
    set("XDG_CACHE_HOME", xdgBefore ? xdgSaved.c_str() : nullptr);
    set("HOME", homeBefore ? homeSaved.c_str() : nullptr);
}

}  // namespace
}  // namespace pt
