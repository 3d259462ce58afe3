/*
 * Owns everything a running game needs: it sets up the services, builds the scene on top of them,
 * passes time on, and reports from the live objects which screen and panel are showing. The
 * services come up before the world and outlast it, because scene components hold pointers to
 * them. After construction the caller drives the game through Frame and can query it in between.
 */
#include "scene/Game.h"

#include <cstdlib>

#include "battle/player/PlayahController.h"
#include "flow/LevelManager.h"
#include "flow/SplashScreen.h"
#include "platform/DesktopDevice.h"
#include "platform/JobSystem.h"
#include "platform/PrefsStore.h"
#include "platform/SeededRandom.h"
#include "platform/SimulatedAdNetwork.h"
#include "platform/SpriteLibrary.h"
#include "platform/ui/Canvas.h"
#include "platform/World.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/ClipLibrary.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/audio/SdlAudioBackend.h"
#include "scene/SceneBuilder.h"
#include "scene/SceneContext.h"
#include "scene/SceneRefs.h"
#include "scene/sprites/SceneSprites.h"

namespace pt {

namespace {
constexpr const char* kSaveFileName = "myFile.qsv";
constexpr const char* kPrefsFileName = "prefs.json";
}  // namespace

// An empty variable counts as unset, so it falls through to the next choice instead of giving a
// relative path. Nothing is created here; the Game constructor makes the directory.
std::filesystem::path DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0')
        return std::filesystem::path(xdg) / "planet-toss";
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
        return std::filesystem::path(home) / ".local" / "share" / "planet-toss";
    return std::filesystem::current_path() / "planet-toss-data";
}

// Members are initialised in the order they are declared, not in that of the initialiser list. The
// audio context points at two of its neighbours, so the struct must stay where it was built; Game
// keeps it on the heap.
struct Game::Services {
    explicit Services(const GameOptions& o)
        : prefs(o.dataDir / kPrefsFileName),
          device(DeviceConfigFor(o)),
          clips(o.musicOnDemand ? ClipLibrary::Music::WhileHeld : ClipLibrary::Music::Kept),
          jobs(MakeJobSystem(o.jobBackend)) {
        if (o.realAudio) audio = SdlAudioBackend::Create();
        // Also catches a real backend that could not be created, so the audio pointer is set from
        // here on.
        if (!audio) audio = std::make_unique<RecordingAudioBackend>();
        audioContext.backend = audio.get();
        audioContext.library = &clips;
        ads.Configure(o.adsFill, o.adsLoadDelay);
        AddSceneSprites(sprites);
        // Called after the scene's sprites are added, so the listener sees them all.
        if (o.spritesListed) o.spritesListed(sprites);
    }
    // Static because it runs while the members are still being initialised.
    static DeviceConfig DeviceConfigFor(const GameOptions& o) {
        DeviceConfig c = DefaultDeviceConfig();
        c.region = o.region;
        c.analyticsOptOutUrl = o.analyticsOptOutUrl;
        c.openUrlsForReal = o.openUrlsForReal;
        return c;
    }

    PrefsStore prefs;
    DesktopDevice device;
    SimulatedAdNetwork ads;
    ClipLibrary clips;
    std::unique_ptr<AudioBackend> audio;
    AudioContext audioContext;
    std::unique_ptr<JobSystem> jobs;
    std::unique_ptr<Random> random;
    SpriteLibrary sprites;
};

Game::Game(GameOptions options) : options_(std::move(options)) {
    std::error_code ignored;
    // Comes before the services, whose prefs live in this directory. A failure is ignored and the
    // game starts anyway.
    std::filesystem::create_directories(options_.dataDir, ignored);
    saveFile_ = options_.dataDir / kSaveFileName;
    services_ = std::make_unique<Services>(options_);
    options_.spritesListed = nullptr;  // told once; whoever listened may be gone later
    // A generator passed in takes precedence over the seed and is moved out of the options,
    // leaving them without one.
    services_->random = options_.random ? std::move(options_.random) : std::make_unique<SeededRandom>(options_.seed);

    world_ = std::make_unique<World>();
    SceneContext context;
    context.prefs = &services_->prefs;
    context.device = &services_->device;
    context.ads = &services_->ads;
    context.random = services_->random.get();
    context.jobs = services_->jobs.get();
    context.audio = &services_->audioContext;
    context.saveFile = saveFile_;
    scene_ = BuildScene(*world_, context);
    // Boot follows the complete build, so components start with their pointers to one another
    // already wired.
    world_->Boot();
}

