#pragma once
// Counts the coins picked up in a battle. It sits on the coin particle effect; for now
// it holds what one pick-up is worth, which the player controller sets at every battle
// set-up and doubles for the Zeplo car's reward. The pick-up itself (a coin reaching the
// collector adds this much to the battle's coins) arrives with the coin pick-up.
#include <cstdint>

#include "platform/Component.h"

namespace pt {

class CoinManager : public Component {
public:
    std::string_view TypeName() const override { return "CoinManager"; }
    void Reflect(FieldVisitor& v) override;

    // Coins one pick-up is worth.
    int32_t additionalAmtPlusOne = 0;
};

}  // namespace pt
