/*
 * Runs a coin label from the player's collected total up to that total plus a bonus, one step a
 * frame. The start operation works out finalCoinVal and the end operation reads it, so the start
 * has to come first.
 */
#include "battle/enemy/AddtionalCoinAmtText.h"

#include "battle/player/PlayahController.h"
#include "platform/GameObject.h"
#include "platform/ui/Text.h"

namespace pt {

namespace {
constexpr int32_t kCountStep = 100;
}  // namespace

const OperationTable* AddtionalCoinAmtText::Ops() const {
    static const Operations<AddtionalCoinAmtText> ops{
            {"AddingCoinEffectCO", &AddtionalCoinAmtText::StartAddingCoinEffectCO},
            {"TurnOffAdditionalCoinAmt", &AddtionalCoinAmtText::TurnOffAdditionalCoinAmt},
    };
    return &ops;
}

void AddtionalCoinAmtText::Reflect(FieldVisitor& v) {
    v.Field("addingCoinAmt", addingCoinAmt);
    v.Text("finalCoinVal", [this] { return finalCoinVal.ToString(); });
}

void AddtionalCoinAmtText::StartAddingCoinEffectCO() { StartSequence(AddingCoinEffectCO()); }

Sequence AddtionalCoinAmtText::AddingCoinEffectCO() {
    placeHolderCoinVal = thePlayah->totalCoinCollected;
    finalCoinVal = placeHolderCoinVal + Int128(addingCoinAmt);
    // The last step can overshoot: from 1000 with a bonus of 250 the label shows 1100, 1200, 1300,
    // and TurnOffAdditionalCoinAmt then writes 1250. A zero bonus leaves the label untouched.
    while (placeHolderCoinVal < finalCoinVal) {
        placeHolderCoinVal += Int128(kCountStep);
        SoloNormalText->text = placeHolderCoinVal.ToString();
        co_await NextFrame();
    }
}

void AddtionalCoinAmtText::TurnOffAdditionalCoinAmt() {
    SoloNormalText->text = finalCoinVal.ToString();
    gameObject().SetActive(false);
}

}  // namespace pt
