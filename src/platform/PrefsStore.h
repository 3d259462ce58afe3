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

    // Reads `file` (creating its folder when missing). A file that is not a JSON object
    // is moved aside and the store starts from the defaults; entries that are not 32-bit
    // integers are dropped, with a copy of the file kept aside.
    explicit PrefsStore(std::filesystem::path file);
    // A store that never touches the disk.
    static PrefsStore InMemory();

    bool HasKey(std::string_view key) const;
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
    // Writes the file at once. When the write fails the value is still kept in memory and
    // reaches the disk with the next set.
    void SetInt(std::string_view key, std::int32_t value);

    // The file format, apart from the disk: nullopt for bytes that are not a JSON object;
    // members that are not 32-bit integers are dropped and counted.
    static std::optional<Map> Parse(std::string_view bytes, int* droppedEntries = nullptr);
    static std::string Serialize(const Map& values);

private:
    PrefsStore() = default;

    std::optional<std::filesystem::path> file_;  // nullopt in memory
    Map values_;
};

}  // namespace pt
