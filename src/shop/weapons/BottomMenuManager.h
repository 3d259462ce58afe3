#pragma once
// The bottom menu between battles: three one-battle boosts bought with coins. Each boost
// goes from level 0 to 10, one level at a time, at a price that grows with the level
// and the stage. The levels go back to 0 every time the menu is shown, so a purchase
// lasts for the one battle that follows.
#include <cstdint>
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"
#include "state/Int128.h"

namespace pt {

struct LevelManagerMastahSO;
struct RectTransform;
class LevelManager;
class GameObject;
class Image;
class Button;
class Text;

class BottomMenuManager : public Component {
public:
    // The boosts by icon index, as currentICON holds them.
    enum Icon : int32_t { kATKSpeed = 0, kMoveSpeed = 1, kCoinBoostah = 2 };
    static constexpr int32_t kMaxLVL = 10;

    std::string_view TypeName() const override { return "BottomMenuManager"; }
    const OperationTable* Ops() const override;
    void Reflect(FieldVisitor& v) override;

    // Each showing of the menu starts the boosts afresh.
    void Start() override { ResetBottomMenu(); }
    void OnEnable() override { ResetBottomMenu(); }
    // Resets the menu. Bound to no control: a control carrying it must run only after the
    // battle has taken the levels, or the levels bought in that visit are lost.
    void BackToPlayMode() { ResetBottomMenu(); }

    // The three icons: select a boost.
    void PointerATKIcon() { SelectIcon(kATKSpeed); }
    void PointerMoveSpeedIcon() { SelectIcon(kMoveSpeed); }
    void PointerCoinBoostahIcon() { SelectIcon(kCoinBoostah); }
    // The upgrade button: buy one level of the selected boost.
    void TappedUpgradeButtButt();
    // The not-enough-coins panel's buttons.
    void CloseNotEnoughCoinPanel();

    // Shows a price on UpgradeValText: the whole number below 1000, else one decimal
    // and the unit letter of the abbreviated coin display ("1.4K").
    void UpdateTextFormat(Int128 ValueToFormat);

    // The price of the next level of a boost at `level` (0 to 9) on `stage`:
    // stage × (50 × level + 100) × the boost's factor, in the game's 32-bit arithmetic.
    static Int128 UpgradePrice(int32_t icon, int32_t level, int32_t stage);

    // --- scene references ---
    GameObject* NotEnoughCoinGO = nullptr;
    LevelManagerMastahSO* levelManagerMastahSO = nullptr;
    int32_t getTempoLVLInt = 0;  // the stage at the last reset; every price uses it
    LevelManager* theLM = nullptr;
    // The zoom effect put on an icon when its boost reaches level 10 (it hides itself).
    RectTransform* MaxxedIconZoomCanvasXform = nullptr;
    GameObject* MaxxedIconZoomCanvas = nullptr;
    Image* MaxxedIconCanvasIMG = nullptr;
    GameObject* ElectrifyingIconCanvas = nullptr;
    GameObject* ElectrifyingIconCanvasATKSpeed = nullptr;
    GameObject* ElectrifyingIconCanvasMoveSpeed = nullptr;
    GameObject* ElectrifyingIconCanvasCoinBoostah = nullptr;
    // The icons' rectangles; each is the rectangle of the object of the matching image.
    RectTransform* ATKIconXform = nullptr;
    RectTransform* MoveSpeedIconXform = nullptr;
    RectTransform* CoinBoostahIconXform = nullptr;
    Vec2 originalIconVect2{128.0f, 128.0f};
    Vec2 MaxxedVect2{140.0f, 140.0f};
    Image* ATKIconIMG = nullptr;
    Image* MoveSpeedIconIMG = nullptr;
    Image* CoinBoostahIconIMG = nullptr;
    std::string SelATKSprite;
    std::string DeselATKSprite;
    std::string SelMoveSpeedSprite;
    std::string DeselMoveSpeedSprite;
    std::string SelCoinBoostSprite;
    std::string DeselCoinBoostSprite;
    std::string MaxxedATKSprite;
    std::string MaxxedMoveSpeedSprite;
    std::string MaxxedCoinBoostahSprite;
    Button* BlueUpgradeButton = nullptr;
    Image* blueButtonIMG = nullptr;
    std::string greyButtonSprite;
    std::string originalBlueButtonSprite;
    Text* SkillInfoText = nullptr;
    Text* UpgradeValText = nullptr;

    // --- state ---
    Int128 upgradeCostPriceMoveSpeed;
    Int128 upgradeCostPriceATKSpeed;
    Int128 upgradeCostPriceCoinBonus;
    // The three levels, 0 to 10, read by the battle when it starts.
    int32_t currentMoveSpeedLVL = 0;
    int32_t currentATKSpeedLVL = 0;
    int32_t currentCoinBonusLVL = 0;
    // 5 × the level: the percentage shown.
    int32_t moveSpeedBoostAMT = 0;
    int32_t ATKSpeedBoostAMT = 0;
    int32_t coinBonusBoostAMT = 0;
    int32_t currentICON = kATKSpeed;
    Vec2 zeroFloat2{0.0f, 0.0f};
    bool maxxedATKSpeedBool = false;
    bool maxxedMoveSpeedBool = false;
    bool maxxedCoinBoostahBool = false;
    float returningFloat = 0.0f;  // the number last shown on UpgradeValText

private:
    // One boost's fields, so the three are handled by one piece of code.
    struct Boost {
        int32_t& level;
        int32_t& percentage;
        Int128& price;
        bool& maxxed;
        RectTransform* iconXform;
        Image* iconIMG;
        const std::string& selSprite;
        const std::string& deselSprite;
        const std::string& maxxedSprite;
        GameObject* sparkle;
        const char* infoName;  // "ATK SPEED" in "+ 5% ATK SPEED"
    };
    Boost BoostOf(int32_t icon);

    void ResetBottomMenu();
    void SelectIcon(int32_t icon);
    void ShowInfo(const Boost& boost);
    void ShowPrice(int32_t icon);
    void SetUpgradeButton(bool active);
    void MaxOut(int32_t icon);
};

}  // namespace pt
