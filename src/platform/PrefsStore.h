#pragma once
// Settings and one-time flags (sound, music, vibration, consent, rate prompt, reset
// count): 32-bit integers by key in a small JSON file that is rewritten, atomically, on
// every change, so nothing has to remember to save it.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace pt {

class PrefsStore {
public:
    using Map = std::map<std::string, std::int32_t, std::less<>>;

    // Reads `file` (creating its folder when missing). A file that cannot be read (not a
    // regular file, too large) or is not a JSON object is moved aside and the store starts
    // from the defaults; entries that are not 32-bit integers are dropped, with a copy of
    // the file kept aside. Both are told on stderr, as are temporary files of killed
    // writes, which are removed.
    explicit PrefsStore(std::filesystem::path file);
    // A store that never touches the disk.
    static PrefsStore InMemory();

    bool HasKey(std::string_view key) const;
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
    // Writes the file at once. When the write fails the value is still kept in memory and
    // reaches the disk with the next set or flush; the first failure after a success is
    // told on stderr with its reason.
    void SetInt(std::string_view key, std::int32_t value);
    // Writes the file again when a write has failed since the last one that worked.
    void Flush();
    // Why the last write did not reach the disk; empty when it did (or none was tried).
    const std::string& WriteError() const { return writeError_; }

    // The file format, apart from the disk: nullopt for bytes that are not a JSON object;
    // members that are not 32-bit integers are dropped and counted.
    static std::optional<Map> Parse(std::string_view bytes, int* droppedEntries = nullptr);
    static std::string Serialize(const Map& values);

private:
    PrefsStore() = default;
    void Write();

    std::optional<std::filesystem::path> file_;  // nullopt in memory
    Map values_;
    std::string writeError_;
};

}  // namespace pt
