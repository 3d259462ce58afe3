// The three shield behaviours on one piece each: how many counted hits break it at each
// colour and wear amount, the crack pictures on the way, the hit gate, the plate's box
// following its picture, and what breaking tells the enemy's ring counts.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/enemy/EnemyArc1ShieldManager.h"
#include "battle/enemy/EnemyArc3ShieldManager.h"
#include "battle/enemy/EnemyRectShieldManager.h"
#include "battle/enemy/Lvl1EnemyManager.h"
#include "battle/player/PlayahController.h"
#include "flow/LevelManager.h"
#include "platform/SpriteRenderer.h"
#include "platform/World.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "state/PhysicsLayer.h"

namespace pt {
namespace {

constexpr float kShieldTestFrame = 1.0f / 30.0f;
// Long enough for the hit gate (0.1 s) to open again.
constexpr int kFramesPastGate = 4;

enum class Behaviour { Plate, Arc1, Arc3, FullRing };

// The class-wide flags and wear amounts are the run's: every test puts them back.
struct ClassWideValues {
    bool plateYellow = EnemyRectShieldManager::yellowSpriteYesBool;
    bool arc1Yellow = EnemyArc1ShieldManager::yellowSpriteArc1YesBool;
    float plateY = EnemyRectShieldManager::increasingShieldHealthAmtYellow;
    float plateB = EnemyRectShieldManager::increasingShieldHealthAmtBlue;
    float arc1Y = EnemyArc1ShieldManager::increasingArc1ShieldHealthAmtYellow;
    float arc1B = EnemyArc1ShieldManager::increasingArc1ShieldHealthAmtBlue;
    float arc3B = EnemyArc3ShieldManager::increasingArc3SShieldHealthAmtBlue;
    ~ClassWideValues() {
        EnemyRectShieldManager::yellowSpriteYesBool = plateYellow;
        EnemyArc1ShieldManager::yellowSpriteArc1YesBool = arc1Yellow;
        EnemyRectShieldManager::increasingShieldHealthAmtYellow = plateY;
        EnemyRectShieldManager::increasingShieldHealthAmtBlue = plateB;
        EnemyArc1ShieldManager::increasingArc1ShieldHealthAmtYellow = arc1Y;
        EnemyArc1ShieldManager::increasingArc1ShieldHealthAmtBlue = arc1B;
        EnemyArc3ShieldManager::increasingArc3SShieldHealthAmtBlue = arc3B;
    }
};

// One shield piece in a small world, with a player and an enemy manager that are never
// started (only their fields and calls are used) and a thrown weapon to touch it with.
struct ShieldWorld {
    ClassWideValues restore;
    World world;
    PlayahController* player = nullptr;
    Lvl1EnemyManager* enemy = nullptr;
    EnemyShieldPiece* piece = nullptr;
    GameObject* pieceGO = nullptr;
    BoxCollider2D* plateBox = nullptr;
    SpriteRenderer* crack = nullptr;
    GameObject* weapon = nullptr;

