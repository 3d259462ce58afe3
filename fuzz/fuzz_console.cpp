// Drives the whole game with automation requests, one per line of the input: no request
// may crash the game or go unanswered, and every reply is one JSON object with "ok".
// Building the game takes far longer than a request, so one game answers many inputs in
// a row (each going on from where the last left it, as a long script would) and a fresh
// install replaces it now and then; an input may run only a few frames.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/AutomationConsole.h"
#include "app/ConsoleTarget.h"
#include "platform/SimulatedAdNetwork.h"
#include "scene/Game.h"

namespace {

namespace fs = std::filesystem;

constexpr int kFramesPerInput = 20;
constexpr int kInputsPerGame = 300;
constexpr int kLinesPerInput = 16;
constexpr float kFrameTime = 1.0f / 30.0f;

// The game, with a budget of frames; screenshots would write wherever the input says.
class FuzzTarget final : public pt::ConsoleTarget {
public:
    explicit FuzzTarget(pt::Game& game) : game_(game) {}
    void NewInput() { framesLeft_ = kFramesPerInput; }
    pt::World& world() override { return game_.world(); }
    void Frame(float dt) override {
        if (framesLeft_ > 0) {
            --framesLeft_;
            game_.Frame(dt);
        }
    }
    void Pause(bool pause) override { game_.Pause(pause); }
    std::string Screen() const override { return game_.Screen(); }
    pt::Component* FindSingleton(std::string_view typeName) const override { return game_.FindSingleton(typeName); }
    std::vector<pt::Component*> Singletons() const override { return game_.Singletons(); }
    pt::GameObject* touchArea() const override { return game_.touchArea(); }
    pt::SimulatedAdNetwork* ads() override { return &game_.ads(); }
    void ConfigureAds(bool fill, float loadDelaySeconds) override { game_.ads().Configure(fill, loadDelaySeconds); }
    std::string Screenshot(const fs::path&) override { return "no screenshots while fuzzing"; }

private:
    pt::Game& game_;
    int framesLeft_ = kFramesPerInput;
};

// A folder of the process's own, removed when the fuzzer ends.
struct OwnFolder {
    fs::path path;
    OwnFolder() {
        std::string pattern = (fs::temp_directory_path() / "pt-fuzz-console-XXXXXX").string();
        path = mkdtemp(pattern.data());
    }
    ~OwnFolder() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
};

const fs::path& DataFolder() {
    static const OwnFolder folder;
    return folder.path;
}

struct Session {
    std::unique_ptr<pt::Game> game;
    std::unique_ptr<FuzzTarget> target;
    int inputs = 0;
};

// The game of the session, on a fresh install every kInputsPerGame inputs.
FuzzTarget& TargetFor(Session& session) {
    if (!session.game || session.inputs++ % kInputsPerGame == 0) {
        session.target.reset();
        session.game.reset();
        const fs::path& folder = DataFolder();
        std::error_code ignored;
        for (const auto& entry : fs::directory_iterator(folder, ignored)) fs::remove_all(entry.path(), ignored);
        pt::GameOptions options;
        options.dataDir = folder;
        options.adsLoadDelay = 0.0f;
        session.game = std::make_unique<pt::Game>(std::move(options));
        session.target = std::make_unique<FuzzTarget>(*session.game);
    }
    session.target->NewInput();
    return *session.target;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Session session;
    FuzzTarget& target = TargetFor(session);
    pt::AutomationConsole console(target, kFrameTime);

    std::string_view input(reinterpret_cast<const char*>(data), size);
    for (int line = 0; line < kLinesPerInput && !input.empty(); ++line) {
        const std::size_t end = input.find('\n');
        const std::string_view request = input.substr(0, end);
        input = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
        const std::string reply = console.Handle(request);
        const nlohmann::json parsed = nlohmann::json::parse(reply, nullptr, false);
        if (parsed.is_discarded() || !parsed.is_object() || !parsed.contains("ok") || !parsed["ok"].is_boolean())
            __builtin_trap();
    }
    return 0;
}
