// Lvl1EnemyManager: the stage set-up, run before every battle.
//
// The random draws are made in this order (a scripted test follows it): the ground
// (stage 5 on); the plates (optional pair, variant, then each shown plate's speed);
// the full ring's speed; the Arc1 pieces, then the Arc1 speed; the Arc3 speed; the enemy
// kind; then the kind's own draws in the order of SetUpKind.
#include "battle/enemy/EnemyArc1ShieldManager.h"
#include "battle/enemy/EnemyRectShieldManager.h"
#include "battle/enemy/Lvl1EnemyManager.h"
#include "battle/player/PlayahController.h"
#include "flow/LevelManager.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/SpriteRenderer.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/ui/Image.h"
#include "shop/weapons/BottomMenuManager.h"
#include "state/LevelManagerMastahSO.h"
#include "state/CoinSpray.h"

namespace pt {

namespace {
constexpr float kEvenChance = 0.5f;
// Two plate variants: plate 0 alone, or plates 1 and 2 together.
constexpr int32_t kTwoWayVariants = 2;

}  // namespace

// The order matters: ResetForStage refreshes the stage number read on the next line, ApplyBand
// sets how many kinds may be drawn and whether sprites vary, and ApplyShieldPlan stores the ring
// layout that SetUpKind later places around the drawn kind.
void Lvl1EnemyManager::SettingEnemyActive() {
    ResetForStage();
    const int32_t stage = getTempoCurrentLVLInt;
    ApplyBand(StageBandOf(stage));
    if (stage >= kFirstShieldStage) {
        ApplyShieldPlan(ShieldPlanOf(stage));
        // Remembered for the next set-up's draw. When no plates were shown, ShowPlates did not run
        // and the older choice carries over.
        prevRectShieldINT = RectShieldChanceINT;
    }
    // Handed over after the shield plan, which may have changed the flag; a stage whose plan does
    // not set it passes on the earlier value.
    thePlayah->useYellowShieldPieces = usingYellowShieldPieces;
    thePlayah->ChangeShieldPiecesRenderer();

    // The same kind does not come twice running while there is a choice: with four kinds, drawing
    // 3 after 3 gives 0. With a single kind the result stays 0.
    enemyActiveINT = DifferentFromLast(random->Range(0, numberofEnemiesToActivate), prevEnemyActiveINT,
                                       numberofEnemiesToActivate);
    SetUpKind();
    for (std::size_t i = 0; i < EnemyArrayGO.size(); ++i) Show(EnemyArrayGO[i], static_cast<int32_t>(i) == enemyActiveINT);
    prevEnemyActiveINT = enemyActiveINT;

    thePlayah->CalculateIncreaseGreenBarAmt();
    const int32_t bonus = bottomMenuManager != nullptr ? bottomMenuManager->currentCoinBonusLVL : 0;
    const CoinSpray spray = CoinSprayAt(bonus);
    maxCoinAmtToGenerateOnEnemyHit = spray.max;
    minCoinAmtToGenerateOnEnemyHit = spray.min;
}

// Hides the shields and clears the counters left by the last battle, so the later steps need only
// switch on what this stage uses.
void Lvl1EnemyManager::ResetForStage() {
    jibunReverseVibrationYes = theLM->vibrationReverseYes;
    if (BGSky != nullptr) BGSky->color = originalBGSkyColor;
    for (Image* fill : {GreenLvlingBarIMG, NextLVLGreenOrbIMG})
        if (fill != nullptr) fill->fillAmount = 0.0f;
    jibunRB2D->SetPosition(originalUPEnemyPos);
    // The set-up works from this copy of the stage number; SetUpEnemyLVL1 reads it too.
    getTempoCurrentLVLInt = theLevelManagerMastahSO->currentLvlIntSO;
    // Stages below kFirstShieldStage skip ApplyShieldPlan, so without this reset PlaceRings would
    // show the rings of an earlier layout again.
    CircleShieldNomborInt = kNoRings;
    totalArc1ShieldINT = 0;
    totalArc3ShieldINT = 0;

    // The masters stay hidden until PlaceRings shows those of the current layout, once the enemy
    // kind is known.
    for (GameObject* master : {CircleArc1ShieldMastahGO, CircleArc3ShieldMastahGO, CircleFullArcShieldMastahGO})
        Show(master, false);
    for (GameObject* piece : Arc1ShieldGO) Show(piece, false);
    for (GameObject* piece : Arc3ShieldGO) Show(piece, false);
    Simulate(Arc1RB2D, false);
    Simulate(Arc3RB2D, false);
    for (GameObject* plate : RectShieldGO) Show(plate, false);
    for (Rigidbody2D* body : RectShieldRB2D) Simulate(body, false);
}

void Lvl1EnemyManager::ApplyBand(const StageBand& band) {
    enemyHealth = band.enemyHealth;
    numberofEnemiesToActivate = band.numberofEnemiesToActivate;
    enemyLVL1DanglingBaseChance = band.enemyLVL1DanglingBaseChance;
    canChangeEnemySprite = band.canChangeEnemySprite;
    PlanetGround ground = band.ground;
    // The flag is tested first, so bands with a fixed ground use up no random value. A draw above
    // 0.5 swaps in the second version; 0.5 or less keeps the band's own ground.
    if (band.groundDrawn && random->Value() > kEvenChance) ground = kGround5v2;
    if (planetBaseSR != nullptr) planetBaseSR->sprite = planetBaseSprites[static_cast<std::size_t>(ground)];
}

void Lvl1EnemyManager::ApplyShieldPlan(const ShieldPlan& plan) {
    // The three colour settings are optional: an empty one leaves the value of an earlier stage in
    // force. The two manager flags are static, so they are set before any piece is shown.
    if (plan.platesYellow) EnemyRectShieldManager::yellowSpriteYesBool = *plan.platesYellow;
    if (plan.arc1Yellow) EnemyArc1ShieldManager::yellowSpriteArc1YesBool = *plan.arc1Yellow;
    if (plan.usingYellowShieldPieces) usingYellowShieldPieces = *plan.usingYellowShieldPieces;

    if (plan.plates == Plates::OptionalPair) {
        // One draw decides whether plates appear at all. On a miss ShowPlates is not called, so
        // the plates stay hidden as ResetForStage left them and no variant or speed is drawn. The
        // colour is set here because these plans do not set platesYellow themselves.
        if (random->Value() <= kEvenChance) {
            EnemyRectShieldManager::yellowSpriteYesBool = false;
            ShowPlates(Plates::TwoWay, plan.plateSpin, plan.plateSpeed);
        }
    } else if (plan.plates != Plates::None) {
        ShowPlates(plan.plates, plan.plateSpin, plan.plateSpeed);
    }

    // Only stored here: the scale and height of the rings depend on the enemy kind, which is drawn
    // later, so PlaceRings finishes the job.
    CircleShieldNomborInt = plan.layout;
    // The combined layout passes through this block and the next, which keeps the draws in order:
    // full ring speed, Arc1 pieces, Arc1 speed.
    if (plan.layout == kFullRing || plan.layout == kFullAndArc1Rings)
        SpinRing(FullArcRB2D, FullArcShieldCentrePointAnim, plan.fullSpeed);
    if (plan.layout == kArc1Ring || plan.layout == kFullAndArc1Rings) {
        ShowArc1Pieces(plan.arc1);
        SpinRing(Arc1RB2D, Arc1ShieldCentrePointAnim, plan.arc1Speed);
    }
    if (plan.layout == kArc3Ring) {
        // Pieces are switched on from index 0 upwards; the rest were hidden by ResetForStage. The
        // count in the plan must not exceed the size of the array.
        for (int32_t i = 0; i < plan.arc3Pieces; ++i) Show(Arc3ShieldGO[static_cast<std::size_t>(i)], true);
        totalArc3ShieldINT = plan.arc3Pieces;
        SpinRing(Arc3RB2D, Arc3ShieldCentrePointAnim, plan.arc3Speed);
    }
}

void Lvl1EnemyManager::ShowPlates(Plates plates, PlateSpin spin, Speed speed) {
    std::array<bool, kPlates> shown{};
    if (plates == Plates::OneOfThree) {
        // With three plates, drawing 1 after 1 gives plate 2, and drawing 2 after 2 wraps to plate
        // 0.
        RectShieldChanceINT = DifferentFromLast(random->Range(0, kPlates), prevRectShieldINT, kPlates);
        shown[static_cast<std::size_t>(RectShieldChanceINT)] = true;
    } else {
        // With two variants the rule makes them alternate: after 0, a draw of 0 is moved to 1 and
        // a draw of 1 stays. The draw is still taken, so the random sequence keeps its length.
        RectShieldChanceINT = DifferentFromLast(random->Range(0, kTwoWayVariants), prevRectShieldINT, kTwoWayVariants);
        shown = RectShieldChanceINT == 0 ? std::array<bool, kPlates>{true, false, false}
                                         : std::array<bool, kPlates>{false, true, true};
    }
    for (std::size_t i = 0; i < shown.size(); ++i) {
        Show(RectShieldGO[i], shown[i]);
        Simulate(RectShieldRB2D[i], shown[i]);
        Animator* anim = RectShieldAnim[i];
        // A plate without an animator takes no speed draw.
        if (anim == nullptr) continue;
        // Still switches the animator off, Unchanged runs it at the speed it already has, and
        // Drawn gives each shown plate its own speed. Variant 0 therefore uses one speed draw and
        // variant 1 uses two, unless the speed is fixed.
        anim->SetEnabled(shown[i] && spin != PlateSpin::Still);
        if (shown[i] && spin == PlateSpin::Drawn) anim->speed = DrawSpeed(speed);
    }
}

// Works out the whole pattern first, then applies it to each piece, so pieces outside the pattern
// are hidden and the total matches what is shown.
void Lvl1EnemyManager::ShowArc1Pieces(Arc1Pieces pieces) {
    std::array<bool, kArc1Pieces> shown{};
    switch (pieces) {
        case Arc1Pieces::None:
            break;
        case Arc1Pieces::OneAtRandom:
            Arc1ShieldChanceINT = random->Range(0, kArc1Pieces);
            shown[static_cast<std::size_t>(Arc1ShieldChanceINT)] = true;
            break;
        case Arc1Pieces::FirstAndSecondOrThird:
            shown[0] = true;
            // A single draw picks the partner of the first piece: index 1 at 0.5 or below,
            // otherwise index 2, so two pieces are shown either way.
            shown[random->Value() <= kEvenChance ? 1 : 2] = true;
            break;
        case Arc1Pieces::FirstThree:
            shown = {true, true, true, false};
            break;
        case Arc1Pieces::All:
            shown = {true, true, true, true};
            break;
    }
    totalArc1ShieldINT = 0;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        Show(Arc1ShieldGO[i], shown[i]);
        if (shown[i]) ++totalArc1ShieldINT;
    }
}

