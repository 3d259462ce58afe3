#pragma once
// The sprites rasterised for a window size, kept between runs in the user's cache folder:
// a start-up reads them back in a millisecond instead of drawing every recipe again.
// A kept file is used only when this very build wrote it, for this very library at this
// scale, and it reads back whole with its checksum; anything else is ignored, and the
// sprites rasterised afresh are written over it. Once checked, its sprites are read
// back one at a time, as they are wanted.
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "render/Atlas.h"

namespace pt {

class SpriteLibrary;

class SpriteCache {
public:
    // An empty folder keeps nothing: Load finds nothing and Store writes nothing.
    explicit SpriteCache(std::filesystem::path folder);

    // $XDG_CACHE_HOME/planet-toss, else ~/.cache/planet-toss; empty when neither is known.
    static std::filesystem::path DefaultFolder();

    // The library's sprites at `scale` as a run of this build stored them, or nullopt
    // when there are none, or they are another build's, library's or scale's, or the file
    // is damaged, cut short, too large or not a regular file.
    std::optional<AtlasImages> Load(const SpriteLibrary& library, float scale) const;

    // A kept file, checked whole (a chunk at a time, never held whole), kept open to read
    // its sprites back one by one, from any thread.
    class Reader {
    public:
        ~Reader();
        Reader(const Reader&) = delete;
        Reader& operator=(const Reader&) = delete;
        // Sprite `index` of the library, exactly as it was when the file was checked;
        // nullopt when it cannot be read back so (the file cut short or changed since).
        std::optional<RgbaImage> Read(std::size_t index) const;

    private:
        friend class SpriteCache;
        Reader() = default;
        int fd_ = -1;
        std::vector<std::uint64_t> offsets_;  // where each sprite's pixels are
        std::vector<std::uint32_t> sizes_;    // each sprite's width and height
        std::vector<std::uint64_t> sums_;     // each sprite's pixels' checksum
    };
    // The kept file for the library's sprites at `scale`, checked as Load checks it;
    // nullptr when Load would find nothing.
    std::unique_ptr<Reader> Open(const SpriteLibrary& library, float scale) const;
    // Keeps the sprites (rasterised from `library`) for the next start-up, replacing what
    // was kept at their scale; false when they cannot be written (nothing is left half
    // written under the file's name).
    bool Store(const SpriteLibrary& library, const AtlasImages& images) const;

    // Keeps sprites as they are rasterised, one at a time, in any order and from any
    // thread: each goes straight to its place in a temporary file beside the kept one,
    // and Commit puts the file in place once every sprite is there. Gone uncommitted, it
    // removes its temporary file; the kept one is untouched.
    class Writer {
    public:
        ~Writer();
        Writer(const Writer&) = delete;
        Writer& operator=(const Writer&) = delete;
        // Sprite `index` of the library, as rasterised; false when it cannot be written
        // or is not the size its recipe gives.
        bool Put(std::size_t index, const RgbaImage& image);
        // Seals the file with its checksum and renames it over the kept one; false when a
        // sprite is missing or a write failed (nothing then carries the file's name).
        bool Commit();

    private:
        friend class SpriteCache;
        Writer() = default;
        int fd_ = -1;
        std::filesystem::path temp_, file_;
        std::vector<std::uint64_t> offsets_;  // where each sprite's pixels go; the last: the checksum's place
        std::vector<std::uint64_t> bytes_;
        std::vector<std::atomic<bool>> written_;
        std::atomic<bool> failed_{false};
    };
    // A writer for the library's sprites at `scale`; nullptr when nothing can be kept
    // (no folder, no build id, the folder cannot be made or written).
    std::unique_ptr<Writer> StartWriting(const SpriteLibrary& library, float scale) const;

    // The file the sprites at `scale` are kept in.
    std::filesystem::path FileFor(float scale) const;

    // The largest file read back (sprites at the largest scale take some 40 MiB).
    static constexpr std::uintmax_t kMaxFileBytes = std::uintmax_t{128} << 20;

private:
    std::filesystem::path folder_;
    std::string build_;  // this executable's build id; empty when it has none (nothing is kept)
};

}  // namespace pt
