#pragma once
// Whole-file reads and crash-safe whole-file writes for the save file and the
// preferences: after a crash or power cut the target holds the old or the new bytes,
// never a mix.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace pt {

// The most a data file (or one automation request) may hold: far above any real save
// (a few tens of kilobytes), so that a file that never ends cannot eat the memory.
constexpr std::size_t kMaxDataFileBytes = std::size_t{1} << 20;

// Writes `bytes` to a fresh temporary file in the same folder, syncs it, and renames it
// over `file`, then syncs the folder. When `backup` (a path in the same folder) is given
// and `file` exists, the current file becomes the backup first, swapped in by rename so
// the backup is always a whole file too. Any failure gives false and leaves no temporary
// file; up to the final rename the old file is untouched (only a failed folder sync comes
// after it, and then the new file may not survive a power cut). A target that exists and
// is not a regular file is refused. `error`, when given, receives what went wrong.
[[nodiscard]] bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes,
                                       const std::filesystem::path* backup = nullptr, std::string* error = nullptr);

// The whole content of a regular file of at most kMaxDataFileBytes, or nullopt when it is
// missing, unreadable, not a regular file (a FIFO, a device, a folder) or larger.
// Opening never blocks. `error`, when given, receives why the file was not read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file, std::string* error = nullptr);

// Removes the temporary files "<name>.tmp-<pid>-<n>" that a write of `file` leaves behind
// when the game is killed in the middle of it, unless the process that made them still
// runs (another copy of the game writing at this moment). Returns how many went.
int RemoveStaleTemps(const std::filesystem::path& file);

// A fresh name "<name>.tmp-<pid>-<n>" beside `file` for a write that is renamed over it
// when whole: the process id keeps two running copies of the game apart, the counter two
// writes of one, and RemoveStaleTemps knows the name.
std::filesystem::path TempNameNextTo(const std::filesystem::path& file);

// Writes every byte to `fd`: 0 when all went, else the reason; a write that takes no byte
// at all (a full device answering 0) counts as no space.
int WriteAll(int fd, std::string_view bytes);

// A file that could not be used is renamed to "<name>.corrupt-<unix time>" (with "-<n>"
// appended when that name is taken) so the player's data is never silently destroyed.
// Returns the new path, or an empty path when the rename failed.
std::filesystem::path MoveAside(const std::filesystem::path& bad);

// One line on stderr about the game's files ("planet-toss: ..."): what was moved aside,
// what cannot be written. The game writes no other log.
void TellFileTrouble(const std::string& line);

// Like MoveAside but leaves `bad` in place: for a file that is still used in part and
// will be rewritten later.
std::filesystem::path CopyAside(const std::filesystem::path& bad);

}  // namespace pt
