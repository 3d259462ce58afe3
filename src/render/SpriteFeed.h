#pragma once
// The window's sprites, made on other threads while the game starts: read back from the
// user's cache when it holds them, else rasterised a band of rows at a time (and kept
// there for the next start-up). A frame takes what it needs first: the sprites it asks
// for jump the queue, and the thread asking paints them too while it waits.
#include <condition_variable>
#include <cstddef>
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
    // The listed sprites (library indices), once every one is finished; those handed
    // over before are left out.
    std::vector<FinishedSprite> Await(const std::vector<std::size_t>& sprites);
    // Every finished sprite not handed over yet, without waiting.
    std::vector<FinishedSprite> TakeFinished();

private:
    struct Band {
        std::size_t sprite;
        int band;
    };
    void Start();
    void Work();
    // Paints one band, outside the lock; keeps and announces the sprite it finishes.
    void Paint(Band band, std::unique_lock<std::mutex>& lock);
    void TakeLocked(std::size_t index, std::vector<FinishedSprite>& into);
    // Seals the cache file once every sprite is in it.
    void Commit(std::unique_lock<std::mutex>& lock);

    SpriteLibrary library_;
    float scale_;
    const SpriteCache* cache_;
    unsigned threads_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    bool started_ = false;  // the cache was looked at and, if it had nothing, the bands queued
    bool stopping_ = false;
    std::vector<SpriteBands> sprites_;
    std::deque<Band> queue_;
    std::vector<std::optional<RgbaImage>> finished_;
    std::vector<bool> handedOver_;
    std::size_t finishedCount_ = 0;
    std::unique_ptr<SpriteCache::Writer> writer_;
    std::vector<std::thread> pool_;
};

}  // namespace pt
