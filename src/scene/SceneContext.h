#pragma once
// The services the scene's components are wired to.
#include <filesystem>

namespace pt {

class PrefsStore;
class DesktopDevice;
class SimulatedAdNetwork;
class Random;
class JobSystem;
struct AudioContext;

struct SceneContext {
    PrefsStore* prefs = nullptr;
    DesktopDevice* device = nullptr;
    SimulatedAdNetwork* ads = nullptr;
    Random* random = nullptr;
    JobSystem* jobs = nullptr;
    AudioContext* audio = nullptr;
    std::filesystem::path saveFile;
};

}  // namespace pt
