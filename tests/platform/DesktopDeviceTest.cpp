#include "platform/DesktopDevice.h"

#include <gtest/gtest.h>

#include <vector>

namespace pt {
namespace {

TEST(RegionFromLocaleTest, TakesTheTerritoryOfTheFirstNonEmptyName) {
    struct Case {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        std::optional<std::string> expected;
    };
    // The first name that is neither null nor empty decides alone, even if it yields no region.
    // The territory is the part after the underscore up to a dot or an at sign, in upper case:
    // "en_us" gives "US", and "de_.UTF-8" gives nothing because that part is empty.
    const std::vector<Case> cases{
        {"de_DE.UTF-8", nullptr, nullptr, "DE"},
        {"en_GB@euro", nullptr, nullptr, "GB"},
        {"sr_RS.UTF-8@latin", nullptr, nullptr, "RS"},
        {"en_us", nullptr, nullptr, "US"},
        {"C", nullptr, nullptr, std::nullopt},
        {"POSIX", nullptr, nullptr, std::nullopt},
        {"C.UTF-8", nullptr, nullptr, std::nullopt},
        {"fr", nullptr, nullptr, std::nullopt},
        {"de_.UTF-8", nullptr, nullptr, std::nullopt},
        {nullptr, "pt_BR.UTF-8", "en_US.UTF-8", "BR"},
        {"", "", "ja_JP.eucJP", "JP"},
        {"C", "de_DE", "de_DE", std::nullopt},  // LC_ALL=C overrides the rest
        {nullptr, nullptr, nullptr, std::nullopt},
    };
    for (const Case& c : cases) {
        // Null names are printed as "null", since streaming a null char pointer is undefined
        // behaviour.
        EXPECT_EQ(RegionFromLocale(c.lcAll, c.lcMessages, c.lang), c.expected)
            << (c.lcAll ? c.lcAll : "null") << " / " << (c.lcMessages ? c.lcMessages : "null") << " / "
            << (c.lang ? c.lang : "null");
    }
}

class DesktopDeviceTest : public testing::Test {
protected:
    static DeviceConfig Config() {
        DeviceConfig config;
        config.region = "FR";
        config.analyticsOptOutUrl = "https://analytics.example/opt-out";
        return config;
    }

    // Config is static, so it can be called here while the fixture is still being constructed.
    DesktopDevice device_{Config()};
    std::vector<std::string> answers_;
    int failures_ = 0;

    // The callbacks capture the fixture and run during a later Update, so a test sees the outcome
    // in answers_ and failures_ only after that call.
    void Request() {
        device_.RequestAnalyticsOptOutUrl([this](std::string url) { answers_.push_back(std::move(url)); },
                                          [this] { ++failures_; });
    }
};

TEST_F(DesktopDeviceTest, OptOutAddressArrivesOnlyOnTheNextUpdate) {
    Request();
    EXPECT_TRUE(answers_.empty());
    device_.Update();
    EXPECT_EQ(answers_, std::vector<std::string>{"https://analytics.example/opt-out"});
    device_.Update();
    EXPECT_EQ(answers_.size(), 1U) << "each request is answered once";
    EXPECT_EQ(failures_, 0);
}

TEST_F(DesktopDeviceTest, RequestMadeWhileAnsweringWaitsForTheFollowingUpdate) {
    // The handler makes one further plain request while the first is being answered. That one must
    // wait its turn, so the answers number 1 after the first Update and 2 after the second.
    device_.RequestAnalyticsOptOutUrl([this](std::string url) {
        answers_.push_back(std::move(url));
        Request();
    }, [] {});
    device_.Update();
    EXPECT_EQ(answers_.size(), 1U);
    device_.Update();
    EXPECT_EQ(answers_.size(), 2U);
}

TEST(DesktopDeviceStandaloneTest, UnreachableServiceAnswersWithFailure) {
    // A default configuration has no opt-out address set, which stands for a service that cannot
    // be reached. The failure is held back until Update, just as a success is.
    DesktopDevice device{DeviceConfig{}};
    bool failed = false;
    bool succeeded = false;
    device.RequestAnalyticsOptOutUrl([&succeeded](std::string) { succeeded = true; }, [&failed] { failed = true; });
    EXPECT_FALSE(failed);
    device.Update();
    EXPECT_TRUE(failed);
    EXPECT_FALSE(succeeded);
}

TEST_F(DesktopDeviceTest, RecordsFeedbackAndPassesItToTheHooksWhenAllowed) {
    std::vector<int> rumbles;
    std::vector<std::string> browsed;
    device_.rumble = [&rumbles](int milliseconds) { rumbles.push_back(milliseconds); };
    device_.openUrlForReal = [&browsed](const std::string& url) {
        browsed.push_back(url);
        return true;
    };
    device_.Vibrate(3);
    device_.Vibrate(40);
    device_.OpenUrl("https://store.example/app");
    EXPECT_EQ(device_.Vibrations(), (std::vector<int>{3, 40}));
    EXPECT_EQ(rumbles, (std::vector<int>{3, 40}));
    ASSERT_EQ(device_.OpenedUrls().size(), 1U);
    EXPECT_EQ(device_.OpenedUrls()[0].url, "https://store.example/app");
    EXPECT_FALSE(device_.OpenedUrls()[0].openedForReal);
    EXPECT_TRUE(browsed.empty()) << "headless configuration never opens a browser";

    DeviceConfig windowed = Config();
    windowed.openUrlsForReal = true;
    DesktopDevice window{windowed};
    // Both devices share one hook, so browsed gathers from both. That it ends up with only the
    // second address shows that openUrlsForReal alone lets a call through.
    window.openUrlForReal = device_.openUrlForReal;
    window.OpenUrl("https://privacy.example");
    EXPECT_EQ(browsed, std::vector<std::string>{"https://privacy.example"});
    EXPECT_TRUE(window.OpenedUrls().at(0).openedForReal);
}

TEST_F(DesktopDeviceTest, SafeAreaDefaultsToTheWholeScreen) {
    // Config sets no safe area, so the result comes from the defaults: the full 1080 by 1920
    // pixels from the origin.
    const PixelRect safe = device_.SafeArea();
    EXPECT_EQ(safe.x, 0);
    EXPECT_EQ(safe.y, 0);
    EXPECT_EQ(safe.width, 1080);
    EXPECT_EQ(safe.height, 1920);
}

}  // namespace
}  // namespace pt
