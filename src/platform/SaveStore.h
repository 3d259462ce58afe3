#pragma once
// The save file myFile.qsv: game progress by key, read whole when the game starts, changed
// in memory, and written whole (atomically, the previous good file kept as
// myFile.qsv.bak) only when the game syncs it.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/SaveType.h"

namespace pt {

// One stored value; the alternatives are in SaveType order.
using SaveValue = std::variant<std::int32_t, bool, std::string>;

class SaveStore {
public:
    // Ordered, so the file is written the same way every time.
    using Table = std::map<std::string, SaveValue, std::less<>>;

    // What the game makes of a table that parsed: empty when it can play from it, else why
    // not (an entry it needs was dropped, has another type or holds a value no play can
    // produce). `droppedKeys` are the keys of the members that were not well-formed entries.
    using Check = std::function<std::string(const Table& table, const std::vector<std::string>& droppedKeys)>;

    // What Open found on the disk, for logging and tests.
    struct OpenReport {
        bool fileWasMissing = false;
        // Where a save that could not be used was moved, and why it could not.
        std::optional<std::filesystem::path> movedAside;
        std::string damage;
        // Where a copy of a save with dropped entries was kept, before the next sync rewrites it.
        std::optional<std::filesystem::path> copiedAside;
        bool usedBackup = false;
        int droppedEntries = 0;
        int staleTempsRemoved = 0;
    };

    // Reads `file` (creating its folder when missing). A save that cannot be used (not a
    // regular file, too large, not a JSON object, no usable entry, or refused by `check`)
    // is moved aside; a missing or unusable save falls back to the backup when that is
    // usable, else the store starts empty. Entries the check lets go are dropped and the
    // file copied aside. Temporary files of killed writes are removed. What was moved or
    // used instead is told on stderr. Never fails.
    static SaveStore Open(std::filesystem::path file, const Check& check = {});
    const OpenReport& LastOpen() const { return report_; }

    // A value of another type than asked for counts as missing.
    bool KeyExists(std::string_view key, SaveType type) const;
    bool KeyExists(std::string_view key) const;

    // Missing or other-typed keys give 0, false and "".
    std::int32_t LoadInt(std::string_view key) const;
    bool LoadBool(std::string_view key) const;
    bool LoadBool(std::string_view key, bool defaultValue) const;
    std::string LoadString(std::string_view key) const;

    void SaveInt(std::string_view key, std::int32_t value);
    void SaveBool(std::string_view key, bool value);
    void SaveString(std::string_view key, std::string value);

    // Writes the whole table to the disk. False when that failed; the table in memory and
    // the file on the disk are then both as they were. The first failure after a success
    // is told on stderr with its reason; the next sync tries again.
    [[nodiscard]] bool Sync();
    // Why the last sync did not reach the disk; empty when it did (or none was tried).
    const std::string& WriteError() const { return writeError_; }

    // The file format, apart from the disk: Parse gives nullopt for bytes that are not a
    // JSON object and drops (and counts, and names) the members that are not well-formed
    // entries.
    static std::optional<Table> Parse(std::string_view bytes, int* droppedEntries,
                                      std::vector<std::string>* droppedKeys = nullptr);
    static std::string Serialize(const Table& table);
    std::string Serialize() const { return Serialize(table_); }

private:
    SaveStore(std::filesystem::path file, Table table, OpenReport report, bool diskFileIsGood);

    template <typename T>
    const T* Find(std::string_view key) const;

    std::filesystem::path file_;
    Table table_;
    OpenReport report_;
    // Whether the file on the disk is a clean save, worth keeping as the backup at the
    // next sync (not so for a file moved aside, or one whose bad entries were dropped).
    bool diskFileIsGood_ = false;
    std::string writeError_;
};

}  // namespace pt
