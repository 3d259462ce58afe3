#pragma once
// What the three shield behaviours share: a piece counts at most one thrown weapon per
// 0.1 s of game time, wears by a fixed amount per counted hit (whatever the weapon),
// shows one of six crack pictures by its wear, bulges and settles back, and breaks on
// the first counted hit after its wear reached the limit. The weapon itself is used up
// by its own contact handler; the piece only counts.
//
// The derived behaviours say the piece's colour, its wear per hit, how it bulges, what
// showing it resets and what breaking it does.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace pt {

class PlayahController;
class Lvl1EnemyManager;
class SpriteRenderer;
class Transform;

class EnemyShieldPiece : public Component {
public:
    static constexpr int kPictures = 6;
    // Wear limit and wear per crack picture of each colour.
    static constexpr int32_t kYellowMaxHealth = 24;
    static constexpr int32_t kYellowDivision = 4;
    static constexpr int32_t kBlueMaxHealth = 48;
    static constexpr int32_t kBlueDivision = 8;

    void Reflect(FieldVisitor& v) override;
    void OnEnable() override;
    void OnTriggerEnter2D(GameObject& other) override;

    // --- scene references ---
    GameObject* jibunGO = nullptr;
    // The transform that bulges (the piece, or on the Arc3 behaviour its child).
    Transform* jibunXform = nullptr;
    // The slots showing the crack picture, and those showing the piece's colour.
    std::vector<SpriteRenderer*> crackSRs;
    std::vector<SpriteRenderer*> colourSRs;
    std::array<std::string, kPictures> yellowShieldSpriteArray;
    std::array<std::string, kPictures> blueShieldSpriteArray;
    std::string yellowColourSprite;
    std::string blueColourSprite;
    PlayahController* thePlayah = nullptr;
    Lvl1EnemyManager* lvl1EnemyManager = nullptr;

    // --- state ---
    // Wear so far (the name says health, the value counts up).
    float RectShieldHealth = 0.0f;
    int32_t RectShieldMAXHEALTH = kYellowMaxHealth;
    int32_t divisionAmt = kYellowDivision;
    int32_t privateShieldAMT = 0;
    bool hitOnce = false;
    bool up = false;
    bool down = false;
    Vec3 originalScale{1.0f};
    Vec3 changingScale{1.0f};
    float lerpyT = 0.0f;

protected:
    // How a behaviour bulges: to what scale, how fast, and how long it holds.
    struct Bulge {
        Vec3 hitScale;
        float easingRate;        // lerpyT per second
        float settleBackPause;   // after the hit gate opens
    };
    explicit EnemyShieldPiece(Bulge bulge) : bulge_(bulge) {}

    virtual bool IsYellow() const = 0;
    virtual float WearPerHit() const = 0;
    // What showing the piece resets beyond its wear and picture.
    virtual void OnShown() {}
    virtual void OnPictureChanged(int32_t /*picture*/) {}
    // Spawn the flying pieces before the bulge starts (the Arc3 behaviour's order).
    virtual bool SpawnsBeforeBulge() const { return false; }
    virtual void Break() = 0;

    bool yellow() const { return yellow_; }

private:
    void SetPicture(int32_t picture);
    void SpawnShieldPieces(bool final);
    Sequence StartScaleXsitionCO();
    Sequence SettleBackCO();

    Bulge bulge_;
    bool yellow_ = true;
};

}  // namespace pt
