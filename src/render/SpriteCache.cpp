/*
 * Keeps rasterised sprites in one file per scale and hands them back only if every check passes.
 * The file holds a header, then the width and height of each sprite, the pixels of each sprite in
 * library order, and a checksum of all that comes before it. Open recomputes the key and the
 * layout from the library, sums up the whole file and returns a Reader; Load is Open followed by a
 * Read of each sprite. Writing goes either through Store, in one pass, or through StartWriting,
 * then Put for each sprite, then Commit. Both write a temporary file and rename it, and both must
 * cut the data into the same pieces as Open, because the checksum depends on where pieces end.
 */
#include "render/SpriteCache.h"

#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <string_view>
#include <vector>

#include "platform/AtomicFile.h"
#include "platform/SpriteLibrary.h"
#include "render/SpriteRasterizer.h"

namespace pt {

namespace {

// The file's first bytes; the digits change with the layout below.
constexpr char kMagic[8] = {'P', 'T', 'S', 'P', 'R', 'T', '0', '1'};
constexpr std::uint32_t kGnuBuildIdNote = 3;  // NT_GNU_BUILD_ID

// A running 64-bit checksum, eight bytes a step (damage shows; nothing here is secret).
class Checksum {
public:
    // The sum depends on how the data is cut: bytes left over after the last whole eight are mixed
    // one a step. Twelve bytes added at once make one word step and four byte steps; adding 8 and
    // then 4 gives the same, but 4 and then 8 does not. A piece may therefore be split only at
    // multiples of eight from its start.
    void Add(const void* data, std::size_t n) {
        const auto* bytes = static_cast<const std::uint8_t*>(data);
        std::size_t i = 0;
        for (; i + 8 <= n; i += 8) {
            std::uint64_t word = 0;
            // Copied rather than read through a cast pointer, since the data need not be aligned
            // for a 64-bit load.
            std::memcpy(&word, bytes + i, 8);
            Mix(word);
        }
        for (; i < n; ++i) Mix(bytes[i]);
    }
    std::uint64_t value() const { return h_; }

private:
    // Multiplying by an odd number and the shifted xor can both be undone, so two different words
    // mixed into the same state leave different states. The multiplication carries changes upwards
    // only; the shift brings them back down to the low bits.
    void Mix(std::uint64_t word) {
        h_ = (h_ ^ word) * 0x9E3779B97F4A7C15ull;
        h_ ^= h_ >> 29;
    }
    std::uint64_t h_ = 0xCBF29CE484222325ull;
};

// The GNU build id the linker gave this executable (every build gets its own), as bytes.
std::string BuildId() {
    // Stays empty when no matching note is found, and then Open, StartWriting and Store all
    // decline to work.
    std::string id;
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* out) {
            // The first object is the executable itself.
            for (int i = 0; i < info->dlpi_phnum; ++i) {
                const ElfW(Phdr)& segment = info->dlpi_phdr[i];
                if (segment.p_type != PT_NOTE) continue;
                // The segment's address in the file is relative; dlpi_addr is where the executable
                // was actually loaded.
                const auto* at = reinterpret_cast<const std::uint8_t*>(info->dlpi_addr + segment.p_vaddr);
                const std::uint8_t* end = at + segment.p_memsz;
                while (at + sizeof(ElfW(Nhdr)) <= end) {
                    ElfW(Nhdr) note;
                    std::memcpy(&note, at, sizeof note);
                    const std::uint8_t* name = at + sizeof note;
                    // Name and descriptor are each padded to four bytes: a length of 5 takes (5 +
                    // 3) & ~3 = 8 bytes, a length of 20 stays 20.
                    const std::uint8_t* desc = name + ((note.n_namesz + 3u) & ~3u);
                    const std::uint8_t* next = desc + ((note.n_descsz + 3u) & ~3u);
                    // A note that would run past its segment ends the walk of this segment only;
                    // later note segments are still looked at.
                    if (next > end) break;
                    // The length of 4 counts the terminating zero, which the comparison covers
                    // too.
                    if (note.n_type == kGnuBuildIdNote && note.n_namesz == 4 && std::memcmp(name, "GNU", 4) == 0) {
                        static_cast<std::string*>(out)->assign(reinterpret_cast<const char*>(desc), note.n_descsz);
                        return 1;
                    }
                    at = next;
                }
            }
            // A non-zero result stops dl_iterate_phdr, so the shared libraries, with build ids of
            // their own, are not visited.
            return 1;
        },
        &id);
    return id;
}

