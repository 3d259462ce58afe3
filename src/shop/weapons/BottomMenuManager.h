#pragma once
// The bottom menu between battles: three one-battle boosts bought with coins.
#include "platform/Component.h"

namespace pt {

class BottomMenuManager : public Component {
public:
    std::string_view TypeName() const override { return "BottomMenuManager"; }

    // The three levels, 0 to 10, read by the battle when it starts.
    int32_t currentMoveSpeedLVL = 0;
    int32_t currentATKSpeedLVL = 0;
    int32_t currentCoinBonusLVL = 0;
};

}  // namespace pt
