#pragma once
// The splash screen with its logo animation, and the two consent panels before it.
namespace pt {

class World;
class SplashScreen;
struct SceneContext;
struct SceneRefs;

void BuildSplashScene(World& world, const SceneContext& context, SceneRefs& refs);

}  // namespace pt
