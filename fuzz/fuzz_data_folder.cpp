// Lays out a data folder from the input (the save, its backup and the preferences, each a
// file with the input's bytes, missing, a folder, a FIFO or a link to /dev/zero, and now
// and then temporary files a killed write left) and opens the game's stores on it, as the
// game does at start. Nothing may hang or crash; a save the game can play from is played
// unchanged; anything it cannot is kept aside, byte for byte; what the store holds after
// opening is always playable; a sync never replaces a backup with a save made from a
// damaged load; no temporary file is left behind.
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/PrefsStore.h"
#include "platform/SaveStore.h"
#include "state/SaveCheck.h"

namespace {

namespace fs = std::filesystem;

enum class Kind { File, Missing, Folder, Fifo, Endless, Count };

void Check(bool ok) {
    if (!ok) __builtin_trap();
}

struct Layout {
    Kind kind[3] = {Kind::Missing, Kind::Missing, Kind::Missing};
    bool staleTemps = false;
    std::string bytes[3];
};

// Bytes 0-2: the kinds; byte 3: stale temporary files; bytes 4-7: the lengths of the save
// and of the backup (the preferences take the rest).
Layout Read(std::string_view input) {
    Layout layout;
    const auto byte = [&input](std::size_t i) { return i < input.size() ? static_cast<unsigned char>(input[i]) : 0U; };
    for (std::size_t i = 0; i < 3; ++i) layout.kind[i] = static_cast<Kind>(byte(i) % static_cast<unsigned>(Kind::Count));
    layout.staleTemps = (byte(3) & 1U) != 0;
    std::string_view rest = input.size() > 8 ? input.substr(8) : std::string_view();
    for (std::size_t i = 0; i < 2; ++i) {
        const std::size_t length = (byte(4 + 2 * i) | byte(5 + 2 * i) << 8U) % (rest.size() + 1);
        layout.bytes[i] = std::string(rest.substr(0, length));
        rest.remove_prefix(length);
    }
    layout.bytes[2] = std::string(rest);
    return layout;
}

void Make(const fs::path& path, Kind kind, const std::string& bytes) {
    switch (kind) {
        case Kind::File:
            std::ofstream(path, std::ios::binary) << bytes;
            break;
        case Kind::Folder:
            fs::create_directory(path);
            break;
        case Kind::Fifo:
            mkfifo(path.c_str(), 0600);
            break;
        case Kind::Endless:
            fs::create_symlink("/dev/zero", path);
            break;
        case Kind::Missing:
        case Kind::Count:
            break;
    }
}

std::string Contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What the game would play from a regular save with these bytes, or nullopt.
std::optional<pt::SaveStore::Table> Playable(const std::string& bytes, int* dropped) {
    std::vector<std::string> droppedKeys;
    std::optional<pt::SaveStore::Table> table = pt::SaveStore::Parse(bytes, dropped, &droppedKeys);
    if (!table || table->empty() || !pt::SaveDamage(*table, droppedKeys).empty()) return std::nullopt;
    return table;
}

// The entries kept aside from `name`, by their kind: their bytes for files.
std::vector<fs::path> Aside(const fs::path& folder, const std::string& name) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string entryName = entry.path().filename().string();
        if (entryName.starts_with(name + ".corrupt-")) found.push_back(entry.path());
    }
    return found;
}

bool KeptAside(const fs::path& folder, const std::string& name, Kind kind, const std::string& bytes) {
    for (const fs::path& aside : Aside(folder, name)) {
        const fs::file_status status = fs::symlink_status(aside);
        if (kind == Kind::File && fs::is_regular_file(status) && Contents(aside) == bytes) return true;
        if (kind == Kind::Folder && fs::is_directory(status)) return true;
        if (kind == Kind::Fifo && fs::is_fifo(status)) return true;
        if (kind == Kind::Endless && fs::is_symlink(status)) return true;
    }
    return false;
}