    ShieldWorld(Behaviour behaviour, bool yellow, float wear) {
        EnemyRectShieldManager::yellowSpriteYesBool = yellow;
        EnemyArc1ShieldManager::yellowSpriteArc1YesBool = yellow;
        EnemyRectShieldManager::increasingShieldHealthAmtYellow = wear;
        EnemyRectShieldManager::increasingShieldHealthAmtBlue = wear;
        EnemyArc1ShieldManager::increasingArc1ShieldHealthAmtYellow = wear;
        EnemyArc1ShieldManager::increasingArc1ShieldHealthAmtBlue = wear;
        EnemyArc3ShieldManager::increasingArc3SShieldHealthAmtBlue = wear;

        GameObject& off = world.Create("NeverStarted");
        off.SetActive(false);
        player = &world.Create("Player", &off).Add<PlayahController>();
        player->levelManager = &world.Create("LevelManager", &off).Add<LevelManager>();
        player->DeltaTime = kShieldTestFrame;
        enemy = &world.Create("Enemy", &off).Add<Lvl1EnemyManager>();

        pieceGO = &world.Create("Piece");
        pieceGO->layer = kShieldLayer;
        crack = &world.Create("Crack", pieceGO).Add<SpriteRenderer>();
        switch (behaviour) {
            case Behaviour::Plate: {
                auto& plate = pieceGO->Add<EnemyRectShieldManager>();
                plate.jibunRB2D = &pieceGO->Add<Rigidbody2D>();
                plateBox = &pieceGO->Add<BoxCollider2D>();
                plate.jibunBC2D = plateBox;
                for (int i = 0; i < EnemyShieldPiece::kPictures; ++i)
                    plate.jibunBC2DSize[static_cast<std::size_t>(i)] = {1.0f + static_cast<float>(i), 0.5f};
                piece = &plate;
                break;
            }
            case Behaviour::Arc1:
                piece = &pieceGO->Add<EnemyArc1ShieldManager>();
                break;
            case Behaviour::Arc3:
            case Behaviour::FullRing:
                piece = &pieceGO->Add<EnemyArc3ShieldManager>();
                static_cast<EnemyArc3ShieldManager*>(piece)->amIArc3Shield = behaviour == Behaviour::Arc3;
                break;
        }
        piece->jibunGO = pieceGO;
        piece->jibunXform = &pieceGO->transform;
        piece->crackSRs = {crack};
        for (int i = 0; i < EnemyShieldPiece::kPictures; ++i) {
            piece->yellowShieldSpriteArray[static_cast<std::size_t>(i)] = "yellow_" + std::to_string(i);
            piece->blueShieldSpriteArray[static_cast<std::size_t>(i)] = "blue_" + std::to_string(i);
        }
        piece->thePlayah = player;
        piece->lvl1EnemyManager = enemy;

        weapon = &world.Create("Weapon");
        weapon->layer = kThrownWeaponLayer;
        world.Boot();
    }

