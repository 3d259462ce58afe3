#include "app/ComposeTableSkip.h"

#include <cstdlib>

namespace pt {

namespace {
// An empty file every system has.
constexpr const char* kEmptyTable = "/dev/null";
}  // namespace

ComposeTableSkip::ComposeTableSkip() {
    if (std::getenv(kVariable) != nullptr) return;
    set_ = setenv(kVariable, kEmptyTable, 0) == 0;
}

ComposeTableSkip::~ComposeTableSkip() {
    if (set_) unsetenv(kVariable);
}

}  // namespace pt
