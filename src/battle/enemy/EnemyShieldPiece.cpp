/*
 * Runs a shield piece from being shown to breaking. Showing it clears the wear and fixes its
 * colour, limit and first picture; a contact then adds wear, swaps the picture and starts two
 * sequences, one growing towards the hit scale and one that reopens the hit gate and later brings
 * the piece back. The sequences share up, down, lerpyT and changingScale, and each loop runs until
 * its flag is cleared by the other or by a fresh showing.
 */
#include "battle/enemy/EnemyShieldPiece.h"

#include <algorithm>

#include "battle/player/PlayahController.h"
#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"
#include "platform/Transform.h"
#include "state/PhysicsLayer.h"

namespace pt {

namespace {
constexpr float kHitGateWait = 0.1f;
// lerpyT stops growing here: each frame still closes most of the remaining way.
constexpr float kLerpCap = 0.99f;
}  // namespace

void EnemyShieldPiece::Reflect(FieldVisitor& v) {
    v.Field("RectShieldHealth", RectShieldHealth);
    v.Field("RectShieldMAXHEALTH", RectShieldMAXHEALTH);
    v.Field("divisionAmt", divisionAmt);
    v.Field("privateShieldAMT", privateShieldAMT);
    v.Field("hitOnce", hitOnce);
    v.Field("changingScale", changingScale);
}

void EnemyShieldPiece::OnEnable() {
    RectShieldHealth = 0.0f;
    yellow_ = IsYellow();
    RectShieldMAXHEALTH = yellow_ ? kYellowMaxHealth : kBlueMaxHealth;
    divisionAmt = yellow_ ? kYellowDivision : kBlueDivision;
    for (SpriteRenderer* sr : colourSRs)
        if (sr != nullptr) sr->sprite = yellow_ ? yellowColourSprite : blueColourSprite;
    SetPicture(0);
    // A piece hidden mid-hit lost its sequences with it; it starts afresh.
    hitOnce = false;
    up = false;
    down = false;
    OnShown();
}

void EnemyShieldPiece::OnTriggerEnter2D(GameObject& other) {
    if (other.layer != kThrownWeaponLayer || hitOnce) return;
    if (RectShieldHealth < static_cast<float>(RectShieldMAXHEALTH)) {
        if (SpawnsBeforeBulge()) SpawnShieldPieces(false);
        StartSequence(StartScaleXsitionCO());
        RectShieldHealth += WearPerHit();
        // Yellow at 1 wear per hit: hits 1 to 3 keep picture 0, the 4th gives 4 / 4 = 1, and the
        // 24th gives 6, which the cap holds at 5, the last sprite. The 25th hit then breaks the
        // piece.
        SetPicture(std::min(static_cast<int32_t>(RectShieldHealth) / divisionAmt, kPictures - 1));
        OnPictureChanged(privateShieldAMT);
        StartSequence(SettleBackCO());
        if (!SpawnsBeforeBulge()) SpawnShieldPieces(false);
    } else {
        SpawnShieldPieces(true);
        Break();
    }
    // After a break no sequence reopens the gate; it stays shut until OnEnable.
    hitOnce = true;
}

void EnemyShieldPiece::SetPicture(int32_t picture) {
    privateShieldAMT = picture;
    const std::string& sprite = (yellow_ ? yellowShieldSpriteArray : blueShieldSpriteArray)[static_cast<std::size_t>(picture)];
    for (SpriteRenderer* sr : crackSRs)
        if (sr != nullptr) sr->sprite = sprite;
}

void EnemyShieldPiece::SpawnShieldPieces(bool final) {
    thePlayah->spawnFinalShieldPieces = final;
    thePlayah->SpawnEnemyHitShieldPieces();
}

Sequence EnemyShieldPiece::StartScaleXsitionCO() {
    up = true;
    down = false;
    lerpyT = 0.0f;
    while (up) {
        // At rate 15 and frames of 1/60 s lerpyT goes 0.25, 0.5, 0.75, 1, so the piece arrives on
        // about the fourth frame.
        if (lerpyT < kLerpCap) lerpyT += thePlayah->DeltaTime * bulge_.easingRate;
        changingScale += (bulge_.hitScale - changingScale) * lerpyT;
        jibunXform->localScale = changingScale;
        co_await NextFrame();
    }
}

Sequence EnemyShieldPiece::SettleBackCO() {
    co_await Wait(kHitGateWait);
    hitOnce = false;
    co_await Wait(bulge_.settleBackPause);
    // Ends the bulge loop; otherwise both loops would write the scale every frame.
    up = false;
    down = true;
    lerpyT = 0.0f;
    while (down) {
        if (lerpyT < kLerpCap) lerpyT += thePlayah->DeltaTime * bulge_.easingRate;
        changingScale += (originalScale - changingScale) * lerpyT;
        jibunXform->localScale = changingScale;
        co_await NextFrame();
    }
}

}  // namespace pt
