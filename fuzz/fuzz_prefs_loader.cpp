// Feeds arbitrary bytes to the preferences parser: it must never crash, and whatever it
// accepts must write out and read back as the same values.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/PrefsStore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto values = pt::PrefsStore::Parse(bytes);
    if (values) {
        int dropped = 0;
        const auto again = pt::PrefsStore::Parse(pt::PrefsStore::Serialize(*values), &dropped);
        if (!again || dropped != 0 || *again != *values) {
            __builtin_trap();
        }
    }
    return 0;
}
