#pragma once
// Stages the enemy's destruction in a won battle: at the kill it arranges the praise
// banner (three words, their colours and the banner's lean), and at the height of the
// victory shake it releases the final shower of coins and stars, hides the enemy and
// shows the banner, whose own animation leads on to the stage-complete title.
#include <array>

#include "platform/Component.h"
#include "platform/Math.h"

namespace pt {

class LevelManager;
class Lvl1EnemyManager;
class Random;
class Rigidbody2D;
class ParticleSystem;
class Transform;
class Text;

class DeathCamShake : public Component {
public:
    std::string_view TypeName() const override { return "DeathCamShake"; }
    const OperationTable* Ops() const override;
    void Reflect(FieldVisitor& v) override;

    // The kill: words, colours and lean of the banner, which stays hidden.
    void PreSummonMassiveCoinSetUp();
    // 2.95 s into the victory shake: the final shower, the enemy hidden, the banner shown.
    void SummonFinalMassiveCoins();
    // Parks the enemy's body above the play area.
    void TurnOffAnimAndResetState();

    // --- scene references ---
    LevelManager* theLM = nullptr;
    Random* random = nullptr;
    GameObject* PostBattleTextMastahGO = nullptr;
    Transform* PostProgressBattleTextMastahRectXform = nullptr;
    std::array<Transform*, 3> PostProgressBattleTextChildrenRectXform{};
    std::array<Text*, 3> PostProgressBattleText{};
    // Top and bottom colours of the labels' gradients, in pairs.
    std::array<Color, 8> PostBattleTextColors{};
    ParticleSystem* CoinGeneratorPS = nullptr;
    ParticleSystem* StarGeneratorPS = nullptr;
    Lvl1EnemyManager* lvl1EnemyManager = nullptr;
    Rigidbody2D* enemyRB2D = nullptr;

    // --- state ---
    // The last fraction drawn for the banner.
    float PostBattleChangeTextChance = 0.0f;

private:
    void ArrangeWords();
    void ColourLabels();
    void LeanBanner();
};

}  // namespace pt
