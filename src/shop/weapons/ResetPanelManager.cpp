/*
 * Trades the current stage for gems and plays a falling stage number. Enabling the panel copies
 * the stage from the shared state object and writes the labels. A press of the button pays out
 * from that copy, saves the gem total, puts both stage values back to 1 and starts the count-down
 * sequence. The sequence shares resetingLVLInt and resetingSpeed with the press, so both have to
 * be set before it starts.
 */
#include "shop/weapons/ResetPanelManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "flow/LevelManager.h"
#include "platform/GameObject.h"
#include "platform/PrefsStore.h"
#include "platform/SaveStore.h"
#include "platform/ui/Text.h"
#include "state/LevelManagerMastahSO.h"
#include "state/SaveKeys.h"

namespace pt {

namespace {
// Two gems a stage, up to the most a gem total holds (stages run to 2^31 - 2).
int32_t GemsForStage(int32_t stage) {
    // Multiplying in 64 bits keeps a high stage from overflowing before the cap: stage
    // 1,500,000,000 gives 3,000,000,000, which is cut to 2,147,483,647.
    const int64_t gems = int64_t{ResetPanelManager::kGemsPerStage} * stage;
    return static_cast<int32_t>(std::min<int64_t>(gems, std::numeric_limits<int32_t>::max()));
}

// The count-down's step by the stage it starts from: up to each stage, that step.
struct CountDownBand {
    int32_t upToStage;
    int32_t step;
};
// Must stay in rising order, because CountDownStep takes the first band that fits: stage 41 is
// past 20 and 40 and gets 5, stage 81 is past all three and gets kFastestStep.
constexpr CountDownBand kBands[] = {{20, 1}, {40, 2}, {80, 5}};
constexpr int32_t kFastestStep = 50;
}  // namespace

const OperationTable* ResetPanelManager::Ops() const {
    static const Operations<ResetPanelManager> ops{
        {"ResetLVLGetGem", &ResetPanelManager::ResetLVLGetGem},
        {"ReducingLVLText", &ResetPanelManager::ReducingLVLText},
    };
    return &ops;
}

void ResetPanelManager::Reflect(FieldVisitor& v) {
    v.Field("getCurrentTempoLVL", getCurrentTempoLVL);
    v.Field("ObtainedGemAmount", ObtainedGemAmount);
    v.Field("resetingLVLInt", resetingLVLInt);
    v.Field("resetTimes", resetTimes);
    v.Field("resetingSpeed", resetingSpeed);
    v.Field("waitingForResetWFS", waitingForResetWFS);
    v.Ref("ReachLVL20Text", ReachLVL20Text);
    v.Ref("GET40GemsText", GET40GemsText);
    v.Ref("GemBlueButtGemAmountText", GemBlueButtGemAmountText);
    v.Object("ResetingLVLGO", ResetingLVLGO);
    v.Ref("resetingLvlText", resetingLvlText);
}

int32_t ResetPanelManager::CountDownStep(int32_t stage) {
    for (const CountDownBand& b : kBands)
        if (stage <= b.upToStage) return b.step;
    return kFastestStep;
}

// The floor makes the count finish exactly on 1: from 100 with step 50 the values are 50, then 1
// instead of 0.
int32_t ResetPanelManager::NextCountDown(int32_t value, int32_t step) { return std::max(value - step, 1); }

void ResetPanelManager::Start() {
    if (!prefs->HasKey(kResetTimes)) {
        resetTimes = 0;
        prefs->SetInt(kResetTimes, 0);
    } else {
        resetTimes = prefs->GetInt(kResetTimes);
    }
}

void ResetPanelManager::OnEnable() {
    getCurrentTempoLVL = levelManagerMastahSO->currentLvlIntSO;
    ShowLabels(getCurrentTempoLVL);
}

// Below the reset stage the panel names what stage 20 would pay.
void ResetPanelManager::ShowLabels(int32_t stage) {
    // Stage 7 is shown as 20 with 40 gems; stage 25 is shown as 25 with 50.
    const int32_t shown = stage > kResetStage ? stage : kResetStage;
    const std::string gems = std::to_string(GemsForStage(shown));
    if (ReachLVL20Text != nullptr) ReachLVL20Text->text = "Reset at  LVL " + std::to_string(shown);
    if (GET40GemsText != nullptr) GET40GemsText->text = "GET " + gems + " GEMS!";
    if (GemBlueButtGemAmountText != nullptr) GemBlueButtGemAmountText->text = "+" + gems;
}

void ResetPanelManager::ResetLVLGetGem() {
    theLM->ButtonPulse();
    const int32_t stage = getCurrentTempoLVL;
    if (stage < kResetStage) return;
    resetingLVLInt = stage;
    resetingSpeed = CountDownStep(stage);

    ObtainedGemAmount = GemsForStage(stage);
    levelManagerMastahSO->AddGems(ObtainedGemAmount);
    theLM->UpdateGemText();
    LevelManager::qsvFile->SaveInt(kTotalGemCount, levelManagerMastahSO->TotalGemCountSO);

    // The stage reaches the file at the next full save.
    levelManagerMastahSO->currentLvlIntSO = 1;
    // With the copy at 1 as well, a second press stops at the kResetStage check, so a stage is
    // paid for once.
    getCurrentTempoLVL = 1;

    if (resetingLvlText != nullptr) resetingLvlText->text = std::to_string(stage);
    ReducingLVLText();
    Show(ResetingLVLGO, true);

    ++resetTimes;
    prefs->SetInt(kResetTimes, resetTimes);
    ShowLabels(1);
}

void ResetPanelManager::ReducingLVLText() { StartSequence(CountDown()); }

Sequence ResetPanelManager::CountDown() {
    co_await Wait(waitingForResetWFS);
    // The overlay's own animation hides it; the count only runs the number down.
    while (resetingLVLInt > 1) {
        // The step stays the one chosen from the starting stage: 25 runs 23, 21 and so on down to
        // 1, one value a frame.
        resetingLVLInt = NextCountDown(resetingLVLInt, resetingSpeed);
        if (resetingLvlText != nullptr) resetingLvlText->text = std::to_string(resetingLVLInt);
        co_await NextFrame();
    }
}

}  // namespace pt
