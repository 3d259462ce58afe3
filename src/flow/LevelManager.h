#pragma once
// The game's flow manager: opens the save store, loads the totals, shows them in the top
// bar, and writes everything back at the full save and when the app goes to the background.
#include <filesystem>
#include <memory>

#include "platform/Component.h"
#include "state/Int128.h"

namespace pt {

struct LevelManagerMastahSO;
class PrefsStore;
class SaveStore;
class Text;

class LevelManager : public Component {
public:
    LevelManager();
    ~LevelManager() override;
    std::string_view TypeName() const override { return "LevelManager"; }
    const OperationTable* Ops() const override;
    void Reflect(FieldVisitor& v) override;

    void Awake() override;
    void Start() override;

    // Shows the coin total (and the gem total) in the top bar; called after every change.
    void UpdateCoinText();
    void UpdateGemText();
    // The full save: every progress value into the save store, then to disk.
    void SaveAllQSVVals();
    // The app goes to (true) or comes back from (false) the background.
    void OnApplicationPause(bool pause);

    // The save store, opened when the flow manager is created; shared by every component
    // that loads or saves.
    static SaveStore* qsvFile;

    // --- scene references ---
    LevelManagerMastahSO* levelManagerMastahSO = nullptr;
    PrefsStore* prefs = nullptr;
    std::filesystem::path saveFilePath;
    Text* CoinCountText = nullptr;
    Text* GemCountText = nullptr;
    Text* currentLvlText = nullptr;
    Text* nextLvlText = nullptr;

    // --- state read by other components ---
    int32_t soundOffSettingsYes = 0;
    int32_t vibrationReverseYes = 0;
    int32_t currentLvlInt = 0;
    int32_t GDPRPrivacyModeInt = 0;
    Int128 finalCollectedCoinVal;
    float preCoinSuffix = 0.0f;
    float preGemSuffix = 0.0f;
    // Set once a full save has completed in this run.
    bool savedQSVVals = false;

private:
    void SetStageLabels();
    std::unique_ptr<SaveStore> ownedSave_;
};

}  // namespace pt