// What the kept sprites must have been made from: this build, the recipes' names and
// sizes, and the scale.
std::uint64_t KeyOf(const std::string& build, const SpriteLibrary& library, float scale) {
    Checksum key;
    key.Add(build.data(), build.size());
    key.Add(&scale, sizeof scale);
    for (const SpriteRecipe& r : library.recipes()) {
        key.Add(r.name.data(), r.name.size() + 1);
        const std::int32_t numbers[3] = {r.width, r.height, static_cast<std::int32_t>(r.shapes.size())};
        key.Add(numbers, sizeof numbers);
    }
    return key.value();
}

// Written and read as raw bytes: 8 + 8 + 4 + 4 = 24, with no padding. The last field fills what
// would otherwise be padding of no set value, which would get into the checksum.
struct Header {
    char magic[8];
    std::uint64_t key;
    std::uint32_t count;
    std::uint32_t unused;
};

// A file descriptor closed when it goes.
class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    // Gives up the descriptor first, so the destructor does not close it a second time. The result
    // matters because a delayed write error may show only on closing.
    bool Close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

// Exactly n bytes, or false.
bool ReadExactly(int fd, void* into, std::size_t n) {
    auto* at = static_cast<char*>(into);
    while (n > 0) {
        const ssize_t got = ::read(fd, at, n);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;
        at += got;
        n -= static_cast<std::size_t>(got);
    }
    return true;
}

// All n bytes at `offset`, or false.
bool WriteAllAt(int fd, const void* from, std::size_t n, std::uint64_t offset) {
    const auto* at = static_cast<const char*>(from);
    while (n > 0) {
        const ssize_t put = ::pwrite(fd, at, n, static_cast<off_t>(offset));
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return false;
        at += put;
        n -= static_cast<std::size_t>(put);
        offset += static_cast<std::uint64_t>(put);
    }
    return true;
}

}  // namespace

SpriteCache::SpriteCache(std::filesystem::path folder) : folder_(std::move(folder)), build_(BuildId()) {}

std::filesystem::path SpriteCache::DefaultFolder() {
    // Relative paths in these are to be ignored, as the XDG base directory rules say.
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg != nullptr && xdg[0] == '/')
        return std::filesystem::path(xdg) / "planet-toss";
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/')
        return std::filesystem::path(home) / ".cache" / "planet-toss";
    return {};
}

// Named by the bits of the float, so scales that differ at all get separate files: 1.0 gives
// sprites-3f800000.bin, 1.5 gives sprites-3fc00000.bin.
std::filesystem::path SpriteCache::FileFor(float scale) const {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &scale, sizeof bits);
    char name[32];
    std::snprintf(name, sizeof name, "sprites-%08x.bin", bits);
    return folder_ / name;
}

// The pixels are read twice, once by Open for the checksums and once here. One sprite that fails
// to read back discards them all.
std::optional<AtlasImages> SpriteCache::Load(const SpriteLibrary& library, float scale) const {
    const std::unique_ptr<Reader> reader = Open(library, scale);
    if (!reader) return std::nullopt;
    AtlasImages kept;
    kept.scale = scale;
    for (std::size_t i = 0; i < reader->sums_.size(); ++i) {
        std::optional<RgbaImage> image = reader->Read(i);
        if (!image) return std::nullopt;
        kept.images.push_back(std::move(*image));
    }
    return kept;
}

