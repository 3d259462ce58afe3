#include "platform/AtomicFile.h"

#include <fcntl.h>
#include <sys/types.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <system_error>

namespace pt {
namespace {

namespace fs = std::filesystem;

// Names tried before giving up on finding a free temporary or aside name.
constexpr int kNameAttempts = 1000;
constexpr std::size_t kReadChunk = 64 * 1024;
constexpr mode_t kFileMode = 0644;

std::atomic<unsigned> tempCounter{0};

fs::path FolderOf(const fs::path& file) { return file.has_parent_path() ? file.parent_path() : fs::path("."); }

// The process id keeps two running copies of the game apart, the counter two writes of one.
fs::path TempNameNextTo(const fs::path& target) {
    fs::path name = target;
    name += ".tmp-" + std::to_string(getpid()) + "-" + std::to_string(tempCounter.fetch_add(1));
    return name;
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// A new file next to `target` holding `bytes`, synced to the disk; empty on failure.
fs::path CreateSyncedTemp(const fs::path& target, std::string_view bytes) {
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const fs::path temp = TempNameNextTo(target);
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kFileMode);
        if (fd < 0) {
            if (errno == EEXIST) {
                continue;
            }
            return {};
        }
        bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
        ok = ::close(fd) == 0 && ok;
        if (!ok) {
            ::unlink(temp.c_str());
            return {};
        }
        return temp;
    }
    return {};
}

// A second name for `source` next to `target`: a hard link (the old bytes stay reachable
// after `source` is replaced by rename), or a copy where the filesystem has no links.
fs::path LinkOrCopyToTemp(const fs::path& source, const fs::path& target) {
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const fs::path temp = TempNameNextTo(target);
        if (::link(source.c_str(), temp.c_str()) == 0) {
            return temp;
        }
        if (errno != EEXIST) {
            break;
        }
    }
    const std::optional<std::string> bytes = ReadWholeFile(source);
    return bytes ? CreateSyncedTemp(target, *bytes) : fs::path();
}

bool SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    // Some filesystems cannot sync a folder at all (EINVAL); the rename has happened anyway.
    const bool ok = ::fsync(fd) == 0 || errno == EINVAL;
    ::close(fd);
    return ok;
}

bool Exists(const fs::path& file) {
    std::error_code error;
    return fs::exists(fs::symlink_status(file, error));
}

// "<name>.corrupt-<unix time>", then "-1", "-2", ... when taken; empty when none is free.
fs::path AsideName(const fs::path& bad) {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    fs::path base = bad;
    // Appended piece by piece: GCC 12 at -O3 takes "text" + std::string for an overflowing copy.
    base += ".corrupt-";
    base += std::to_string(std::chrono::duration_cast<std::chrono::seconds>(now).count());
    for (int n = 0; n < kNameAttempts; ++n) {
        fs::path candidate = base;
        if (n > 0) {
            candidate += "-";
            candidate += std::to_string(n);
        }
        if (!Exists(candidate)) {
            return candidate;
        }
    }
    return {};
}

}  // namespace

bool WriteFileAtomically(const fs::path& file, std::string_view bytes, const fs::path* backup) {
    const fs::path temp = CreateSyncedTemp(file, bytes);
    if (temp.empty()) {
        return false;
    }
    if (backup != nullptr && Exists(file)) {
        const fs::path backupTemp = LinkOrCopyToTemp(file, *backup);
        if (backupTemp.empty() || std::rename(backupTemp.c_str(), backup->c_str()) != 0) {
            if (!backupTemp.empty()) {
                ::unlink(backupTemp.c_str());
            }
            ::unlink(temp.c_str());
            return false;
        }
    }
    if (std::rename(temp.c_str(), file.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    return SyncFolder(FolderOf(file));
}

std::optional<std::string> ReadWholeFile(const fs::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return std::nullopt;
    }
    std::string content;
    std::array<char, kReadChunk> chunk{};
    for (;;) {
        const ssize_t got = ::read(fd, chunk.data(), chunk.size());
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            ::close(fd);
            return std::nullopt;
        }
        if (got == 0) {
            break;
        }
        content.append(chunk.data(), static_cast<std::size_t>(got));
    }
    ::close(fd);
    return content;
}

fs::path MoveAside(const fs::path& bad) {
    const fs::path aside = AsideName(bad);
    if (aside.empty()) {
        return {};
    }
    std::error_code error;
    fs::rename(bad, aside, error);
    return error ? fs::path() : aside;
}

fs::path CopyAside(const fs::path& bad) {
    const fs::path aside = AsideName(bad);
    if (aside.empty()) {
        return {};
    }
    std::error_code error;
    fs::copy_file(bad, aside, fs::copy_options::none, error);
    return error ? fs::path() : aside;
}

}  // namespace pt
