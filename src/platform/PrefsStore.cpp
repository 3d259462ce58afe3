/*
 * Keeps integer settings in an in-memory map and mirrors it to a JSON file. The constructor clears
 * leftover temporaries, reads and parses the file, and fills the map only at its end, so an early
 * return leaves it empty and GetInt answers with the caller's default. SetInt changes the map
 * first, then has Write replace the whole file. A failed write leaves its reason in writeError_,
 * which lets Write report only the change between failing and working, and tells Flush whether a
 * retry is needed.
 */
#include "platform/PrefsStore.h"

#include <nlohmann/json.hpp>
#include <system_error>
#include <utility>

#include "platform/AtomicFile.h"
#include "platform/JsonInt32.h"

namespace pt {
namespace {

using Json = nlohmann::json;

// The file is small and people edit it by hand, so it is written indented.
constexpr int kIndent = 2;


void KeepPrefsAside(const std::filesystem::path& file, const std::string& why) {
    const std::filesystem::path aside = MoveAside(file);
    TellFileTrouble(file.string() + " cannot be used (" + why + ")" +
         (aside.empty() ? std::string(" nor moved aside") : "; it is kept as " + aside.string()) +
         "; the settings start from their defaults");
}

}  // namespace

PrefsStore::PrefsStore(std::filesystem::path file) : file_(std::move(file)) {
    std::error_code error;
    if (file_->has_parent_path()) {
        // The error_code overload does not throw, so a folder that cannot be created does not stop
        // the store from opening.
        std::filesystem::create_directories(file_->parent_path(), error);
    }
    RemoveStaleTemps(*file_);
    std::string readError;
    const std::optional<std::string> bytes = ReadWholeFile(*file_, &readError);
    if (!bytes) {
        // Missing is the first start; anything unreadable there is kept for a look later.
        if (std::filesystem::exists(std::filesystem::symlink_status(*file_, error))) {
            KeepPrefsAside(*file_, readError);
        }
        return;
    }
    int dropped = 0;
    std::optional<Map> values = Parse(*bytes, &dropped);
    if (!values) {
        KeepPrefsAside(*file_, "not a JSON object");
        return;
    }
    if (dropped > 0) {
        // The copy must be made now: the next SetInt rewrites the file from values_, which no
        // longer holds the dropped entries.
        const std::filesystem::path copy = CopyAside(*file_);
        if (!copy.empty()) {
            TellFileTrouble(file_->string() + " had " + std::to_string(dropped) + " malformed entries; the whole file is kept as " +
                 copy.string());
        }
    }
    values_ = std::move(*values);
}

PrefsStore PrefsStore::InMemory() { return PrefsStore(); }

bool PrefsStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

std::int32_t PrefsStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
    const auto entry = values_.find(key);
    return entry != values_.end() ? entry->second : defaultValue;
}

void PrefsStore::SetInt(std::string_view key, std::int32_t value) {
    values_.insert_or_assign(std::string(key), value);
    Write();
}

void PrefsStore::Flush() {
    if (!writeError_.empty()) {
        Write();
    }
}

void PrefsStore::Write() {
    if (!file_) {
        return;
    }
    std::string error;
    if (!WriteFileAtomically(*file_, Serialize(values_), nullptr, &error)) {
        if (writeError_.empty()) {
            TellFileTrouble("settings can't be saved: " + error + "; they are kept in memory and saved again at the next change");
        }
        // An empty writeError_ means the last write worked, so a failure without a reason needs
        // some text here or Flush would not retry it.
        writeError_ = error.empty() ? "unknown error" : error;
        return;
    }
    if (!writeError_.empty()) {
        TellFileTrouble("settings are saved again in " + file_->string());
        writeError_.clear();
    }
}

std::optional<PrefsStore::Map> PrefsStore::Parse(std::string_view bytes, int* droppedEntries) {
    const Json document = Json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        return std::nullopt;
    }
    Map values;
    int dropped = 0;
    // For {"a": 1, "b": 1.5, "c": true} the map receives a = 1 and dropped ends at 2.
    for (const auto& [key, value] : document.items()) {
        if (const std::optional<std::int32_t> number = JsonInt32(value)) {
            values.emplace(key, *number);
        } else {
            ++dropped;
        }
    }
    if (droppedEntries != nullptr) {
        *droppedEntries = dropped;
    }
    return values;
}

std::string PrefsStore::Serialize(const Map& values) {
    const Json document(values);
    // A key with invalid UTF-8 is written with replacement characters; the library's default
    // handler would throw, and the exception would escape through SetInt.
    return document.dump(kIndent, ' ', false, Json::error_handler_t::replace);
}

}  // namespace pt