std::unique_ptr<SpriteCache::Reader> SpriteCache::Open(const SpriteLibrary& library, float scale) const {
    if (folder_.empty() || build_.empty()) return nullptr;
    // The descriptor goes straight into the reader, so each early return below closes it through
    // the destructor.
    std::unique_ptr<Reader> reader(new Reader());
    // Never blocks on a FIFO or a device put in the file's place; only a regular file of
    // a believable size is read.
    reader->fd_ = ::open(FileFor(scale).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    const int fd = reader->fd_;
    struct stat info {};
    if (fd < 0 || ::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) return nullptr;
    const auto fileBytes = static_cast<std::uintmax_t>(info.st_size);
    if (fileBytes > kMaxFileBytes) return nullptr;

    const std::vector<SpriteRecipe>& recipes = library.recipes();
    Checksum sum;
    Header header{};
    if (!ReadExactly(fd, &header, sizeof header)) return nullptr;
    sum.Add(&header, sizeof header);
    if (std::memcmp(header.magic, kMagic, sizeof kMagic) != 0 || header.key != KeyOf(build_, library, scale) ||
        header.count != recipes.size())
        return nullptr;
    // Every sprite must be the size rasterising its recipe gives, and the file exactly
    // as long as those sizes say, before any pixel is read.
    std::vector<std::uint32_t>& sizes = reader->sizes_;
    sizes.resize(2 * recipes.size());
    if (!ReadExactly(fd, sizes.data(), sizes.size() * sizeof(std::uint32_t))) return nullptr;
    sum.Add(sizes.data(), sizes.size() * sizeof(std::uint32_t));
    // Runs along as the offset of the next sprite. Three sprites of 10 x 10 start at 24 + 24 = 48,
    // then 448 and 848; the checksum is at 1248 and the file must be 1256 bytes long.
    std::uintmax_t at = sizeof header + sizes.size() * sizeof(std::uint32_t);
    for (std::size_t i = 0; i < recipes.size(); ++i) {
        const auto w = static_cast<std::uint32_t>(ScaledPixels(recipes[i].width, scale));
        const auto h = static_cast<std::uint32_t>(ScaledPixels(recipes[i].height, scale));
        if (sizes[2 * i] != w || sizes[2 * i + 1] != h) return nullptr;
        reader->offsets_.push_back(at);
        at += std::uintmax_t{w} * h * 4;
    }
    if (at + sizeof(std::uint64_t) != fileBytes) return nullptr;

    // Summed up a chunk at a time (whole words, so it sums up as one piece would), each
    // sprite on its own too, for reading it back later.
    std::vector<char> chunk(std::size_t{1} << 16);
    for (std::size_t i = 0; i < recipes.size(); ++i) {
        Checksum own;
        for (std::uintmax_t left = std::uintmax_t{sizes[2 * i]} * sizes[2 * i + 1] * 4; left > 0;) {
            const std::size_t n = static_cast<std::size_t>(std::min<std::uintmax_t>(chunk.size(), left));
            if (!ReadExactly(fd, chunk.data(), n)) return nullptr;
            sum.Add(chunk.data(), n);
            own.Add(chunk.data(), n);
            left -= n;
        }
        // The length of this list also serves as the number of sprites, in Load's loop and in
        // Read's bounds check.
        reader->sums_.push_back(own.value());
    }
    std::uint64_t stored = 0;
    if (!ReadExactly(fd, &stored, sizeof stored) || stored != sum.value()) return nullptr;
    return reader;
}

SpriteCache::Reader::~Reader() {
    if (fd_ >= 0) ::close(fd_);
}

// pread does not move the shared file position and the reader's lists no longer change, so calls
// may overlap. A newer file renamed over this one does not disturb it: the open descriptor still
// refers to the old file.
std::optional<RgbaImage> SpriteCache::Reader::Read(std::size_t index) const {
    if (index >= sums_.size()) return std::nullopt;
    RgbaImage image;
    image.width = static_cast<int>(sizes_[2 * index]);
    image.height = static_cast<int>(sizes_[2 * index + 1]);
    image.pixels.resize(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4);
    auto* into = reinterpret_cast<char*>(image.pixels.data());
    for (std::size_t done = 0; done < image.pixels.size();) {
        const ssize_t got = ::pread(fd_, into + done, image.pixels.size() - done, static_cast<off_t>(offsets_[index] + done));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return std::nullopt;
        done += static_cast<std::size_t>(got);
    }
    Checksum own;
    own.Add(image.pixels.data(), image.pixels.size());
    if (own.value() != sums_[index]) return std::nullopt;
    return image;
}

// Lays out the whole file from the recipes before any sprite exists, so that Put can write each
// one to a fixed place in any order.
std::unique_ptr<SpriteCache::Writer> SpriteCache::StartWriting(const SpriteLibrary& library, float scale) const {
    if (folder_.empty() || build_.empty()) return nullptr;
    std::error_code error;
    // A failure here is not looked at: without the folder, the open below fails and nullptr is
    // returned.
    std::filesystem::create_directories(folder_, error);
    std::unique_ptr<Writer> w(new Writer());
    w->file_ = FileFor(scale);
    RemoveStaleTemps(w->file_);  // left by a run killed while it wrote
    w->temp_ = TempNameNextTo(w->file_);
    // Opened for reading as well because Commit reads the file back to sum it up. O_EXCL refuses a
    // name already taken; the destructor then removes nothing, as fd_ stays negative.
    w->fd_ = ::open(w->temp_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (w->fd_ < 0) return nullptr;
    const std::vector<SpriteRecipe>& recipes = library.recipes();
    Header header{};
    std::memcpy(header.magic, kMagic, sizeof kMagic);
    header.key = KeyOf(build_, library, scale);
    header.count = static_cast<std::uint32_t>(recipes.size());
    std::vector<std::uint32_t> sizes;
    for (const SpriteRecipe& r : recipes) {
        sizes.push_back(static_cast<std::uint32_t>(ScaledPixels(r.width, scale)));
        sizes.push_back(static_cast<std::uint32_t>(ScaledPixels(r.height, scale)));
    }
    std::uint64_t at = sizeof header + sizes.size() * sizeof(std::uint32_t);
    for (std::size_t i = 0; i < recipes.size(); ++i) {
        w->offsets_.push_back(at);
        w->bytes_.push_back(std::uint64_t{sizes[2 * i]} * sizes[2 * i + 1] * 4);
        at += w->bytes_.back();
    }
    w->offsets_.push_back(at);
    // Atomics can be neither copied nor moved, so the list is made at its full length, all false,
    // instead of being grown.
    w->written_ = std::vector<std::atomic<bool>>(recipes.size());
    if (!WriteAllAt(w->fd_, &header, sizeof header, 0) || !WriteAllAt(w->fd_, sizes.data(), sizes.size() * sizeof(std::uint32_t), sizeof header))
        return nullptr;
    return w;
}

SpriteCache::Writer::~Writer() {
    // An open descriptor marks a temporary file still to be cleared away; Commit sets it to -1
    // once it has taken over.
    if (fd_ >= 0) {
        ::close(fd_);
        std::error_code error;
        std::filesystem::remove(temp_, error);
    }
}

// The exchange claims the sprite before its pixels are written, so a second Put of the same index
// fails even from another thread. Any failure is remembered and makes Commit refuse the file. As
// the mark precedes the write, Commit must wait until all Put calls have returned.
bool SpriteCache::Writer::Put(std::size_t index, const RgbaImage& image) {
    const bool fits = index < written_.size() && image.pixels.size() == bytes_[index] &&
                      std::uint64_t{static_cast<std::uint32_t>(image.width)} * static_cast<std::uint32_t>(image.height) * 4 == bytes_[index];
    if (!fits || written_[index].exchange(true) || !WriteAllAt(fd_, image.pixels.data(), image.pixels.size(), offsets_[index])) {
        failed_ = true;
        return false;
    }
    return true;
}

bool SpriteCache::Writer::Commit() {
    if (fd_ < 0) return false;
    bool ok = !failed_;
    for (const std::atomic<bool>& w : written_) ok = ok && w;
    // The checksum runs over the file as it stands, read back piece by piece the way Load
    // sums it up: the header, the sizes, then each sprite (chunks of whole words, so
    // reading in chunks sums up the same).
    Checksum sum;
    std::vector<char> chunk(std::size_t{1} << 16);
    // The borders between pieces: for three 10 x 10 sprites 0, 24, 48, 448, 848 and 1248. Each
    // sprite has to begin a new piece, as its length may not be a multiple of eight.
    std::vector<std::uint64_t> pieces{0, sizeof(Header), offsets_.front()};
    pieces.insert(pieces.end(), offsets_.begin() + 1, offsets_.end());
    for (std::size_t p = 0; ok && p + 1 < pieces.size(); ++p) {
        for (std::uint64_t at = pieces[p]; ok && at < pieces[p + 1];) {
            const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(chunk.size(), pieces[p + 1] - at));
            const ssize_t got = ::pread(fd_, chunk.data(), n, static_cast<off_t>(at));
            if (got < 0 && errno == EINTR) continue;
            // A short read is a failure and is not resumed: going on from an offset that splits a
            // word would change the sum.
            ok = got == static_cast<ssize_t>(n);
            if (ok) sum.Add(chunk.data(), n);
            at += n;
        }
    }
    const std::uint64_t checksum = sum.value();
    ok = ok && WriteAllAt(fd_, &checksum, sizeof checksum, offsets_.back());
    const int fd = fd_;
    fd_ = -1;
    // The close comes first in the condition so that it happens even after an earlier failure; the
    // rename below needs both to have gone well.
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temp_.c_str(), file_.c_str()) == 0;
    std::error_code error;
    if (!ok) std::filesystem::remove(temp_, error);
    return ok;
}

