#include "render/SpriteFeed.h"

#include <algorithm>
#include <utility>

namespace pt {

SpriteFeed::SpriteFeed(const SpriteLibrary& library, float scale, const SpriteCache* cache, unsigned threads)
    : library_(library), scale_(scale), cache_(cache), threads_(threads) {
    const std::size_t n = library_.recipes().size();
    finished_.resize(n);
    handedOver_.assign(n, false);
    // The first thread looks in the cache, then joins the others in painting. It adds
    // them to the pool under the lock, so the lock is held while it is put there itself.
    pool_.reserve(threads_);
    if (threads_ > 0) {
        std::lock_guard<std::mutex> lock(mutex_);
        pool_.emplace_back([this] {
            Start();
            Work();
        });
    }
}

SpriteFeed::~SpriteFeed() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    for (std::thread& t : pool_) t.join();
}

void SpriteFeed::Start() {
    const std::vector<SpriteRecipe>& recipes = library_.recipes();
    if (cache_ != nullptr) {
        if (std::optional<AtlasImages> kept = cache_->Load(library_, scale_)) {
            std::lock_guard<std::mutex> lock(mutex_);
            for (std::size_t i = 0; i < recipes.size(); ++i) finished_[i] = std::move(kept->images[i]);
            finishedCount_ = recipes.size();
            started_ = true;
            changed_.notify_all();
            return;
        }
    }
    std::unique_ptr<SpriteCache::Writer> writer = cache_ != nullptr ? cache_->StartWriting(library_, scale_) : nullptr;
    std::vector<SpriteBands> sprites;
    sprites.reserve(recipes.size());
    std::vector<Band> bands;
    for (std::size_t i = 0; i < recipes.size(); ++i) {
        sprites.emplace_back(recipes[i], scale_);
        for (int b = 0; b < sprites.back().count(); ++b) bands.push_back({i, b});
    }
    // The biggest sprites' bands first, so the last few pieces of work are small ones.
    std::stable_sort(bands.begin(), bands.end(), [&](const Band& a, const Band& b) { return sprites[a.sprite].weight() > sprites[b.sprite].weight(); });
    {
        std::lock_guard<std::mutex> lock(mutex_);
        writer_ = std::move(writer);
        sprites_ = std::move(sprites);
        // A frame may have asked for some already: those stay at the front.
        std::stable_partition(bands.begin(), bands.end(), [this](const Band& b) { return handedOver_[b.sprite]; });
        queue_.assign(bands.begin(), bands.end());
        started_ = true;
        if (stopping_) return;
        for (unsigned t = 1; t < threads_; ++t) pool_.emplace_back([this] { Work(); });
    }
    changed_.notify_all();
}

void SpriteFeed::Work() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        if (!stopping_ && !queue_.empty()) {
            const Band band = queue_.front();
            queue_.pop_front();
            Paint(band, lock);
        } else if (finishedCount_ == finished_.size()) {
            // Sealing the cache file reads it back: a worker does it, never a frame (and
            // a feed let go meanwhile waits for it).
            Commit(lock);
            return;
        } else if (stopping_) {
            return;
        } else {
            changed_.wait(lock);  // the last bands are in other hands
        }
    }
}

void SpriteFeed::Commit(std::unique_lock<std::mutex>& lock) {
    if (std::unique_ptr<SpriteCache::Writer> writer = std::move(writer_)) {
        lock.unlock();
        writer->Commit();
        lock.lock();
    }
}

void SpriteFeed::Paint(Band band, std::unique_lock<std::mutex>& lock) {
    SpriteBands& sprite = sprites_[band.sprite];
    lock.unlock();
    std::optional<RgbaImage> done = sprite.Paint(band.band);
    if (done && writer_) writer_->Put(band.sprite, *done);
    lock.lock();
    if (!done) return;
    finished_[band.sprite] = std::move(*done);
    ++finishedCount_;
    changed_.notify_all();
}

void SpriteFeed::TakeLocked(std::size_t index, std::vector<FinishedSprite>& into) {
    into.push_back({index, std::move(*finished_[index])});
    finished_[index].reset();
}

std::vector<FinishedSprite> SpriteFeed::Await(const std::vector<std::size_t>& wanted) {
    std::vector<FinishedSprite> out;
    if (threads_ == 0 && !started_) Start();  // no threads of its own: all is done here
    std::unique_lock<std::mutex> lock(mutex_);
    // Marked as handed over now, so that a queue built after this call puts them first.
    std::vector<std::size_t> left;
    for (std::size_t i : wanted) {
        if (i >= handedOver_.size() || handedOver_[i]) continue;
        handedOver_[i] = true;
        left.push_back(i);
    }
    auto isWanted = [&left](std::size_t sprite) { return std::find(left.begin(), left.end(), sprite) != left.end(); };
    std::stable_partition(queue_.begin(), queue_.end(), [&](const Band& b) { return isWanted(b.sprite); });
    while (!left.empty()) {
        std::erase_if(left, [&](std::size_t i) {
            if (!finished_[i]) return false;
            TakeLocked(i, out);
            return true;
        });
        if (left.empty()) break;
        if (!queue_.empty() && isWanted(queue_.front().sprite)) {
            const Band band = queue_.front();
            queue_.pop_front();
            Paint(band, lock);
        } else {
            changed_.wait(lock);
        }
    }
    if (threads_ == 0 && finishedCount_ == finished_.size()) Commit(lock);
    return out;
}

std::vector<FinishedSprite> SpriteFeed::TakeFinished() {
    std::vector<FinishedSprite> out;
    std::lock_guard<std::mutex> lock(mutex_);
    for (std::size_t i = 0; i < finished_.size(); ++i) {
        if (!finished_[i] || handedOver_[i]) continue;
        handedOver_[i] = true;
        TakeLocked(i, out);
    }
    return out;
}

}  // namespace pt
