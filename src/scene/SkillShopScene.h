#pragma once
// The three skill shops' panels: a scroll list of rows built from each shop's table, the
// effects put over a row's icon, and the planet defence's not-enough-gems panel; each
// shop's component sits on its panel's object.
namespace pt {

class World;
struct SceneRefs;

void BuildSkillShops(World& world, SceneRefs& refs);
// Hands the shops to what reads or saves them: the flow's full save, the battle's start
// and every thrown copy. Runs once the battle's objects and the coins exist.
void WireSkillReaders(SceneRefs& refs);

}  // namespace pt
