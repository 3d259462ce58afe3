#pragma once
// The whole game as one object: the services, the one scene built on them, and the
// frame that drives it all. The window runner, the headless runners, the automation
// console, the tests and the benchmarks all build the game through this class.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Random.h"

namespace pt {

class World;
class Component;
class GameObject;
class AudioBackend;
class ClipLibrary;
class DesktopDevice;
class SimulatedAdNetwork;
class PrefsStore;
class JobSystem;
class Random;
class SpriteLibrary;
struct SceneRefs;

struct GameOptions {
    std::filesystem::path dataDir;          // where the save file and the preferences live
    std::optional<std::string> region;      // the device's region code; nullopt: none
    uint64_t seed = 1;                      // seeds every random draw of the run
    bool realAudio = false;                 // SDL audio; otherwise the silent recorder
    // Music loops made as they start playing (a few milliseconds) and let go when they
    // stop, so only the music playing takes memory; otherwise all made at the start.
    bool musicOnDemand = false;
    bool openUrlsForReal = false;           // the browser opens addresses; otherwise only recorded
    std::string jobBackend = "inline";      // "inline" or "threaded"
    bool adsFill = true;                    // the simulated ad network fills requests
    float adsLoadDelay = 0.5f;              // seconds before an ad request answers
    // Where the analytics service sends a player who opts out.
    std::string analyticsOptOutUrl = "https://planet-toss.example/privacy/analytics/opt-out";
    // Replaces the seeded generator (tests script draws with it).
    std::unique_ptr<Random> random;
    // Called on the thread building the game once its SDL audio has started (or it has
    // none) and its sprites are listed; the library stays as it is from then on. A window
    // can start SDL's video there, which must not run beside SDL's audio start.
    std::function<void(const SpriteLibrary&)> spritesListed;
};

class Game {
public:
    explicit Game(GameOptions options);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    ~Game();

    World& world();

    // One frame of `dt` real seconds: the ad network and the device services answer,
    // then the world runs its frame.
    void Frame(float dt);

    // The app goes to the background (true) or comes back (false).
    void Pause(bool pause);

    // Which screen is up: "splash", "consent", "battle", "closing", "post-battle", "menus".
    std::string Screen() const;
    // In the menus, the shop panel on show: "weapon shop", "weapon skills", "planet
    // defence", "bonus skills" or "reset"; empty elsewhere.
    std::string Panel() const;

    // Components that exist once, by class name ("LevelManager"), for tools.
    Component* FindSingleton(std::string_view typeName) const;
    std::vector<Component*> Singletons() const;

    // The battle's touch area (a full-screen element under all the others).
    GameObject* touchArea() const;

    SimulatedAdNetwork& ads();
    DesktopDevice& device();
    AudioBackend& audio();
    const ClipLibrary& clips() const;
    PrefsStore& prefs();
    // Every sprite the scene names, as recipes the renderer draws into its atlas.
    const SpriteLibrary& sprites() const;
    const GameOptions& options() const { return options_; }
    const std::filesystem::path& saveFile() const { return saveFile_; }

private:
    struct Services;
    GameOptions options_;
    std::filesystem::path saveFile_;
    std::unique_ptr<Services> services_;
    std::unique_ptr<World> world_;
    std::unique_ptr<SceneRefs> scene_;
};

// The default data folder: $XDG_DATA_HOME/planet-toss, else ~/.local/share/planet-toss.
std::filesystem::path DefaultDataDir();

}  // namespace pt
