// Feeds arbitrary bytes to the save file parser: it must never crash, and whatever it
// accepts must write out and read back as the very same table with nothing dropped.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/SaveStore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    int dropped = 0;
    const auto table = pt::SaveStore::Parse(bytes, &dropped);
    if (table) {
        int droppedAgain = 0;
        const auto again = pt::SaveStore::Parse(pt::SaveStore::Serialize(*table), &droppedAgain);
        if (!again || droppedAgain != 0 || *again != *table) {
            __builtin_trap();
        }
    }
    return 0;
}
