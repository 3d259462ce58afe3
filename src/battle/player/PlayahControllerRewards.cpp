// PlayahController: what a rewarded video pays (the second half of doubled coins, or the
// Zeplo car's reward and its countdown), and the coins one pick-up is worth.
#include <cmath>

#include "battle/player/CoinManager.h"
#include "battle/player/PlayahController.h"
#include "flow/LevelManager.h"
#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace pt {

namespace {
// The doubled-coins offer of the post-battle screen; any other offer is the Zeplo car's.
constexpr int32_t kDoubleCoinsOffer = 1;
// The Zeplo car's two rewards.
constexpr float kZeploCountDown = 120.0f;
constexpr float kSecondsPerMinute = 60.0f;
constexpr float kStagesPerCoin = 1.45f;
constexpr int32_t kCoinMultTenths = 10;
// Seconds below this are written with a leading zero.
constexpr int32_t kTwoDigitSeconds = 10;

}  // namespace

int32_t PlayahController::CoinsPerPickUp(int32_t stage, int32_t coinMultLevel, bool zeploDoubled) {
    int32_t coins = static_cast<int32_t>(static_cast<float>(stage) / kStagesPerCoin) + 1;
    coins += coins * coinMultLevel / kCoinMultTenths;
    return zeploDoubled ? coins * 2 : coins;
}

// The reward-earned event of a rewarded video only sets a flag; the reward is paid here.
void PlayahController::PayOutReward() {
    if (!successRewardAd) return;
    if (rewardAdNo == kDoubleCoinsOffer) {
        levelManager->PostBatttleCollectDoubleCoin();
    } else if (levelManager->zeploCarInt == LevelManager::kZeploNoAds) {
        levelManager->zeploAdImmunity = true;
        StartZeploCountDown(ZeploCanvasNoAdSprite);
    } else if (levelManager->zeploCarInt == LevelManager::kZeploDoubleCoins) {
        if (coinManager != nullptr) coinManager->additionalAmtPlusOne *= 2;
        StartZeploCountDown(ZeploCanvasDoubleCoinSprite);
    }
    successRewardAd = false;
}

void PlayahController::StartZeploCountDown(const std::string& picture) {
    if (ZeploCanvasBaseIMG != nullptr) ZeploCanvasBaseIMG->sprite = picture;
    Show(ZeploCanvasBaseGO, true);
    Show(ZeploCanvasTextGO, true);
    startZeploCountDown = true;
    zeploCountDownFloat = kZeploCountDown;
}

void PlayahController::RunZeploCountDown() {
    if (!startZeploCountDown) return;
    zeploCountDownFloat -= DeltaTime;
    if (zeploCountDownFloat <= 0.0f) {
        zeploCountDownFloat = 0.0f;
        if (levelManager->zeploCarInt == LevelManager::kZeploNoAds) {
            levelManager->zeploAdImmunity = false;
        } else if (levelManager->zeploCarInt == LevelManager::kZeploDoubleCoins && coinManager != nullptr) {
            coinManager->additionalAmtPlusOne /= 2;
        }
        Show(ZeploCanvasBaseGO, false);
        Show(ZeploCanvasTextGO, false);
        startZeploCountDown = false;
    }
    zeploCountDownMin = static_cast<int32_t>(std::floor(zeploCountDownFloat / kSecondsPerMinute));
    zeploCountDownSec = static_cast<int32_t>(std::floor(std::fmod(zeploCountDownFloat, kSecondsPerMinute)));
    if (zeploCanvasText != nullptr)
        zeploCanvasText->text = std::to_string(zeploCountDownMin) + (zeploCountDownSec >= kTwoDigitSeconds ? ":" : ":0") + std::to_string(zeploCountDownSec);
}

}  // namespace pt
