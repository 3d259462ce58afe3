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

struct LoadedFile {
    std::optional<SaveStore::Table> table;  // nullopt: missing, unreadable or not a save
    int dropped = 0;
    bool missing = false;
};

LoadedFile Load(const fs::path& file) {
    LoadedFile loaded;
    const std::optional<std::string> bytes = ReadWholeFile(file);
    if (!bytes) {
        std::error_code error;
        loaded.missing = !fs::exists(fs::symlink_status(file, error));
        return loaded;
    }
    loaded.table = SaveStore::Parse(*bytes, &loaded.dropped);
    return loaded;
}

std::optional<fs::path> UnlessEmpty(fs::path path) {
    return path.empty() ? std::nullopt : std::optional<fs::path>(std::move(path));
}

}  // namespace

SaveStore::SaveStore(fs::path file, Table table, OpenReport report, bool diskFileIsGood)
    : file_(std::move(file)), table_(std::move(table)), report_(std::move(report)), diskFileIsGood_(diskFileIsGood) {}

SaveStore SaveStore::Open(fs::path file) {
    std::error_code error;
    if (file.has_parent_path()) {
        fs::create_directories(file.parent_path(), error);
    }
    OpenReport report;
    LoadedFile save = Load(file);
    if (save.table) {
        report.droppedEntries = save.dropped;
        if (save.dropped == 0) {
            return SaveStore(std::move(file), std::move(*save.table), report, true);
        }
        report.copiedAside = UnlessEmpty(CopyAside(file));
        return SaveStore(std::move(file), std::move(*save.table), report, false);
    }
    if (save.missing) {
        report.fileWasMissing = true;
    } else {
        report.movedAside = UnlessEmpty(MoveAside(file));
    }
    // A missing save with a backup beside it is also a crash between moving a bad save
    // aside and the next sync: the backup is the player's progress then.
    const fs::path backup = BackupOf(file);
    LoadedFile kept = Load(backup);
    if (kept.table) {
        report.usedBackup = true;
        report.droppedEntries = kept.dropped;
        if (kept.dropped > 0) {
            report.copiedAside = UnlessEmpty(CopyAside(backup));
        }
        return SaveStore(std::move(file), std::move(*kept.table), report, false);
    }
    if (!kept.missing) {
        MoveAside(backup);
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
    if (!WriteFileAtomically(file_, Serialize(), diskFileIsGood_ ? &backup : nullptr)) {
        return false;
    }
    diskFileIsGood_ = true;
    return true;
}

std::optional<SaveStore::Table> SaveStore::Parse(std::string_view bytes, int* droppedEntries) {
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
