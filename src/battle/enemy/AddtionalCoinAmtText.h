#pragma once
// The one-time bonus of the first won stage, counted up on the post-battle screen: its
// animation starts the count, which adds 100 a frame to the coins shown on the collect
// button, and ends it on the final amount.
#include "platform/Component.h"
#include "state/Int128.h"

namespace pt {

class PlayahController;
class Text;

class AddtionalCoinAmtText : public Component {
public:
    std::string_view TypeName() const override { return "AddtionalCoinAmtText"; }
    const OperationTable* Ops() const override;
    void Reflect(FieldVisitor& v) override;

    // Animation events: start the count, and end it showing the final amount.
    void StartAddingCoinEffectCO();
    void TurnOffAdditionalCoinAmt();

    // --- scene references ---
    PlayahController* thePlayah = nullptr;
    Text* SoloNormalText = nullptr;

    // --- state ---
    // The bonus, set by the stage-complete screen.
    int32_t addingCoinAmt = 0;
    Int128 finalCoinVal;
    Int128 placeHolderCoinVal;

private:
    Sequence AddingCoinEffectCO();
};

}  // namespace pt
