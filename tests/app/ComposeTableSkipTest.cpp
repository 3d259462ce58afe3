// The X library's compose table is skipped only while the window opens, and only when the
// player has not chosen one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "app/ComposeTableSkip.h"

namespace pt {
namespace {

std::optional<std::string> Variable() {
    const char* value = std::getenv(ComposeTableSkip::kVariable);
    return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
}

TEST(ComposeTableSkipTest, AnEmptyTableStandsInOnlyWhileItLastsAndNeverOverAChosenOne) {
    struct Case {
        std::optional<std::string> before;
        std::optional<std::string> during;
    };
    const Case cases[] = {
        {std::nullopt, "/dev/null"},
        {"/home/player/.XCompose-mine", "/home/player/.XCompose-mine"},
        {"", ""},
    };
    for (const Case& c : cases) {
        if (c.before) setenv(ComposeTableSkip::kVariable, c.before->c_str(), 1);
        else unsetenv(ComposeTableSkip::kVariable);
        {
            ComposeTableSkip skip;
            EXPECT_EQ(Variable(), c.during) << c.before.value_or("(unset)");
        }
        EXPECT_EQ(Variable(), c.before) << c.before.value_or("(unset)");
    }
    unsetenv(ComposeTableSkip::kVariable);
}

}  // namespace
}  // namespace pt