Game::~Game() {
    // The scene's components talk to the services while they go away.
    world_.reset();
}

World& Game::world() { return *world_; }

// Ads and device go first, so the world's components meet this frame's results and not the last
// one's. The recording backend needs its clock moved by hand; with another backend the cast gives
// null and nothing is done.
void Game::Frame(float dt) {
    services_->ads.Update(dt);
    services_->device.Update();
    world_->Frame(dt);
    if (auto* recorder = dynamic_cast<RecordingAudioBackend*>(services_->audio.get())) recorder->Advance(dt);
}

void Game::Pause(bool pause) {
    if (scene_->levelManager != nullptr) scene_->levelManager->OnApplicationPause(pause);
}

// The order of the tests decides when several things are visible: the splash hides the rest, and
// the post-battle screen wins over the menus. Battle is what remains when nothing else matches.
std::string Game::Screen() const {
    const SceneRefs& r = *scene_;
    const auto shown = [](const GameObject* o) { return o != nullptr && o->activeInHierarchy(); };
    const SplashScreen* splash = r.splash;
    if (splash != nullptr && shown(splash->jibunMastahGO)) {
        return shown(splash->GDPRAdmobGO) || shown(splash->AnalyticsEUGO) ? "consent" : "splash";
    }
    const LevelManager* lm = r.levelManager;
    if (shown(lm->PostBattleCanvasGO)) return "post-battle";
    if (shown(lm->TopMenuCanvasGO) || shown(lm->TapHereToPlayCanvasGO)) return "menus";
    // Between the battle's end and its post-battle screen: the victory or the rocket strike.
    const PlayahController* player = r.player;
    if (player->runningSuccessfulDeathBoolOnlyOnce || player->moveEnemyBack || shown(player->EnemyDeathRocketGO))
        return "closing";
    return "battle";
}

// A canvas counts as open when it is enabled and its object is active in the hierarchy. The first
// match in the list wins, and the result is empty outside the menus or with no panel open.
std::string Game::Panel() const {
    if (Screen() != "menus") return {};
    const LevelManager& lm = *scene_->levelManager;
    const std::pair<const Canvas*, const char*> panels[] = {
        {lm.WeapSRCanvas, "weapon shop"},     {lm.WeapSkillSRCanvas, "weapon skills"}, {lm.PlanetDefSRCanvas, "planet defence"},
        {lm.BonusSkillSRCanvas, "bonus skills"}, {lm.ResetGemCanvas, "reset"},
    };
    for (const auto& [canvas, name] : panels)
        if (canvas != nullptr && canvas->enabled() && canvas->gameObject().activeInHierarchy()) return name;
    return {};
}

// Compares the exact type name and returns the first match, or null if there is none.
Component* Game::FindSingleton(std::string_view typeName) const {
    for (Component* c : scene_->Singletons())
        if (c->TypeName() == typeName) return c;
    return nullptr;
}

std::vector<Component*> Game::Singletons() const { return scene_->Singletons(); }

GameObject* Game::touchArea() const { return scene_->touchArea; }

SimulatedAdNetwork& Game::ads() { return services_->ads; }
DesktopDevice& Game::device() { return services_->device; }
AudioBackend& Game::audio() { return *services_->audio; }
const ClipLibrary& Game::clips() const { return services_->clips; }
PrefsStore& Game::prefs() { return services_->prefs; }
const SpriteLibrary& Game::sprites() const { return services_->sprites; }

}  // namespace pt
