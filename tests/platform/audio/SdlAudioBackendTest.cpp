/*
 * Runs the real SDL backend without a sound card and checks what reaches the device. A case points
 * SDL at its disk driver through environment variables, creates the backend, plays clips and waits
 * for them to end. It then destroys the backend and reads the raw samples back from the file. The
 * environment must be set before Create, and the file read after the backend has gone. The last
 * case checks that a driver or device that fails still leaves a working, silent backend.
 */
#include "platform/audio/SdlAudioBackend.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/AudioTestSignals.h"

namespace pt {
namespace {

// SDL reads its driver choice from the environment when the audio subsystem starts, so
// each case sets it first and puts back what was there.
class SdlAudioBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep cases that run at the same time from writing to one
        // file.
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        file_ = std::filesystem::path(testing::TempDir()) /
                ("pt-audio-" + std::to_string(getpid()) + "-" + info->name() + ".raw");
        std::filesystem::remove(file_);
    }
    void TearDown() override {
        // An empty optional means the variable was not set before, so it is removed instead of
        // being set to some value.
        for (const auto& [name, value] : saved_) {
            if (value) setenv(name.c_str(), value->c_str(), 1);
            else unsetenv(name.c_str());
        }
        std::filesystem::remove(file_);
    }

    void SetEnv(const std::string& name, const std::string& value) {
        // Only the first change of a variable saves its old value. The fallback case sets the same
        // names twice, and saving again would put back its own first setting in place of the
        // original one.
        if (std::none_of(saved_.begin(), saved_.end(), [&](const auto& s) { return s.first == name; })) {
            const char* old = std::getenv(name.c_str());
            // The old value is copied into a string at once, because the pointer from getenv may
            // no longer hold after the setenv below.
            saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        }
        setenv(name.c_str(), value.c_str(), 1);
    }

    // The disk driver writes the mix to a file instead of a sound card; a short delay
    // between its buffers plays the sound faster than real time.
    void UseDiskDriver() {
        SetEnv("SDL_AUDIODRIVER", "disk");
        SetEnv("SDL_DISKAUDIOFILE", file_.string());
        SetEnv("SDL_DISKAUDIODELAY", "1");
    }

    // SDL pulls the mix on its own thread, so the end of a voice can only be polled for. After ten
    // seconds this gives up and returns false, so a stalled device fails the test instead of
    // hanging it.
    static bool PlayedOut(const SdlAudioBackend& audio, VoiceId voice) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (audio.IsPlaying(voice)) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

    // Reads the file as plain floats in the machine's own byte order. A partial value at the end
    // fails the read and is dropped.
    std::vector<float> Recorded() const {
        std::ifstream in(file_, std::ios::binary);
        std::vector<float> samples;
        float s = 0.0f;
        while (in.read(reinterpret_cast<char*>(&s), sizeof s)) samples.push_back(s);
        return samples;
    }

    std::filesystem::path file_;
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST_F(SdlAudioBackendTest, MixesAPlayedClipIntoTheDevice) {
    UseDiskDriver();
    const AudioClip tone = test::SineClip(441.0, 0.1, 0.5f);
    {
        // The backend lives in this inner scope so that the device is closed, and the file
        // complete, before Recorded opens it.
        auto audio = SdlAudioBackend::Create();
        ASSERT_NE(audio, nullptr);
        ASSERT_EQ(audio->DriverName(), "disk");
        const VoiceId voice = audio->Play(tone, 1.0f, 1.0f, false);
        ASSERT_TRUE(audio->IsPlaying(voice));
        ASSERT_TRUE(PlayedOut(*audio, voice));
    }
    const std::vector<float> mixed = Recorded();
    const auto sounding = std::count_if(mixed.begin(), mixed.end(), [](float s) { return s != 0.0f; });
    // A sine passes through zero, and such samples are not counted as sounding, so the count is
    // held to 90 percent of the clip and not to its full length.
    EXPECT_GE(static_cast<double>(sounding), 0.9 * static_cast<double>(tone.samples.size()));
    float peak = 0.0f;
    for (float s : mixed) peak = std::max(peak, std::abs(s));
    EXPECT_NEAR(peak, 0.5f, 0.01f) << "a quiet clip comes out as it went in";
}

TEST_F(SdlAudioBackendTest, TwoLoudVoicesStayInsideFullScale) {
    UseDiskDriver();
    const AudioClip square = test::FullScaleSquareClip(0.1);
    {
        auto audio = SdlAudioBackend::Create();
        ASSERT_NE(audio, nullptr);
        audio->Play(square, 1.0f, 1.0f, false);
        const VoiceId second = audio->Play(square, 1.0f, 1.0f, false);
        // Both clips have the same length and this one started last, so once it has ended the
        // first has too.
        ASSERT_TRUE(PlayedOut(*audio, second));
    }
    const std::vector<float> mixed = Recorded();
    // On an empty recording minmax_element would return the end iterator, which must not be
    // dereferenced.
    ASSERT_FALSE(mixed.empty());
    const auto [low, high] = std::minmax_element(mixed.begin(), mixed.end());
    EXPECT_GE(*low, -1.0f);
    EXPECT_LE(*high, 1.0f);
    EXPECT_GT(*high, 0.95f);
}

TEST_F(SdlAudioBackendTest, FallsBackToTheSilentDriverWhenNoDeviceOpens) {
    struct Case { const char* what; const char* driver; const char* file; };
    const Case cases[] = {
        {"no such driver", "no-such-driver", ""},
        {"a driver whose device cannot open", "disk", "/nonexistent-folder/out.raw"},
    };
    // The first row fails when SDL looks for the driver, the second when a driver that exists
    // tries to open its file. Both must end on SDL's dummy driver, which discards the sound while
    // voices still play.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetEnv("SDL_AUDIODRIVER", c.driver);
        SetEnv("SDL_DISKAUDIOFILE", c.file);
        auto audio = SdlAudioBackend::Create();
        ASSERT_NE(audio, nullptr);
        EXPECT_EQ(audio->DriverName(), "dummy");
        const AudioClip tone = test::SineClip(441.0, 0.5, 0.5f);
        EXPECT_TRUE(audio->IsPlaying(audio->Play(tone, 1.0f, 1.0f, false)));
    }
}

}  // namespace
}  // namespace pt
