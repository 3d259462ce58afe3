#include "render/SpriteFeed.h"

#include <algorithm>
#include <utility>

namespace pt {

SpriteFeed::SpriteFeed(const SpriteLibrary& library, float scale, const SpriteCache* cache, unsigned threads)
    : library_(library), scale_(scale), cache_(cache), threads_(threads) {
    const std::size_t n = library_.recipes().size();
    state_.assign(n, State::Coming);
    finished_.resize(n);
    handedOver_.assign(n, false);
    made_.assign(n, false);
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
    // A kept file is checked whole now, and read from a sprite at a time when they are
    // asked for. Without one, and with a folder to keep them in, every sprite is
    // rasterised now for the next start-up; with no such folder, only those asked for.
    std::unique_ptr<SpriteCache::Reader> reader = cache_ != nullptr ? cache_->Open(library_, scale_) : nullptr;
    std::unique_ptr<SpriteCache::Writer> writer = cache_ != nullptr && !reader ? cache_->StartWriting(library_, scale_) : nullptr;
    std::vector<SpriteBands> sprites;
    sprites.reserve(recipes.size());
    std::vector<Band> bands;
    for (std::size_t i = 0; i < recipes.size(); ++i) {
        sprites.emplace_back(recipes[i], scale_);
        if (writer)
            for (int b = 0; b < sprites.back().count(); ++b) bands.push_back({i, b});
    }
    // The biggest sprites' bands first, so the last few pieces of work are small ones.
    std::stable_sort(bands.begin(), bands.end(), [&](const Band& a, const Band& b) { return sprites[a.sprite].weight() > sprites[b.sprite].weight(); });
    {
        std::lock_guard<std::mutex> lock(mutex_);
        const bool rasterising = writer != nullptr;
        writer_ = std::move(writer);
        reader_ = std::move(reader);
        sprites_ = std::move(sprites);
        if (!rasterising) std::fill(state_.begin(), state_.end(), State::Absent);
        // A frame may have asked for some already: those stay at the front.
        std::stable_partition(bands.begin(), bands.end(), [this](const Band& b) { return handedOver_[b.sprite]; });
        queue_.assign(bands.begin(), bands.end());
        started_ = true;
        settled_ = !rasterising;
        // Read back from the file, the sprites need no other threads.
        if (!stopping_ && !reader_)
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
        } else if (writer_ && madeCount_ == made_.size()) {
            // Sealing the cache file reads it back: a worker does it, never a frame (and
            // a feed let go meanwhile waits for it).
            Commit(lock);
            return;
        } else if (stopping_ || reader_) {
            return;  // from now on, what is asked for is read back from the file
        } else {
            changed_.wait(lock);  // the last bands are in other hands, or none is asked for yet
        }
    }
}

void SpriteFeed::Commit(std::unique_lock<std::mutex>& lock) {
    std::unique_ptr<SpriteCache::Writer> writer = std::move(writer_);
    if (!writer) return;
    lock.unlock();
    std::unique_ptr<SpriteCache::Reader> reader = writer->Commit() ? cache_->Open(library_, scale_) : nullptr;
    writer.reset();
    lock.lock();
    reader_ = std::move(reader);
    settled_ = true;
    changed_.notify_all();
}

void SpriteFeed::Paint(Band band, std::unique_lock<std::mutex>& lock) {
    const std::size_t i = band.sprite;
    SpriteBands& sprite = sprites_[i];
    // Only a sprite's first making goes in the file; one painted again was asked for.
    SpriteCache::Writer* writer = made_[i] ? nullptr : writer_.get();
    lock.unlock();
    std::optional<RgbaImage> done = sprite.Paint(band.band);
    if (done && writer != nullptr) writer->Put(i, *done);
    lock.lock();
    if (!done) return;
    if (!made_[i]) {
        made_[i] = true;
        ++madeCount_;
    }
    // One nobody asked for yet is in the file now, and read back from it when it is.
    if (handedOver_[i] || writer == nullptr) {
        finished_[i] = std::move(*done);
        state_[i] = State::Held;
    } else {
        state_[i] = State::Absent;
    }
    changed_.notify_all();
}

void SpriteFeed::Remake(std::size_t index) {
    sprites_[index] = SpriteBands(library_.recipes()[index], scale_);
    for (int b = sprites_[index].count(); b-- > 0;) queue_.push_front({index, b});
    state_[index] = State::Coming;
    changed_.notify_all();  // the threads help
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
    if (left.empty()) return out;
    changed_.wait(lock, [this] { return started_; });
    auto isWanted = [&left](std::size_t sprite) { return std::find(left.begin(), left.end(), sprite) != left.end(); };
    std::stable_partition(queue_.begin(), queue_.end(), [&](const Band& b) { return isWanted(b.sprite); });
    while (!left.empty()) {
        bool moved = false;
        for (auto it = left.begin(); it != left.end();) {
            const std::size_t i = *it;
            if (state_[i] == State::Held) {
                out.push_back({i, std::move(*finished_[i])});
                finished_[i].reset();
            } else if (state_[i] == State::Absent) {
                // Read back outside the lock; one the file cannot give is painted again.
                std::optional<RgbaImage> image;
                if (const SpriteCache::Reader* reader = reader_.get()) {
                    lock.unlock();
                    image = reader->Read(i);
                    lock.lock();
                }
                moved = true;
                if (!image) {
                    Remake(i);
                    ++it;
                    continue;
                }
                out.push_back({i, std::move(*image)});
            } else {
                ++it;
                continue;
            }
            state_[i] = State::Taken;
            it = left.erase(it);
            moved = true;
        }
        if (left.empty() || moved) continue;
        if (!queue_.empty() && isWanted(queue_.front().sprite)) {
            const Band band = queue_.front();
            queue_.pop_front();
            Paint(band, lock);
        } else {
            changed_.wait(lock);
        }
    }
    if (threads_ == 0 && writer_ && madeCount_ == made_.size()) Commit(lock);
    return out;
}

bool SpriteFeed::Settled() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return threads_ == 0 || settled_;
}

}  // namespace pt
