#pragma once
// Whole-file reads and crash-safe whole-file writes for the save file and the
// preferences: after a crash or power cut the target holds the old or the new bytes,
// never a mix.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace pt {

// Writes `bytes` to a fresh temporary file in the same folder, syncs it, and renames it
// over `file`, then syncs the folder. When `backup` (a path in the same folder) is given
// and `file` exists, the current file becomes the backup first, swapped in by rename so
// the backup is always a whole file too. Any failure gives false and leaves no temporary
// file; up to the final rename the old file is untouched (only a failed folder sync comes
// after it, and then the new file may not survive a power cut).
[[nodiscard]] bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes,
                                       const std::filesystem::path* backup = nullptr);

// The whole content of a regular file, or nullopt when it is missing or unreadable.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);

// A file that could not be used is renamed to "<name>.corrupt-<unix time>" (with "-<n>"
// appended when that name is taken) so the player's data is never silently destroyed.
// Returns the new path, or an empty path when the rename failed.
std::filesystem::path MoveAside(const std::filesystem::path& bad);

// Like MoveAside but leaves `bad` in place: for a file that is still used in part and
// will be rewritten later.
std::filesystem::path CopyAside(const std::filesystem::path& bad);

}  // namespace pt