// A folder of the process's own, removed when the fuzzer ends.
struct OwnFolder {
    fs::path path;
    OwnFolder() {
        std::string pattern = (fs::temp_directory_path() / "pt-fuzz-folder-XXXXXX").string();
        path = mkdtemp(pattern.data());
    }
    ~OwnFolder() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
};

const fs::path& Root() {
    static const OwnFolder folder;
    return folder.path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Layout layout = Read(std::string_view(reinterpret_cast<const char*>(data), size));
    const fs::path folder = Root() / "data";
    fs::remove_all(folder);
    fs::create_directory(folder);
    const fs::path save = folder / "myFile.qsv";
    const fs::path backup = folder / "myFile.qsv.bak";
    const fs::path prefsFile = folder / "prefs.json";
    const fs::path paths[3] = {save, backup, prefsFile};
    for (std::size_t i = 0; i < 3; ++i) Make(paths[i], layout.kind[i], layout.bytes[i]);
    if (layout.staleTemps) {
        for (const char* name : {"myFile.qsv.tmp-0-7", "myFile.qsv.bak.tmp-0-1", "prefs.json.tmp-0-3"})
            std::ofstream(folder / name) << "half a save";
    }

    pt::SaveStore store = pt::SaveStore::Open(save, pt::SaveDamage);
    const pt::PrefsStore prefs(prefsFile);

    int dropped = 0;
    const std::optional<pt::SaveStore::Table> savePlayable =
        layout.kind[0] == Kind::File ? Playable(layout.bytes[0], &dropped) : std::nullopt;
    int backupDropped = 0;
    const std::optional<pt::SaveStore::Table> backupPlayable =
        layout.kind[1] == Kind::File ? Playable(layout.bytes[1], &backupDropped) : std::nullopt;
    const bool saveDamaged = layout.kind[0] != Kind::Missing && !savePlayable;

    // A playable save is played as it is; else a playable backup; else a fresh game.
    if (savePlayable) {
        Check(pt::SaveStore::Parse(store.Serialize(), nullptr) == savePlayable);
        // Dropped malformed entries leave a copy of the whole file.
        Check(dropped == 0 ? Aside(folder, "myFile.qsv").empty() : KeptAside(folder, "myFile.qsv", Kind::File, layout.bytes[0]));
    } else if (backupPlayable) {
        Check(pt::SaveStore::Parse(store.Serialize(), nullptr) == backupPlayable);
    } else {
        Check(store.Serialize() == "{}");
    }
    // Nothing that could not be played is lost.
    if (saveDamaged) Check(KeptAside(folder, "myFile.qsv", layout.kind[0], layout.bytes[0]));
    if (!savePlayable && layout.kind[1] != Kind::Missing && !backupPlayable)
        Check(KeptAside(folder, "myFile.qsv.bak", layout.kind[1], layout.bytes[1]));

    // A sync made from a damaged or partly dropped load keeps the backup as it was.
    Check(store.Sync());
    if ((saveDamaged || dropped > 0) && backupPlayable) Check(Contents(backup) == layout.bytes[1]);
    if (savePlayable && dropped == 0) Check(Contents(backup) == layout.bytes[0]);
    Check(pt::SaveStore::Open(save, pt::SaveDamage).Serialize() == store.Serialize() || store.Serialize() == "{}");

    // The preferences: played as they are when they parse, else kept aside.
    if (layout.kind[2] == Kind::File) {
        if (const std::optional<pt::PrefsStore::Map> values = pt::PrefsStore::Parse(layout.bytes[2])) {
            for (const auto& [key, value] : *values) Check(prefs.HasKey(key) && prefs.GetInt(key) == value);
        } else {
            Check(KeptAside(folder, "prefs.json", Kind::File, layout.bytes[2]));
        }
    } else if (layout.kind[2] != Kind::Missing) {
        Check(KeptAside(folder, "prefs.json", layout.kind[2], ""));
    }

    for (const auto& entry : fs::directory_iterator(folder))
        Check(entry.path().filename().string().find(".tmp-") == std::string::npos);
    return 0;
}
