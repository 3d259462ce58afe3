#pragma once
// Checks for what must never happen, on in every build (NDEBUG or not): a mistake in the
// scene's wiring stops the game at once with its message and place, where it would
// otherwise pass unseen (a button that does nothing, a reference left unset).
#include <string_view>

namespace pt {

[[noreturn]] void AssertFailed(std::string_view condition, std::string_view message, const char* file, int line);

}  // namespace pt

#define PT_ASSERT(condition, message) \
    ((condition) ? static_cast<void>(0) : ::pt::AssertFailed(#condition, (message), __FILE__, __LINE__))