    // A thrown weapon touches the piece, then game time passes.
    void Touch(int frames = kFramesPastGate) {
        piece->OnTriggerEnter2D(*weapon);
        for (int i = 0; i < frames; ++i) world.Frame(kShieldTestFrame);
    }
    // Counted hits until the piece breaks (0: it never did within `limit`).
    int HitsToBreak(int limit = 100) {
        for (int hit = 1; hit <= limit; ++hit) {
            Touch();
            if (!pieceGO->activeSelf()) return hit;
        }
        return 0;
    }
};

TEST(EnemyShieldPiece, CountedHitsToBreakByColourAndWear) {
    struct Case {
        Behaviour behaviour;
        bool yellow;
        float wear;
        int breakingHit;
    };
    const Case cases[] = {
        {Behaviour::Plate, true, 1.0f, 25},    {Behaviour::Plate, false, 1.0f, 49},
        {Behaviour::Plate, true, 1.5f, 17},    {Behaviour::Plate, false, 1.5f, 33},
        {Behaviour::Arc1, true, 1.0f, 25},     {Behaviour::Arc1, false, 1.0f, 49},
        {Behaviour::Arc1, true, 1.5f, 17},     {Behaviour::Arc3, false, 1.0f, 49},
        // The Arc3 ring and the full ring are blue whatever the flags say.
        {Behaviour::Arc3, true, 1.0f, 49},     {Behaviour::FullRing, true, 1.5f, 33},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "behaviour " << static_cast<int>(c.behaviour) << " yellow " << c.yellow
                                        << " wear " << c.wear);
        ShieldWorld w(c.behaviour, c.yellow, c.wear);
        EXPECT_EQ(w.HitsToBreak(), c.breakingHit);
    }
}

TEST(EnemyShieldPiece, CrackPicturesFollowTheWear) {
    ShieldWorld w(Behaviour::Plate, true, 1.0f);
    EXPECT_EQ(w.crack->sprite, "yellow_0");
    EXPECT_EQ(w.plateBox->size, Vec2(1.0f, 0.5f));
    for (int hit = 1; hit <= 24; ++hit) {
        w.Touch();
        const int picture = hit >= 20 ? 5 : hit / 4;
        ASSERT_EQ(w.piece->privateShieldAMT, picture) << "after hit " << hit;
        EXPECT_EQ(w.crack->sprite, "yellow_" + std::to_string(picture));
        // The plate's hit box is the one of its picture.
        EXPECT_EQ(w.plateBox->size, Vec2(1.0f + static_cast<float>(picture), 0.5f));
    }
    EXPECT_TRUE(w.pieceGO->activeSelf());
    EXPECT_FALSE(w.player->spawnFinalShieldPieces);

    // The breaking hit adds no wear and changes no picture: it sends the final pieces.
    w.Touch();
    EXPECT_FALSE(w.pieceGO->activeSelf());
    EXPECT_FLOAT_EQ(w.piece->RectShieldHealth, 24.0f);
    EXPECT_EQ(w.piece->privateShieldAMT, 5);
    EXPECT_TRUE(w.player->spawnFinalShieldPieces);
    EXPECT_FALSE(w.pieceGO->Get<Rigidbody2D>()->simulated());

    // Shown again, it starts afresh in the colour of the day.
    EnemyRectShieldManager::yellowSpriteYesBool = false;
    w.pieceGO->SetActive(true);
    EXPECT_FLOAT_EQ(w.piece->RectShieldHealth, 0.0f);
    EXPECT_EQ(w.piece->RectShieldMAXHEALTH, 48);
    EXPECT_EQ(w.piece->divisionAmt, 8);
    EXPECT_EQ(w.crack->sprite, "blue_0");
    EXPECT_EQ(w.plateBox->size, Vec2(1.0f, 0.5f));
}

TEST(EnemyShieldPiece, OneCountedHitPerTenthOfASecond) {
    ShieldWorld w(Behaviour::Arc1, true, 1.0f);
    w.Touch(1);  // 0.033 s
    w.Touch(1);  // 0.067 s: still gated
    w.Touch(2);  // 0.1 s: gated when it came; the gate has opened since
    EXPECT_FLOAT_EQ(w.piece->RectShieldHealth, 1.0f);
    w.Touch();
    EXPECT_FLOAT_EQ(w.piece->RectShieldHealth, 2.0f);
}

TEST(EnemyShieldPiece, IgnoresAnythingButThrownWeapons) {
    ShieldWorld w(Behaviour::Arc1, true, 1.0f);
    w.weapon->layer = kEnemyBodyLayer;
    w.Touch();
    EXPECT_FLOAT_EQ(w.piece->RectShieldHealth, 0.0f);
    EXPECT_FALSE(w.piece->hitOnce);
}

TEST(EnemyShieldPiece, BulgesAndSettlesBack) {
    ShieldWorld w(Behaviour::Plate, true, 1.0f);
    w.Touch(2);
    // Squashed sideways on the way to (1.25, 0.75).
    EXPECT_GT(w.pieceGO->transform.localScale.x, 1.1f);
    EXPECT_LT(w.pieceGO->transform.localScale.y, 0.9f);
    for (int i = 0; i < 30; ++i) w.world.Frame(kShieldTestFrame);
    EXPECT_NEAR(w.pieceGO->transform.localScale.x, 1.0f, 1e-3f);
    EXPECT_NEAR(w.pieceGO->transform.localScale.y, 1.0f, 1e-3f);
}

TEST(EnemyShieldPiece, BreakingRingPiecesCountsThemOffTheirRing) {
    struct Case {
        Behaviour behaviour;
        int arc1Left, arc3Left;
    };
    // Two pieces standing on each ring before the break; the full ring counts nothing.
    const Case cases[] = {{Behaviour::Arc1, 1, 2}, {Behaviour::Arc3, 2, 1}, {Behaviour::FullRing, 2, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "behaviour " << static_cast<int>(c.behaviour));
        ShieldWorld w(c.behaviour, false, 1.5f);
        w.enemy->totalArc1ShieldINT = 2;
        w.enemy->totalArc3ShieldINT = 2;
        ASSERT_GT(w.HitsToBreak(), 0);
        EXPECT_EQ(w.enemy->totalArc1ShieldINT, c.arc1Left);
        EXPECT_EQ(w.enemy->totalArc3ShieldINT, c.arc3Left);
    }
}

}  // namespace
}  // namespace pt
