#include "platform/SaveStore.h"

#include <array>
#include <nlohmann/json.hpp>
#include <system_error>
#include <utility>

#include "platform/AtomicFile.h"
#include "platform/JsonInt32.h"

namespace pt {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

constexpr const char* kTypeMember = "__type";
constexpr const char* kValueMember = "value";
// The "__type" names, in SaveType order.
constexpr std::array<std::string_view, 3> kTypeNames{"int", "bool", "string"};
static_assert(std::variant_size_v<SaveValue> == kTypeNames.size());

std::string_view TypeName(SaveType type) { return kTypeNames[static_cast<std::size_t>(type)]; }

fs::path BackupOf(const fs::path& file) {
    fs::path backup = file;
    backup += ".bak";
    return backup;
}

// A well-formed entry is {"__type": <known name>, "value": <a value of that type>}.
std::optional<SaveValue> EntryValue(const Json& entry) {
    if (!entry.is_object()) {
        return std::nullopt;
    }
    const auto type = entry.find(kTypeMember);
    const auto value = entry.find(kValueMember);
    if (type == entry.end() || value == entry.end() || !type->is_string()) {
        return std::nullopt;
    }
    const auto& name = type->get_ref<const std::string&>();
    if (name == TypeName(SaveType::Int)) {
        if (const std::optional<std::int32_t> number = JsonInt32(*value)) {
            return SaveValue(std::in_place_type<std::int32_t>, *number);
        }
        return std::nullopt;
    }
    if (name == TypeName(SaveType::Bool) && value->is_boolean()) {
        return SaveValue(std::in_place_type<bool>, value->get<bool>());
    }
    if (name == TypeName(SaveType::String) && value->is_string()) {
        return SaveValue(std::in_place_type<std::string>, value->get<std::string>());
    }
    return std::nullopt;
}

// What one file on the disk holds for the game.
struct LoadedFile {
    enum class Kind { Missing, Usable, Damaged };
    Kind kind = Kind::Missing;
    SaveStore::Table table;
    int dropped = 0;
    std::string damage;  // why a damaged file cannot be used
};

LoadedFile Load(const fs::path& file, const SaveStore::Check& check) {
    LoadedFile loaded;
    std::error_code error;
    if (!fs::exists(fs::symlink_status(file, error))) {
        return loaded;
    }
    loaded.kind = LoadedFile::Kind::Damaged;
    std::string readError;
    const std::optional<std::string> bytes = ReadWholeFile(file, &readError);
    if (!bytes) {
        loaded.damage = readError;
        return loaded;
    }
    std::vector<std::string> droppedKeys;
    std::optional<SaveStore::Table> table = SaveStore::Parse(*bytes, &loaded.dropped, &droppedKeys);
    if (!table) {
        loaded.damage = "not a JSON object";
        return loaded;
    }
    if (table->empty()) {
        loaded.damage = "no usable entry";
        return loaded;
    }
    if (check) {
        loaded.damage = check(*table, droppedKeys);
        if (!loaded.damage.empty()) {
            return loaded;
        }
    }
    loaded.kind = LoadedFile::Kind::Usable;
    loaded.table = std::move(*table);
    return loaded;
}

std::optional<fs::path> UnlessEmpty(fs::path path) {
    return path.empty() ? std::nullopt : std::optional<fs::path>(std::move(path));
}

// A damaged file is kept under another name for a look later; returns that name.
std::optional<fs::path> KeepSaveAside(const fs::path& file, const std::string& damage) {
    std::optional<fs::path> aside = UnlessEmpty(MoveAside(file));
    if (aside) {
        TellFileTrouble(file.string() + " cannot be used (" + damage + "); it is kept as " + aside->string());
    } else {
        TellFileTrouble(file.string() + " cannot be used (" + damage + ") nor moved aside");
    }
    return aside;
}

// A file used without its malformed entries is copied aside before the next sync rewrites it.
std::optional<fs::path> CopyPartial(const fs::path& file, int dropped) {
    std::optional<fs::path> copy = UnlessEmpty(CopyAside(file));
    if (copy) {
        TellFileTrouble(file.string() + " had " + std::to_string(dropped) +
                        " malformed entries; the whole file is kept as " + copy->string());
    }
    return copy;
}

}  // namespace

SaveStore::SaveStore(fs::path file, Table table, OpenReport report, bool diskFileIsGood)
    : file_(std::move(file)), table_(std::move(table)), report_(std::move(report)), diskFileIsGood_(diskFileIsGood) {}

