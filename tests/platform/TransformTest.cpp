// World values (and the stamps that tell them apart) are kept between calls: they must
// follow every change of the object's own values and of any parent's, and a move to
// another parent.
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/GameObject.h"
#include "platform/World.h"

namespace pt {
namespace {

void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-5f);
    EXPECT_NEAR(a.y, b.y, 1e-5f);
    EXPECT_NEAR(a.z, b.z, 1e-5f);
}

TEST(TransformTest, WorldValuesFollowOwnParentAndGrandparentChangesAndReparenting) {
    World world;
    GameObject& grand = world.Create("grand");
    GameObject& parent = world.Create("parent", &grand);
    GameObject& other = world.Create("other");
    GameObject& child = world.Create("child", &parent);
    child.transform.localPosition = Vec3(1.0f, 0.0f, 0.0f);
    // This first read makes the child work out its world values before the steps begin, so the
    // first step already has an older result to replace.
    ExpectNear(child.transform.position(), Vec3(1.0f, 0.0f, 0.0f));

    struct Step {
        const char* what;
        void (*change)(GameObject& grand, GameObject& parent, GameObject& other, GameObject& child);
        Vec3 position;
        float zDegrees;
    };
    // The steps run in this order on the same four objects and build on each other. The child's
    // local (1, 2) plus the parent's 10 gives (11, 2); a quarter turn maps (x, y) to (-y, x),
    // hence (-2, 11); doubling gives (-4, 22). SetParent leaves the local values alone, so under
    // the unmoved other the child is back at (1, 2).
    const Step steps[] = {
        {"own move", [](GameObject&, GameObject&, GameObject&, GameObject& c) { c.transform.localPosition.y = 2.0f; },
         Vec3(1.0f, 2.0f, 0.0f), 0.0f},
        {"parent move", [](GameObject&, GameObject& p, GameObject&, GameObject&) { p.transform.localPosition = Vec3(10.0f, 0.0f, 0.0f); },
         Vec3(11.0f, 2.0f, 0.0f), 0.0f},
        {"grandparent turn",
         [](GameObject& g, GameObject&, GameObject&, GameObject&) { g.transform.SetLocalEulerAngles(Vec3(0.0f, 0.0f, 90.0f)); },
         Vec3(-2.0f, 11.0f, 0.0f), 90.0f},
        {"grandparent scale", [](GameObject& g, GameObject&, GameObject&, GameObject&) { g.transform.localScale = Vec3(2.0f); },
         Vec3(-4.0f, 22.0f, 0.0f), 90.0f},
        {"another parent", [](GameObject&, GameObject&, GameObject& o, GameObject& c) { c.SetParent(&o); }, Vec3(1.0f, 2.0f, 0.0f), 0.0f},
        {"no parent", [](GameObject&, GameObject&, GameObject&, GameObject& c) { c.SetParent(nullptr); }, Vec3(1.0f, 2.0f, 0.0f), 0.0f},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        const std::uint64_t before = child.transform.matrixStamp();
        EXPECT_EQ(child.transform.matrixStamp(), before) << "nothing changed";
        s.change(grand, parent, other, child);
        // The last step leaves the position at (1, 2), yet the stamp must still differ: it follows
        // the change of parent, not the resulting values.
        EXPECT_NE(child.transform.matrixStamp(), before);
        ExpectNear(child.transform.position(), s.position);
        ExpectNear(Vec3(child.transform.WorldMatrix()[3]), s.position);
        const float z = child.transform.eulerAngles().z;
        // An angle can come back as 359.9999 instead of -0.0001, so the upper half circle is
        // folded to negative values first.
        EXPECT_NEAR(z >= 180.0f ? z - 360.0f : z, s.zDegrees, 1e-3f);
    }
}

TEST(TransformTest, SettingTheWorldPositionFollowsAParentThatMovedInBetween) {
    World world;
    GameObject& parent = world.Create("parent");
    GameObject& child = world.Create("child", &parent);
    for (const Vec3 at : {Vec3(0.0f), Vec3(5.0f, -3.0f, 0.0f), Vec3(-7.0f, 2.0f, 1.0f)}) {
        parent.transform.localPosition = at;
        // The scale comes out as 1, 1.5 and 0.3, above zero so that it can be divided out. With
        // the parent at (5, -3, 0) the child needs the local position (-4 / 1.5, 4 / 1.5, 0) to
        // stand at (1, 1, 0).
        parent.transform.localScale = Vec3(1.0f + at.x * 0.1f);
        child.transform.SetPosition(Vec3(1.0f, 1.0f, 0.0f));
        ExpectNear(child.transform.position(), Vec3(1.0f, 1.0f, 0.0f));
    }
}

}  // namespace
}  // namespace pt
