#include "platform/AtomicFile.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <limits>
#include <string_view>
#include <system_error>

namespace pt {
namespace {

namespace fs = std::filesystem;

// Names tried before giving up on finding a free temporary or aside name.
constexpr int kNameAttempts = 1000;
constexpr std::size_t kReadChunk = 64 * 1024;
constexpr mode_t kFileMode = 0644;

std::atomic<unsigned> tempCounter{0};

constexpr std::string_view kTempMark = ".tmp-";
// The widest process id and write counter a temporary name can carry.
constexpr std::size_t kMostPidDigits = std::numeric_limits<pid_t>::digits10 + 1;
constexpr std::size_t kMostCounterDigits = std::numeric_limits<unsigned>::digits10 + 1;

fs::path FolderOf(const fs::path& file) { return file.has_parent_path() ? file.parent_path() : fs::path("."); }

// "cannot <what> <path>: <reason>", with the reason of the last failed call.
void Tell(std::string* error, std::string_view what, const fs::path& path, int code) {
    if (error != nullptr) {
        *error = std::string("cannot ") + std::string(what) + " " + path.string() + ": " + std::strerror(code);
    }
}

// A new file next to `target` holding `bytes`, synced to the disk; empty on failure.
fs::path CreateSyncedTemp(const fs::path& target, std::string_view bytes, std::string* error) {
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const fs::path temp = TempNameNextTo(target);
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kFileMode);
        if (fd < 0) {
            if (errno == EEXIST) {
                continue;
            }
            Tell(error, "create", temp, errno);
            return {};
        }
        int code = WriteAll(fd, bytes);
        if (code == 0 && ::fsync(fd) != 0) {
            code = errno;
        }
        if (::close(fd) != 0 && code == 0) {
            code = errno;
        }
        if (code != 0) {
            Tell(error, "write", temp, code);
            ::unlink(temp.c_str());
            return {};
        }
        return temp;
    }
    Tell(error, "find a free temporary name beside", target, EEXIST);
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
    return bytes ? CreateSyncedTemp(target, *bytes, nullptr) : fs::path();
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

fs::path TempNameNextTo(const fs::path& target) {
    fs::path name = target;
    name += std::string(kTempMark) + std::to_string(getpid()) + "-" + std::to_string(tempCounter.fetch_add(1));
    return name;
}

int WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        if (written == 0) {
            return ENOSPC;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

bool WriteFileAtomically(const fs::path& file, std::string_view bytes, const fs::path* backup, std::string* error) {
    // Renaming over a folder, a device or a FIFO would destroy it or fail late.
    std::error_code statusError;
    const fs::file_status status = fs::status(file, statusError);
    if (fs::exists(status) && !fs::is_regular_file(status)) {
        if (error != nullptr) {
            *error = "cannot write " + file.string() + ": not a regular file";
        }
        return false;
    }
    const fs::path temp = CreateSyncedTemp(file, bytes, error);
    if (temp.empty()) {
        return false;
    }
    if (backup != nullptr && Exists(file)) {
        const fs::path backupTemp = LinkOrCopyToTemp(file, *backup);
        if (backupTemp.empty() || std::rename(backupTemp.c_str(), backup->c_str()) != 0) {
            Tell(error, "keep the backup", *backup, errno);
            if (!backupTemp.empty()) {
                ::unlink(backupTemp.c_str());
            }
            ::unlink(temp.c_str());
            return false;
        }
    }
    if (std::rename(temp.c_str(), file.c_str()) != 0) {
        Tell(error, "replace", file, errno);
        ::unlink(temp.c_str());
        return false;
    }
    if (!SyncFolder(FolderOf(file))) {
        Tell(error, "sync the folder of", file, errno);
        return false;
    }
    return true;
}

std::optional<std::string> ReadWholeFile(const fs::path& file, std::string* error) {
    // Without O_NONBLOCK, opening a FIFO waits for a writer forever.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        Tell(error, "open", file, errno);
        return std::nullopt;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        if (error != nullptr) {
            *error = "cannot read " + file.string() + ": not a regular file";
        }
        ::close(fd);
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
            Tell(error, "read", file, errno);
            ::close(fd);
            return std::nullopt;
        }
        if (got == 0) {
            break;
        }
        // A file that grows while it is read is stopped at the cap too.
        if (content.size() + static_cast<std::size_t>(got) > kMaxDataFileBytes) {
            if (error != nullptr) {
                *error = "cannot read " + file.string() + ": larger than " + std::to_string(kMaxDataFileBytes) + " bytes";
            }
            ::close(fd);
            return std::nullopt;
        }
        content.append(chunk.data(), static_cast<std::size_t>(got));
    }
    ::close(fd);
    return content;
}

int RemoveStaleTemps(const fs::path& file) {
    const std::string prefix = file.filename().string() + std::string(kTempMark);
    const auto digits = [](std::string_view text) {
        return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
    };
    int removed = 0;
    std::error_code error;
    for (fs::directory_iterator it(FolderOf(file), error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (!name.starts_with(prefix)) {
            continue;
        }
        // "<pid>-<n>", both all digits: only names this code makes.
        const std::string_view rest = std::string_view(name).substr(prefix.size());
        const std::size_t dash = rest.find('-');
        if (dash == std::string_view::npos || !digits(rest.substr(0, dash)) || !digits(rest.substr(dash + 1)) ||
            rest.size() - dash - 1 > kMostCounterDigits || dash > kMostPidDigits) {
            continue;
        }
        std::error_code kindError;
        if (!fs::is_regular_file(fs::symlink_status(it->path(), kindError))) {
            continue;
        }
        const auto pid = static_cast<pid_t>(std::stol(std::string(rest.substr(0, dash))));
        // This process writes nothing while a store opens; another live one may be writing.
        const bool otherWriterAlive = pid != getpid() && pid > 0 && (::kill(pid, 0) == 0 || errno == EPERM);
        if (!otherWriterAlive && ::unlink(it->path().c_str()) == 0) {
            ++removed;
        }
    }
    return removed;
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

void TellFileTrouble(const std::string& line) { std::cerr << "planet-toss: " << line << "\n"; }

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
