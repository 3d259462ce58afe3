#pragma once
#include <cstdint>

namespace pt {

// A stage whose number is a non-zero multiple of ten is a boss battle (title and music).
constexpr bool IsBossStageNumber(int32_t stage) { return stage != 0 && stage % 10 == 0; }

}  // namespace pt
