// Trigger contacts as the battle uses them: a dynamic weapon placed by the game every
// physics tick, kinematic targets, layers that meet or not.
#include "platform/physics/Rigidbody2D.h"

#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PolygonCollider2D.h"

namespace pt {
namespace {

constexpr float kPhysicsFrame = 1.0f / 30.0f;
constexpr int kWeaponLayer = 10;
constexpr int kEnemyLayer = 11;
constexpr int kShieldLayer = 12;

// Writes down every object it is told touched its own.
class ContactLog : public Component {
public:
    std::string_view TypeName() const override { return "ContactLog"; }
    // Repeats are kept, so a contact reported twice shows as two entries.
    void OnTriggerEnter2D(GameObject& other) override { touched.push_back(other.name); }
    std::vector<std::string> touched;
};

// Moves its body by a fixed step every physics tick, the way the weapon flight does.
class Mover : public Component {
public:
    // MovePosition and Transform have to meet whatever lies between the old place and the new one;
    // SetPosition is a jump that skips it.
    enum class Way { MovePosition, SetPosition, Transform };
    Mover(Way way, Vec2 step) : way_(way), step_(step) {}
    std::string_view TypeName() const override { return "Mover"; }
    void FixedUpdate() override {
        // The object needs a Rigidbody2D beside this component, as the result of Get is used
        // without a check.
        auto& rb = *gameObject().Get<Rigidbody2D>();
        const Vec2 next = rb.position() + step_;
        switch (way_) {
            case Way::MovePosition: rb.MovePosition(next); break;
            case Way::SetPosition: rb.SetPosition(next); break;
            case Way::Transform: gameObject().transform.localPosition = Vec3(next, 0.0f); break;
        }
    }

private:
    Way way_;
    Vec2 step_;
};

class Rigidbody2DTest : public testing::Test {
protected:
    Rigidbody2DTest() { world.time.fixedDeltaTime = kPhysicsFrame; }  // one physics step per frame

    // Makes an object with a body, a box and a log at a place in the world. The world owns it, so
    // the reference is good until the object is destroyed.
    GameObject& Body(std::string name, int layer, BodyType type, Vec2 at, Vec2 size) {
        GameObject& o = world.Create(std::move(name));
        o.layer = layer;
        o.transform.localPosition = Vec3(at, 0.0f);
        o.Add<Rigidbody2D>().bodyType = type;
        o.Add<BoxCollider2D>().size = size;
        o.Add<ContactLog>();
        return o;
    }
    // Refers to the live list, so a later call shows what later frames added. The object must have
    // a ContactLog.
    static std::vector<std::string>& Log(GameObject& o) { return o.Get<ContactLog>()->touched; }