// Only the number of images is compared with the library. Their sizes are written as they are, and
// Open turns the file away if they differ from what the recipes give.
bool SpriteCache::Store(const SpriteLibrary& library, const AtlasImages& images) const {
    if (folder_.empty() || build_.empty() || images.images.size() != library.size()) return false;
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    const std::filesystem::path file = FileFor(images.scale);
    // Written beside the file and renamed over it: a reader sees the old file or the new
    // one, and a cut-short write never carries the file's name.
    RemoveStaleTemps(file);  // left by a run killed while it wrote
    const std::filesystem::path temp = TempNameNextTo(file);
    Fd fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (fd.get() < 0) return false;
    Checksum sum;
    // Sums and writes in the same step, so the pieces are the header, the sizes and each sprite,
    // just as Open adds them. The checksum itself is written without it.
    auto put = [&](const void* bytes, std::size_t n) {
        sum.Add(bytes, n);
        return WriteAll(fd.get(), std::string_view(static_cast<const char*>(bytes), n)) == 0;
    };
    Header header{};
    std::memcpy(header.magic, kMagic, sizeof kMagic);
    header.key = KeyOf(build_, library, images.scale);
    header.count = static_cast<std::uint32_t>(images.images.size());
    std::vector<std::uint32_t> sizes;
    for (const RgbaImage& image : images.images) {
        sizes.push_back(static_cast<std::uint32_t>(image.width));
        sizes.push_back(static_cast<std::uint32_t>(image.height));
    }
    bool ok = put(&header, sizeof header) && put(sizes.data(), sizes.size() * sizeof(std::uint32_t));
    for (const RgbaImage& image : images.images) ok = ok && put(image.pixels.data(), image.pixels.size());
    const std::uint64_t checksum = sum.value();
    ok = ok && WriteAll(fd.get(), std::string_view(reinterpret_cast<const char*>(&checksum), sizeof checksum)) == 0;
    ok = fd.Close() && ok;
    ok = ok && ::rename(temp.c_str(), file.c_str()) == 0;
    if (!ok) std::filesystem::remove(temp, error);
    return ok;
}

}  // namespace pt
