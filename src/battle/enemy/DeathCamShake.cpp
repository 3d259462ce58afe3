#include "battle/enemy/DeathCamShake.h"

#include "battle/enemy/Lvl1EnemyManager.h"
#include "flow/LevelManager.h"
#include "platform/Device.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/ui/Text.h"

namespace pt {

namespace {
constexpr int kFinalPulseMs = 10;
constexpr int kFinalStars = 25;
constexpr Vec2 kEnemyOriginalPos{0.0f, 6.0f};
// The banner leans left, or is turned about the vertical axis to lean right; its labels
// are turned back with it so that they still read the right way round.
constexpr Vec3 kMastahOriginalRot{0.0f, 0.0f, -8.0f};
constexpr Vec3 kMastahFlippedRot{0.0f, 180.0f, -8.0f};
constexpr Vec3 kTextOriginalRot{0.0f, 0.0f, 0.0f};
constexpr Vec3 kTextFlippedRot{0.0f, 180.0f, 0.0f};

constexpr const char* kExcellent = "EXCELLENT!";
constexpr const char* kPerfect = "PERFECT!";
constexpr const char* kAwesome = "AWESOME!";
// The three words in the label order of each quarter of the first draw.
constexpr std::array<std::array<const char*, 3>, 4> kWordOrders{{
        {kExcellent, kPerfect, kAwesome},
        {kPerfect, kExcellent, kAwesome},
        {kAwesome, kPerfect, kExcellent},
        {kPerfect, kAwesome, kExcellent},
}};
// The first colour of each label's pair (top; the bottom is the next one) by quarter.
constexpr std::array<std::array<std::size_t, 3>, 4> kColourPairs{{
        {0, 2, 4},
        {6, 2, 4},
        {4, 0, 2},
        {0, 2, 6},
}};
}  // namespace

const OperationTable* DeathCamShake::Ops() const {
    static const Operations<DeathCamShake> ops{
            {"PreSummonMassiveCoinSetUp", &DeathCamShake::PreSummonMassiveCoinSetUp},
            {"SummonFinalMassiveCoins", &DeathCamShake::SummonFinalMassiveCoins},
            {"TurnOffAnimAndResetState", &DeathCamShake::TurnOffAnimAndResetState},
    };
    return &ops;
}

void DeathCamShake::Reflect(FieldVisitor& v) {
    v.Field("PostBattleChangeTextChance", PostBattleChangeTextChance);
    v.Object("PostBattleTextMastahGO", PostBattleTextMastahGO);
}

void DeathCamShake::PreSummonMassiveCoinSetUp() {
    ArrangeWords();
    ColourLabels();
    LeanBanner();
}

void DeathCamShake::ArrangeWords() {
    PostBattleChangeTextChance = random->Value();
    const auto& words = kWordOrders[Quarter(PostBattleChangeTextChance)];
    for (std::size_t i = 0; i < words.size(); ++i) PostProgressBattleText[i]->text = words[i];
}

void DeathCamShake::ColourLabels() {
    PostBattleChangeTextChance = random->Value();
    const auto& pairs = kColourPairs[Quarter(PostBattleChangeTextChance)];
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        Text& label = *PostProgressBattleText[i];
        label.gradient = true;
        label.gradientTop = PostBattleTextColors[pairs[i]];
        label.gradientBottom = PostBattleTextColors[pairs[i] + 1];
    }
}

void DeathCamShake::LeanBanner() {
    PostBattleChangeTextChance = random->Value();
    const bool original = PostBattleChangeTextChance <= 0.5f;
    PostProgressBattleTextMastahRectXform->SetLocalEulerAngles(original ? kMastahOriginalRot : kMastahFlippedRot);
    for (Transform* label : PostProgressBattleTextChildrenRectXform)
        label->SetLocalEulerAngles(original ? kTextOriginalRot : kTextFlippedRot);
}

void DeathCamShake::SummonFinalMassiveCoins() {
    theLM->Pulse(kFinalPulseMs);
    StarGeneratorPS->Emit(kFinalStars);
    CoinGeneratorPS->Stop();
    // 100 coins, and 5 more for each level of the coin bonus.
    CoinGeneratorPS->Emit((lvl1EnemyManager->maxCoinAmtToGenerateOnEnemyHit * 50 - 550) / 10 + 100);
    lvl1EnemyManager->CheckingToDeactivateEnemySprites();
    PostBattleTextMastahGO->SetActive(true);
}

void DeathCamShake::TurnOffAnimAndResetState() { enemyRB2D->SetPosition(kEnemyOriginalPos); }

}  // namespace pt