void Lvl1EnemyManager::SpinRing(Rigidbody2D* body, Animator* anim, Speed speed) {
    Simulate(body, true);
    // Leaving here skips the speed draw as well, so a ring without an animator shortens the random
    // sequence by one when its speed is a drawn one.
    if (anim == nullptr) return;
    anim->SetEnabled(true);
    anim->speed = DrawSpeed(speed);
}

// A fixed speed is returned from min without touching the random source.
float Lvl1EnemyManager::DrawSpeed(Speed speed) { return speed.drawn ? random->Range(speed.min, speed.max) : speed.min; }

// Each kind sets its collider size and sprites before its rings are placed. The two machine kinds
// return early because they call PlaceRings themselves, with details only they know; any index
// without a case of its own is treated as kEnemyLVL2.
void Lvl1EnemyManager::SetUpKind() {
    switch (enemyActiveINT) {
        case kEnemyLVL1:
            SetUpEnemyLVL1();
            return;
        case kRabbit:
            ResizeBC2D(BC2DSizeEnemyRabbit);
            DrawVariant(RabbitSprites, kRabbitVariants, &enemyRabbitSpriteINT);
            break;
        case kFrontFacingCat:
            ResizeBC2D(BC2DSizeEnemyFrontFacingCat);
            DrawVariant(FrontFacingCatSprites, kCatVariants, &enemyFrontFacingCatSpriteINT);
            break;
        case kLeftFacingCat:
            ResizeBC2D(BC2DSizeEnemyLeftFacingCat);
            DrawVariant(LeftFacingCatSprites, kCatVariants, &enemyLeftFacingCatSpriteINT);
            break;
        default:
            SetUpEnemyLVL2();
            return;
    }
    PlaceRings(RingPlacementOf(static_cast<Kind>(enemyActiveINT), false, false, false));
}

