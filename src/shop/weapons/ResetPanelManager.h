#pragma once
// The reset panel beside the skill shops: from stage 20 one press sets the stage back to
// 1 and pays two gems for every stage reached, then the overlay counts the stage number
// down to 1. Coins, weapons, upgrades and skills are not touched.
#include <cstdint>

#include "platform/Component.h"

namespace pt {

struct LevelManagerMastahSO;
class LevelManager;
class PrefsStore;
class Text;

class ResetPanelManager final : public Component {
public:
    // The first stage that can be traded, and the gems each stage pays.
    static constexpr int32_t kResetStage = 20;
    static constexpr int32_t kGemsPerStage = 2;
    static constexpr float kCountDownDelay = 0.5f;

    std::string_view TypeName() const override { return "ResetPanelManager"; }
    const OperationTable* Ops() const override;
    void Reflect(FieldVisitor& v) override;

    void Start() override;
    void OnEnable() override;

    // The reset button.
    void ResetLVLGetGem();
    void ReducingLVLText();

    // How far the count-down jumps each frame from stage `stage`: 1 at 20, 2 up to 40,
    // 5 up to 80, 50 beyond.
    static int32_t CountDownStep(int32_t stage);
    // The count-down's next value: `value` − `step`, never below 1.
    static int32_t NextCountDown(int32_t value, int32_t step);

    // --- scene references ---
    LevelManagerMastahSO* levelManagerMastahSO = nullptr;
    LevelManager* theLM = nullptr;
    PrefsStore* prefs = nullptr;
    Text* ReachLVL20Text = nullptr;
    Text* GET40GemsText = nullptr;
    Text* GemBlueButtGemAmountText = nullptr;
    GameObject* ResetingLVLGO = nullptr;
    Text* resetingLvlText = nullptr;

    // --- state ---
    int32_t getCurrentTempoLVL = 0;
    int32_t ObtainedGemAmount = 0;
    int32_t resetingLVLInt = 0;
    int32_t resetTimes = 0;
    int32_t resetingSpeed = 1;
    float waitingForResetWFS = kCountDownDelay;

private:
    Sequence CountDown();
    void ShowLabels(int32_t stage);
};

}  // namespace pt
