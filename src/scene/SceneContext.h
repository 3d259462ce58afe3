#pragma once
// The services the scene's components are wired to.
#include <filesystem>

namespace pt {

class PrefsStore;
class Device;
class Ads;
class Random;
class JobSystem;
struct AudioContext;

struct SceneContext {
    PrefsStore* prefs = nullptr;
    Device* device = nullptr;
    Ads* ads = nullptr;
    Random* random = nullptr;
    JobSystem* jobs = nullptr;
    AudioContext* audio = nullptr;
    std::filesystem::path saveFile;
};

}  // namespace pt