SaveStore SaveStore::Open(fs::path file, const Check& check) {
    std::error_code error;
    if (file.has_parent_path()) {
        fs::create_directories(file.parent_path(), error);
    }
    const fs::path backup = BackupOf(file);
    OpenReport report;
    report.staleTempsRemoved = RemoveStaleTemps(file) + RemoveStaleTemps(backup);
    // A folder, FIFO or device where the backup goes would stop every sync (a save cannot
    // be renamed over a folder): it is kept aside at once, whatever the save holds.
    const fs::file_status backupStatus = fs::status(backup, error);
    if (fs::exists(backupStatus) && !fs::is_regular_file(backupStatus)) {
        KeepSaveAside(backup, "not a regular file");
    }
    LoadedFile save = Load(file, check);
    if (save.kind == LoadedFile::Kind::Usable) {
        report.droppedEntries = save.dropped;
        if (save.dropped == 0) {
            return SaveStore(std::move(file), std::move(save.table), report, true);
        }
        report.copiedAside = CopyPartial(file, save.dropped);
        return SaveStore(std::move(file), std::move(save.table), report, false);
    }
    if (save.kind == LoadedFile::Kind::Missing) {
        report.fileWasMissing = true;
    } else {
        report.damage = save.damage;
        report.movedAside = KeepSaveAside(file, save.damage);
    }
    // A missing save with a backup beside it is also a crash between moving a bad save
    // aside and the next sync: the backup is the player's progress then. The backup is
    // not replaced until a sync has written a save of this run's own.
    LoadedFile kept = Load(backup, check);
    if (kept.kind == LoadedFile::Kind::Usable) {
        report.usedBackup = true;
        report.droppedEntries = kept.dropped;
        if (kept.dropped > 0) {
            report.copiedAside = CopyPartial(backup, kept.dropped);
        }
        if (!report.fileWasMissing) {
            TellFileTrouble("progress is loaded from the backup " + backup.string());
        }
        return SaveStore(std::move(file), std::move(kept.table), report, false);
    }
    if (kept.kind == LoadedFile::Kind::Damaged) {
        KeepSaveAside(backup, kept.damage);
    }
    return SaveStore(std::move(file), {}, report, false);
}

template <typename T>
const T* SaveStore::Find(std::string_view key) const {
    const auto entry = table_.find(key);
    return entry == table_.end() ? nullptr : std::get_if<T>(&entry->second);
}

bool SaveStore::KeyExists(std::string_view key, SaveType type) const {
    const auto entry = table_.find(key);
    return entry != table_.end() && entry->second.index() == static_cast<std::size_t>(type);
}

bool SaveStore::KeyExists(std::string_view key) const { return table_.find(key) != table_.end(); }

std::int32_t SaveStore::LoadInt(std::string_view key) const {
    const auto* value = Find<std::int32_t>(key);
    return value != nullptr ? *value : 0;
}

bool SaveStore::LoadBool(std::string_view key) const { return LoadBool(key, false); }

bool SaveStore::LoadBool(std::string_view key, bool defaultValue) const {
    const auto* value = Find<bool>(key);
    return value != nullptr ? *value : defaultValue;
}

std::string SaveStore::LoadString(std::string_view key) const {
    const auto* value = Find<std::string>(key);
    return value != nullptr ? *value : std::string();
}

void SaveStore::SaveInt(std::string_view key, std::int32_t value) {
    table_.insert_or_assign(std::string(key), SaveValue(std::in_place_type<std::int32_t>, value));
}

void SaveStore::SaveBool(std::string_view key, bool value) {
    table_.insert_or_assign(std::string(key), SaveValue(std::in_place_type<bool>, value));
}

void SaveStore::SaveString(std::string_view key, std::string value) {
    table_.insert_or_assign(std::string(key), SaveValue(std::in_place_type<std::string>, std::move(value)));
}

bool SaveStore::Sync() {
    const fs::path backup = BackupOf(file_);
    std::string error;
    if (!WriteFileAtomically(file_, Serialize(), diskFileIsGood_ ? &backup : nullptr, &error)) {
        // Told once: a game that keeps failing would otherwise repeat it at every save.
        if (writeError_.empty()) {
            TellFileTrouble("progress can't be saved: " + error + "; it is kept in memory and saved again at the next save");
        }
        writeError_ = error.empty() ? "unknown error" : error;
        return false;
    }
    if (!writeError_.empty()) {
        TellFileTrouble("progress is saved again in " + file_.string());
        writeError_.clear();
    }
    diskFileIsGood_ = true;
    return true;
}

std::optional<SaveStore::Table> SaveStore::Parse(std::string_view bytes, int* droppedEntries,
                                                 std::vector<std::string>* droppedKeys) {
    const Json document = Json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        return std::nullopt;
    }
    Table table;
    int dropped = 0;
    for (const auto& [key, entry] : document.items()) {
        if (std::optional<SaveValue> value = EntryValue(entry)) {
            table.emplace(key, std::move(*value));
        } else {
            ++dropped;
            if (droppedKeys != nullptr) {
                droppedKeys->push_back(key);
            }
        }
    }
    if (droppedEntries != nullptr) {
        *droppedEntries = dropped;
    }
    return table;
}

std::string SaveStore::Serialize(const Table& table) {
    Json document = Json::object();
    for (const auto& [key, value] : table) {
        Json entry = Json::object();
        entry[kTypeMember] = kTypeNames[value.index()];
        std::visit([&entry](const auto& stored) { entry[kValueMember] = stored; }, value);
        document[key] = std::move(entry);
    }
    // The game stores only digits as text; any other string that is not valid UTF-8 is
    // written with replacement characters rather than failing the save.
    return document.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace pt
