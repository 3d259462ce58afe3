#include "flow/LevelManager.h"

#include "platform/PrefsStore.h"
#include "platform/SaveStore.h"
#include "platform/World.h"
#include "platform/ui/Text.h"
#include "state/LevelManagerMastahSO.h"
#include "state/NumberDisplay.h"
#include "state/SaveKeys.h"

namespace pt {

SaveStore* LevelManager::qsvFile = nullptr;

namespace {
// The game runs at 30 frames per second, without waiting for the display's refresh.
constexpr int kTargetFrameRate = 30;
}  // namespace

LevelManager::LevelManager() = default;

LevelManager::~LevelManager() {
    if (qsvFile == ownedSave_.get()) qsvFile = nullptr;
}

const OperationTable* LevelManager::Ops() const {
    static const Operations<LevelManager> ops{
        {"UpdateCoinText", &LevelManager::UpdateCoinText},
        {"UpdateGemText", &LevelManager::UpdateGemText},
        {"SaveAllQSVVals", &LevelManager::SaveAllQSVVals},
    };
    return &ops;
}

void LevelManager::Reflect(FieldVisitor& v) {
    v.Field("soundOffSettingsYes", soundOffSettingsYes);
    v.Field("vibrationReverseYes", vibrationReverseYes);
    v.Field("currentLvlInt", currentLvlInt);
    v.Field("GDPRPrivacyModeInt", GDPRPrivacyModeInt);
    v.Text("finalCollectedCoinVal", [this] { return finalCollectedCoinVal.ToString(); });
    v.Field("preCoinSuffix", preCoinSuffix);
    v.Field("preGemSuffix", preGemSuffix);
    v.Field("savedQSVVals", savedQSVVals);
    v.Ref("CoinCountText", CoinCountText);
    v.Ref("GemCountText", GemCountText);
    v.Ref("currentLvlText", currentLvlText);
    v.Ref("nextLvlText", nextLvlText);
}

void LevelManager::Awake() {
    world().time.targetFrameRate = kTargetFrameRate;
    world().time.vSyncCount = 0;

    ownedSave_ = std::make_unique<SaveStore>(SaveStore::Open(saveFilePath));
    qsvFile = ownedSave_.get();

    if (!qsvFile->KeyExists(kLMCurrentLVLINT, SaveType::Int)) qsvFile->SaveInt(kLMCurrentLVLINT, 0);
    levelManagerMastahSO->currentLvlIntSO = qsvFile->LoadInt(kLMCurrentLVLINT);
    currentLvlInt = levelManagerMastahSO->currentLvlIntSO;
    SetStageLabels();
}

void LevelManager::Start() {
    if (prefs->HasKey(kSoundOffSettingsYes)) {
        soundOffSettingsYes = prefs->GetInt(kSoundOffSettingsYes);
    } else {
        soundOffSettingsYes = 0;
        prefs->SetInt(kSoundOffSettingsYes, 0);
    }
    if (prefs->HasKey(kVibrationOn)) {
        vibrationReverseYes = prefs->GetInt(kVibrationOn);
    } else {
        vibrationReverseYes = 0;
        prefs->SetInt(kVibrationOn, 0);
    }

    if (!qsvFile->KeyExists(kTotalGemCount, SaveType::Int)) qsvFile->SaveInt(kTotalGemCount, 0);
    levelManagerMastahSO->TotalGemCountSO = qsvFile->LoadInt(kTotalGemCount);
    UpdateGemText();

    // A coin total that is not a whole number counts as missing, like any wrong-typed value.
    std::optional<Int128> coins;
    if (qsvFile->KeyExists(kTotalCoinCount, SaveType::String)) coins = Int128::Parse(qsvFile->LoadString(kTotalCoinCount));
    if (!coins) {
        qsvFile->SaveString(kTotalCoinCount, "0");
        coins = Int128(0);
    }
    levelManagerMastahSO->TotalCoinCountInt128SO = *coins;
    UpdateCoinText();

    GDPRPrivacyModeInt = prefs->GetInt(kGDPRPrivacyMode, 0);
}

void LevelManager::SetStageLabels() {
    if (currentLvlText != nullptr) currentLvlText->text = std::to_string(currentLvlInt);
    if (nextLvlText != nullptr) nextLvlText->text = std::to_string(currentLvlInt + 1);
}

void LevelManager::UpdateCoinText() {
    const Abbreviated shown = AbbreviateCoins(levelManagerMastahSO->TotalCoinCountInt128SO);
    if (shown.abbreviated) preCoinSuffix = shown.mantissa;
    if (CoinCountText != nullptr) CoinCountText->text = shown.text;
}

void LevelManager::UpdateGemText() {
    const Abbreviated shown = AbbreviateGems(levelManagerMastahSO->TotalGemCountSO);
    preGemSuffix = shown.mantissa;
    if (GemCountText != nullptr) GemCountText->text = shown.text;
}

void LevelManager::SaveAllQSVVals() {
    savedQSVVals = false;
    qsvFile->SaveString(kTotalCoinCount, levelManagerMastahSO->TotalCoinCountInt128SO.ToString());
    qsvFile->SaveInt(kTotalGemCount, levelManagerMastahSO->TotalGemCountSO);
    qsvFile->SaveInt(kLMCurrentLVLINT, levelManagerMastahSO->currentLvlIntSO);
    // Only a save that reached the disk counts: otherwise the next pause tries again.
    savedQSVVals = qsvFile->Sync();
}

void LevelManager::OnApplicationPause(bool pause) {
    if (!pause) return;
    if (!savedQSVVals) SaveAllQSVVals();
    // A failed write leaves the previous file whole and the values in memory; the next
    // pause or full save writes them again.
    static_cast<void>(qsvFile->Sync());
}

}  // namespace pt