    World world;
    using Names = std::vector<std::string>;
};

TEST_F(Rigidbody2DTest, BothSidesHearOfAContactOnceAndOnlyBetweenLayersThatMeet) {
    world.physics().SetLayersMeet(kWeaponLayer, kShieldLayer, false);
    GameObject& weapon = Body("weapon", kWeaponLayer, BodyType::Dynamic, {-5, 0}, {0.2f, 0.2f});
    GameObject& enemy = Body("enemy", kEnemyLayer, BodyType::Kinematic, {0, 0}, {1, 1});
    GameObject& shield = Body("shield", kShieldLayer, BodyType::Kinematic, {0, 3}, {1, 1});
    world.Boot();
    world.Frame(kPhysicsFrame);
    EXPECT_TRUE(Log(weapon).empty());

    // The weapon now spans x 0.2 to 0.4 and y 0 to 0.2, wholly inside the enemy's box of -0.5 to
    // 0.5.
    weapon.Get<Rigidbody2D>()->SetPosition({0.3f, 0.1f});
    world.Frame(kPhysicsFrame);
    EXPECT_EQ(Log(weapon), Names{"enemy"}) << "reported in the first step after the move";
    EXPECT_EQ(Log(enemy), Names{"weapon"});
    for (int i = 0; i < 5; ++i) world.Frame(kPhysicsFrame);
    EXPECT_EQ(Log(enemy), Names{"weapon"}) << "staying inside is no new contact";

    // The centre of the shield: they overlap fully, so only the layer rule keeps the logs
    // unchanged.
    weapon.Get<Rigidbody2D>()->SetPosition({0, 3});
    for (int i = 0; i < 3; ++i) world.Frame(kPhysicsFrame);
    EXPECT_TRUE(Log(shield).empty());
    EXPECT_EQ(Log(weapon), Names{"enemy"});
}

// Box2D makes a contact only if at least one of the two bodies is dynamic, so even a full overlap
// goes unreported here.
TEST_F(Rigidbody2DTest, TwoKinematicBodiesNeverMeet) {
    GameObject& enemy = Body("enemy", kEnemyLayer, BodyType::Kinematic, {0, 0}, {1, 1});
    Body("shield", kShieldLayer, BodyType::Kinematic, {0, 0}, {1, 1});
    world.Boot();
    world.Frame(kPhysicsFrame);
    EXPECT_TRUE(Log(enemy).empty());
}

TEST_F(Rigidbody2DTest, AFastBodyIsCaughtByAThinTriggerUnlessItJumps) {
    // 0.34 units a frame, as a thrown weapon flies at 30 frames a second, through a
    // shield a tenth as thick.
    const struct {
        Mover::Way way;
        Names expected;
    } cases[] = {
        {Mover::Way::MovePosition, {"shield"}},
        {Mover::Way::Transform, {"shield"}},
        {Mover::Way::SetPosition, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.way));
        World local;
        // The fixture's constructor sets the tick of its own world only, so each local world needs
        // it again.
        local.time.fixedDeltaTime = kPhysicsFrame;
        GameObject& shield = local.Create("shield");
        shield.layer = kShieldLayer;
        shield.Add<Rigidbody2D>();
        shield.Add<BoxCollider2D>().size = {0.03f, 2.0f};
        shield.Add<ContactLog>();
        GameObject& weapon = local.Create("weapon");
        weapon.layer = kWeaponLayer;
        weapon.transform.localPosition = {-1.2f, 0.0f, 0.0f};  // lands clear on both sides
        weapon.Add<Rigidbody2D>().bodyType = BodyType::Dynamic;
        weapon.Add<BoxCollider2D>().size = {0.1f, 0.1f};
        weapon.Add<ContactLog>();
        weapon.Add<Mover>(c.way, Vec2(0.34f, 0.0f));
        local.Boot();
        // Six steps of 0.34 take x from -1.2 to 0.84. The shield is crossed between -0.18 and
        // 0.16, where the weapon's near edges are at -0.13 and 0.11, well clear of the shield's
        // 0.015 on either side.
        for (int i = 0; i < 6; ++i) local.Frame(kPhysicsFrame);
        EXPECT_GT(weapon.transform.localPosition.x, 0.5f) << "it flew past";
        EXPECT_EQ(Log(weapon), c.expected);
        EXPECT_EQ(Log(shield).size(), c.expected.size());
    }
}

TEST_F(Rigidbody2DTest, AHiddenOrUnsimulatedBodyMeetsNothing) {
    GameObject& weapon = Body("weapon", kWeaponLayer, BodyType::Dynamic, {-5, 0}, {0.2f, 0.2f});
    GameObject& enemy = Body("enemy", kEnemyLayer, BodyType::Kinematic, {0, 0}, {1, 1});
    Rigidbody2D& rb = *weapon.Get<Rigidbody2D>();
    world.Boot();

    weapon.SetActive(false);
    // A position set while hidden is kept, and the contact comes once the object is shown again.
    rb.SetPosition({0, 0});
    world.Frame(kPhysicsFrame);
    EXPECT_TRUE(Log(enemy).empty()) << "hidden";

    weapon.SetActive(true);
    world.Frame(kPhysicsFrame);
    EXPECT_EQ(Log(enemy), Names{"weapon"}) << "shown again where it was put";

    rb.SetSimulated(false);
    rb.SetPosition({-5, 0});
    world.Frame(kPhysicsFrame);
    // Back inside the enemy's box, so a simulated body would add a second entry here.
    rb.SetPosition({0.2f, 0});
    world.Frame(kPhysicsFrame);
    EXPECT_EQ(Log(enemy), Names{"weapon"}) << "not simulated";

    rb.SetSimulated(true);
    world.Frame(kPhysicsFrame);
    // The extra parentheses keep the preprocessor from splitting the macro's arguments at the
    // comma inside the braces.
    EXPECT_EQ(Log(enemy), (Names{"weapon", "weapon"})) << "simulated again, inside: a new contact";

    // Now the other side is switched off: the weapon leaves and comes back, and its log stays at
    // the two entries it had.
    enemy.SetActive(false);
    rb.SetPosition({-5, 0});
    world.Frame(kPhysicsFrame);
    rb.SetPosition({0, 0});
    world.Frame(kPhysicsFrame);
    EXPECT_EQ(Log(weapon), (Names{"enemy", "enemy"})) << "the target hidden";
}

TEST_F(Rigidbody2DTest, ACollidersNewSizeCountsFromTheNextStepWithoutRepeatingAContact) {
    GameObject& weapon = Body("weapon", kWeaponLayer, BodyType::Dynamic, {-1, 0}, {0.2f, 0.2f});
    GameObject& enemy = Body("enemy", kEnemyLayer, BodyType::Kinematic, {0, 0}, {1, 1});
    world.Boot();
    world.Frame(kPhysicsFrame);
    EXPECT_TRUE(Log(enemy).empty());

    // The weapon's right edge goes from -0.9 to -0.4, past the enemy's left edge at -0.5, without
    // either body moving.
    weapon.Get<BoxCollider2D>()->size = {1.2f, 0.2f};
    world.Frame(kPhysicsFrame);
    EXPECT_EQ(Log(enemy), Names{"weapon"});

    // A plate that bulges, and a collider that changes size again, while touching.
    for (float scale : {1.25f, 1.1f, 1.0f}) {
        // Both widths change together, so the overlap shrinks from 0.25 through 0.1 to 0, where
        // both edges lie at x = -0.5. New shapes in each step must not look like a new contact.
        enemy.transform.localScale = {scale, 2.0f - scale, 1.0f};
        weapon.Get<BoxCollider2D>()->size = {scale, 0.3f};
        world.Frame(kPhysicsFrame);
    }
    EXPECT_EQ(Log(enemy), Names{"weapon"});
    EXPECT_EQ(Log(weapon), Names{"enemy"});
}

TEST_F(Rigidbody2DTest, ARingPieceOnItsParentsBodyTurnsWithTheRingAndReportsOnce) {
    // The ring's body is on its centre, the piece (a concave arc, several fixtures) is a
    // child; turning the centre, as the ring's animation does, carries the piece along.
    GameObject& ring = world.Create("ring");
    ring.Add<Rigidbody2D>();
    GameObject& piece = world.Create("piece", &ring);
    piece.layer = kShieldLayer;
    auto& outline = piece.Add<PolygonCollider2D>().points;
    // Nine points 0.2 radians apart reach 1.6 radians, about 92 degrees; the inner radius is then
    // walked backwards to close the band.
    for (int i = 0; i <= 8; ++i) outline.emplace_back(2.0f * std::cos(0.2f * static_cast<float>(i)), 2.0f * std::sin(0.2f * static_cast<float>(i)));
    for (int i = 8; i >= 0; --i) outline.emplace_back(1.6f * std::cos(0.2f * static_cast<float>(i)), 1.6f * std::sin(0.2f * static_cast<float>(i)));
    piece.Add<ContactLog>();
    // At 123 degrees from the centre, where the arc (0 to 92 degrees) comes as it turns.
    GameObject& weapon = Body("weapon", kWeaponLayer, BodyType::Dynamic, {-1.0f, 1.55f}, {0.1f, 0.1f});
    world.Boot();
    EXPECT_GT(piece.Get<PolygonCollider2D>()->fixtureCount(), 1);
    EXPECT_EQ(piece.Get<PolygonCollider2D>()->attachedRigidbody(), ring.Get<Rigidbody2D>());
    world.Frame(kPhysicsFrame);
    EXPECT_TRUE(Log(piece).empty());

    // At 60 degrees the arc covers about 60 to 152, at 90 about 90 to 182. The weapon at 123 stays
    // within it while different fixtures pass over it, and the piece still reports one contact.
    for (int i = 0; i < 3; ++i) {
        ring.transform.SetLocalEulerAngles({0, 0, 30.0f * static_cast<float>(i + 1)});
        world.Frame(kPhysicsFrame);
    }
    EXPECT_EQ(Log(piece), Names{"weapon"});
    EXPECT_EQ(Log(weapon), Names{"piece"});
}

TEST_F(Rigidbody2DTest, TheBodyAndItsObjectAgree) {
    GameObject& parent = world.Create("parent");
    parent.transform.localPosition = {1, 2, 0};
    GameObject& weapon = world.Create("weapon", &parent);
    weapon.transform.localPosition = {0, 0, 0.01f};
    // Mirrored art: turned half round y, as a copy thrown to the left is.
    weapon.transform.SetLocalEulerAngles({0, 180, 0});
    Rigidbody2D& rb = weapon.Add<Rigidbody2D>();
    rb.bodyType = BodyType::Dynamic;
    weapon.Add<BoxCollider2D>();  // gives the body its mass
    world.Boot();
    EXPECT_NEAR(rb.position().x, 1.0f, 1e-5f);
    EXPECT_NEAR(rb.position().y, 2.0f, 1e-5f);
    // A half turn round y points the x axis to the left, which in the plane is 180 degrees; the
    // sign may be either, hence the abs.
    EXPECT_NEAR(std::abs(rb.rotation()), 180.0f, 1e-3f);

    // No frame runs before the checks below: both calls have to show on the transform at once.
    rb.MovePosition({3, 4});
    rb.SetRotation(90.0f);
    EXPECT_NEAR(weapon.transform.position().x, 3.0f, 1e-5f);
    EXPECT_NEAR(weapon.transform.position().y, 4.0f, 1e-5f);
    EXPECT_NEAR(weapon.transform.position().z, 0.01f, 1e-6f) << "depth kept";
    const Vec3 x = weapon.transform.rotation() * Vec3(1, 0, 0);
    EXPECT_NEAR(x.y, 1.0f, 1e-5f) << "its x axis points up";
    // Only the turn in the plane may change. Rebuilding the rotation from the body's angle alone
    // would turn z back to +1 and lose the mirroring.
    EXPECT_NEAR((weapon.transform.rotation() * Vec3(0, 0, 1)).z, -1.0f, 1e-5f) << "still mirrored";

    // At (3, 4) under a parent at (1, 2) the weapon's local place is (2, 2), so with the parent at
    // the origin it stands at x = 2.
    parent.transform.localPosition = {0, 0, 0};
    world.Frame(kPhysicsFrame);
    EXPECT_NEAR(rb.position().x, 2.0f, 1e-5f) << "the body follows its object when the parent moves";
    EXPECT_NEAR(rb.rotation(), 90.0f, 1e-3f);

    world.physics().box2d().SetGravity(b2Vec2(0.0f, -10.0f));
    rb.gravityScale = 1.0f;
    // One step of 1/30 second under a pull of 10 moves it only about 0.011 down, enough for the
    // strict comparison with 2.
    world.Frame(kPhysicsFrame);
    EXPECT_LT(rb.position().y, 2.0f) << "falling";
    EXPECT_FLOAT_EQ(weapon.transform.position().y, rb.position().y) << "what the solver moves goes back to the object";
}

TEST_F(Rigidbody2DTest, ObjectsGoInAnyOrderWithoutTouchingFreedMemory) {
    GameObject& ring = world.Create("ring");
    ring.Add<Rigidbody2D>();
    GameObject& piece = world.Create("piece", &ring);
    piece.Add<BoxCollider2D>();
    GameObject& loose = world.Create("loose");
    loose.Add<BoxCollider2D>();  // stands on a static body of its own
    GameObject& weapon = Body("weapon", kWeaponLayer, BodyType::Dynamic, {0, 0}, {1, 1});
    world.Boot();
    world.Frame(kPhysicsFrame);
    // A copy, so that sorting leaves the log alone; the order in which the two contacts arrive
    // does not matter.
    Names touched = Log(weapon);
    std::sort(touched.begin(), touched.end());
    EXPECT_EQ(touched, (Names{"loose", "piece"}));
    // Takes its child along, whose collider stands on the ring's body, while the weapon still
    // touches that child.
    world.Destroy(ring);
    world.Destroy(weapon);
    // Steps the physics once more, so a contact or body left behind by the two destroyed objects
    // would be used here.
    world.Frame(kPhysicsFrame);
    EXPECT_EQ(world.FindObject("piece"), nullptr);
    // The rest goes with the world, the body after its collider or before.
}

}  // namespace
}  // namespace pt