void Lvl1EnemyManager::SetUpEnemyLVL1() {
    DrawVariant(EnemyLVL1MachineSprites, kMachineVariants, &enemyLVL1MachineSpriteINT);
    constexpr int32_t kFigureTypes = 3;
    constexpr int32_t kPurple = 2;
    constexpr int32_t kYellow = 1;
    // Stage 0 has the type fixed at 0 and takes no draw; later stages draw 0 to 2, and the same
    // type may come again.
    enemyLVL1TypeINT = getTempoCurrentLVLInt == 0 ? 0 : random->Range(0, kFigureTypes);
    const bool purple = enemyLVL1TypeINT == kPurple;
    Show(EnemyLVL1ShortShield, !purple);
    Show(EnemyLVL1LongShield, purple);
    if (purple) {
        DrawVariant(EnemyLVL1PurpleSprites, kPurpleVariants, &enemyLVL1PurpleSpriteINT);
    } else if (enemyLVL1TypeINT == kYellow) {
        DrawVariant(EnemyLVL1YellowSprites, kYellowVariants, &enemyLVL1YellowSpriteINT);
    } else {
        DrawVariant(EnemyLVL1RedSprites, kRedVariants, nullptr);
    }

    // The value is drawn whatever the chance is, so the number of draws does not depend on the
    // band. A chance of 0.7 shows the base for values up to 0.7.
    enemyLVL1DanglingBaseShown = random->Value() <= enemyLVL1DanglingBaseChance;
    Show(EnemyLVL1BottomDanglingBaseGO, enemyLVL1DanglingBaseShown);
    if (enemyLVL1DanglingBaseShown) {
        // The base hangs from the machine and takes its colour.
        ApplyVariant(EnemyLVL1DanglingBaseSprites, enemyLVL1MachineSpriteINT);
        ResizeBC2D(BC2DSizeEnemyLVL1WithDanglingBase);
    } else {
        ResizeBC2D(BC2DSizeEnemyLVL1);
    }
    // Called only after the base and the figure type are settled, since both change the height of
    // the rings.
    PlaceRings(RingPlacementOf(kEnemyLVL1, enemyLVL1DanglingBaseShown, purple, false));
    for (std::size_t j = 0; j < EnemyLVL1TypeGO.size(); ++j)
        Show(EnemyLVL1TypeGO[j], static_cast<int32_t>(j) == enemyLVL1TypeINT);
}

