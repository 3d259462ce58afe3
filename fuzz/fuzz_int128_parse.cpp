// Feeds arbitrary bytes to the decimal parser that reads coin amounts from the save
// file; whatever parses must format and parse back to the same value.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "state/Int128.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto parsed = pt::Int128::Parse(text);
    if (parsed) {
        const auto again = pt::Int128::Parse(parsed->ToString());
        if (!again || *again != *parsed) {
            __builtin_trap();
        }
    }
    return 0;
}
