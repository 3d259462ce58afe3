#pragma once
// The real game headless, past its splash, with the handles the closing shows' tests
// drive: the player, the flow manager, the stand-in enemy and the closing components.
#include <gtest/gtest.h>

#include "battle/enemy/DeathCamShake.h"
#include "battle/enemy/EnemyDeathRocket.h"
#include "battle/enemy/Lvl1EnemyManager.h"
#include "battle/enemy/TurnOffStageComplete.h"
#include "battle/player/PlayahController.h"
#include "flow/LevelManager.h"
#include "platform/World.h"
#include "platform/ui/UiLayout.h"
#include "scene/MastahAsset.h"
#include "scene/SceneClips.h"
#include "support/TestGame.h"

namespace pt::test {

struct ClosingFixture : TestGame {
    explicit ClosingFixture(bool adsFill = true) : TestGame(NotStarted{}) {
        GameOptions o = HeadlessOptions(dir.path());
        o.adsFill = adsFill;
        Start(std::move(o));
        Step(static_cast<int>(clips::kSplash.handOver * 30.0f) + 3);
    }
    Lvl1EnemyManager& enemy() { return *player().lvl1EnemyManager; }
    DeathCamShake& death() { return *player().deathCamShake; }
    EnemyDeathRocket& rocket() { return *player().EnemyDeathRocketGO->Get<EnemyDeathRocket>(); }
    TurnOffStageComplete& stageComplete() { return *game->world().FindObject("StageCompleteText")->Get<TurnOffStageComplete>(); }
    const PostBattleCollectLayout& collect() { return stageComplete().collect; }

    void Touch(PointerPhase phase) {
        game->world().QueuePointer({phase, ui::RectOf(*game->touchArea()).center()});
        Step();
    }
    // One throw at the enemy: with `health` at most the weapon's damage it is the kill.
    void Throw(int health) {
        enemy().enemyHealth = Int128(health);
        Touch(PointerPhase::Down);
        Touch(PointerPhase::Up);
    }
    // Frames until `done` holds (at most `limit`).
    template <class Done>
    int StepUntil(Done done, int limit = 1200) {
        int frames = 0;
        while (!done() && frames < limit) {
            Step();
            ++frames;
        }
        return frames;
    }
    bool OnPostBattle() { return game->Screen() == "post-battle"; }
    // The menus, after collecting, with the next battle started from them.
    void PlayNextBattle() {
        GameObject* area = nullptr;
        for (GameObject* c : lm().TapHereToPlayCanvasGO->children())
            if (c->name == "TapArea") area = c;
        ASSERT_NE(area, nullptr);
        ASSERT_TRUE(Click(*area));
        Step(static_cast<int>(3.0f * 30.0f));  // the enemy's entrance
        ASSERT_FALSE(player().summoningEnemy);
    }
};

}  // namespace pt::test