void Lvl1EnemyManager::SetUpEnemyLVL2() {
    ResizeBC2D(BC2DSizeEnemyLVL2);
    DrawVariant(EnemyLVL2MachineSprites, kMachineVariants, &enemyLVL2MachineSpriteINT);
    constexpr int32_t kFigureTypes = 2;
    enemyLVL2TypeINT = random->Range(0, kFigureTypes);
    const bool group = enemyLVL2TypeINT == 1;
    if (group) {
        // The three figures of the group draw separately, so their variants need not match.
        DrawVariant(EnemyLVL2GroupRedSprites, kRedVariants, &enemyLVL2GroupRedSpriteINT);
        DrawVariant(EnemyLVL2GroupYellowSprites, kYellowVariants, &enemyLVL2GroupYellowSpriteINT);
        DrawVariant(EnemyLVL2GroupPurpleSprites, kPurpleVariants, &enemyLVL2GroupPurpleSpriteINT);
    } else {
        DrawVariant(EnemyLVL2LoneRedSprites, kRedVariants, &enemyLVL2LoneRedSpriteINT);
    }
    PlaceRings(RingPlacementOf(kEnemyLVL2, false, false, group));
    // Entry 0 is the lone figure and the other entries form the group: for j = 1 the test is false
    // != group, which is true only for the group.
    for (std::size_t j = 0; j < EnemyLVL2TypeGO.size(); ++j) Show(EnemyLVL2TypeGO[j], (j == 0) != group);
    Show(EnemyLVL2ShortShield, !group);
    Show(EnemyLVL2LongShield, group);
}

void Lvl1EnemyManager::DrawVariant(const SpriteGroup& group, int32_t variants, int32_t* keptIn) {
    // Returning before the draw leaves the pictures and the kept index as they were, and uses up
    // no random value.
    if (!canChangeEnemySprite) return;
    const int32_t index = random->Range(0, variants);
    if (keptIn != nullptr) *keptIn = index;
    ApplyVariant(group, index);
}

void Lvl1EnemyManager::PlaceRings(const RingPlacement& placement) {
    // The rings of a layout share one position and differ only in scale. A missing centre skips
    // the placing, but the master is still shown.
    const auto place = [&placement](Transform* centre, GameObject* master, Vec3 scale) {
        if (centre != nullptr) {
            centre->localScale = scale;
            centre->localPosition = placement.position;
        }
        Show(master, true);
    };
    switch (CircleShieldNomborInt) {
        case kArc1Ring:
            place(CircleArc1ShieldCentrePointXform, CircleArc1ShieldMastahGO, placement.arc1Scale);
            break;
        case kArc3Ring:
            place(CircleArc3ShieldCentrePointXform, CircleArc3ShieldMastahGO, placement.arc3Scale);
            break;
        case kFullRing:
            place(CircleFullArcShieldCentrePointXform, CircleFullArcShieldMastahGO, placement.fullScale);
            break;
        case kFullAndArc1Rings:
            place(CircleFullArcShieldCentrePointXform, CircleFullArcShieldMastahGO, placement.fullScale);
            place(CircleArc1ShieldCentrePointXform, CircleArc1ShieldMastahGO, placement.arc1Scale);
            break;
        default:
            break;
    }
}

}  // namespace pt
