#pragma once
// The window's sprites, each made when a frame first asks for it: read back from the
// user's cache when it holds them, else rasterised a band of rows at a time. With a cache
// folder to fill, a first start-up rasterises every sprite on other threads and keeps
// them there for the next one, holding none it was not asked for. A sprite asked for
// jumps the queue, and the thread asking paints it too while it waits.
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "platform/SpriteLibrary.h"
#include "render/RgbaImage.h"
#include "render/SpriteCache.h"
#include "render/SpriteRasterizer.h"

namespace pt {

struct FinishedSprite {
    std::size_t index = 0;  // in the library's order
    RgbaImage image;
};

class SpriteFeed {
public:
    // Starts at once on `threads` threads of its own; with none, the sprites are made
    // only as they are asked for, on the thread asking (so nothing changes between two
    // calls). `cache` (nullptr: none) must outlive the feed.
    SpriteFeed(const SpriteLibrary& library, float scale, const SpriteCache* cache, unsigned threads);
    // Stops the threads: unfinished sprites are dropped, and with them the cache file
    // they were going to; one whose sprites are all made is finished first.
    ~SpriteFeed();
    SpriteFeed(const SpriteFeed&) = delete;
    SpriteFeed& operator=(const SpriteFeed&) = delete;

    float scale() const { return scale_; }
    const SpriteLibrary& library() const { return library_; }
    const SpriteCache* cache() const { return cache_; }
    unsigned threads() const { return threads_; }
    // The listed sprites (library indices), once every one is made or read back; those
    // handed over before are left out.
    std::vector<FinishedSprite> Await(const std::vector<std::size_t>& sprites);
    // Whether the threads are done with what they do unasked: the kept sprites checked,
    // or every sprite rasterised and kept for the next start-up (or failed to be).
    bool Settled() const;

private:
    struct Band {
        std::size_t sprite;
        int band;
    };
    enum class State : std::uint8_t {
        Coming,  // its bands are queued or being painted
        Held,    // made and wanted: in `finished_`
        Absent,  // not in memory: read back from the kept file, or else painted again, when asked for
        Taken,   // handed over
    };
    void Start();
    void Work();
    // Paints one band, outside the lock; keeps or lets go the sprite it finishes.
    void Paint(Band band, std::unique_lock<std::mutex>& lock);
    // Queues a sprite that is not in memory to be painted (again), first.
    void Remake(std::size_t index);
    // Seals the cache file once every sprite is in it, and reads from it from then on.
    void Commit(std::unique_lock<std::mutex>& lock);

    SpriteLibrary library_;
    float scale_;
    const SpriteCache* cache_;
    unsigned threads_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    bool started_ = false;  // the cache was looked at and, if it had nothing, the bands queued
    bool settled_ = false;
    bool stopping_ = false;
    std::vector<SpriteBands> sprites_;
    std::deque<Band> queue_;
    std::vector<State> state_;
    std::vector<std::optional<RgbaImage>> finished_;
    std::vector<bool> handedOver_;  // asked for (it is kept once made)
    std::vector<bool> made_;        // rasterised once (and put in the file being written)
    std::size_t madeCount_ = 0;
    std::unique_ptr<SpriteCache::Writer> writer_;
    std::unique_ptr<SpriteCache::Reader> reader_;
    std::vector<std::thread> pool_;
};

}  // namespace pt
