#pragma once
// The real game, headless, in a temporary data folder, stepped at 30 frames per second.
#include <gtest/gtest.h>

#include <memory>
#include <string_view>

#include "battle/player/PlayahController.h"
#include "flow/LevelManager.h"
#include "platform/World.h"
#include "platform/ui/UiLayout.h"
#include "scene/Game.h"
#include "scene/MastahAsset.h"
#include "support/TempDir.h"

namespace pt::test {

constexpr float kFrameTime = 1.0f / 30.0f;

inline GameOptions HeadlessOptions(const std::filesystem::path& dataDir) {
    GameOptions o;
    o.dataDir = dataDir;
    o.seed = 1;
    o.adsLoadDelay = 0.0f;
    return o;
}

struct TestGame {
    TempDir dir;
    std::unique_ptr<Game> game;

    TestGame() { Start(); }
    struct NotStarted {};
    explicit TestGame(NotStarted) {}
    void Start(GameOptions options) { game = std::make_unique<Game>(std::move(options)); }
    void Start() { Start(HeadlessOptions(dir.path())); }
    // Ends the run the way the app does (to the background first), then starts again.
    void Restart() {
        game->Pause(true);
        game.reset();
        Start();
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) game->Frame(kFrameTime);
    }
    // A tap at the centre of a UI element (of its part inside the lists it is in) through
    // the real input path; false (and no tap) when the element is hidden, scrolled out of
    // view, or something else would take the press.
    bool Click(GameObject& element) {
        World& w = game->world();
        if (!element.activeInHierarchy() || !ui::IsDrawn(element)) return false;
        Rect visible = ui::RectOf(element);
        if (const std::optional<Rect> clip = ui::ClipOf(element)) visible = ui::Intersect(visible, *clip);
        if (ui::IsEmpty(visible)) return false;
        const Vec2 at = visible.center();
        if (w.HitTest(at).element != &element) return false;
        w.QueuePointer({PointerPhase::Down, at});
        w.QueuePointer({PointerPhase::Up, at});
        Step();
        return true;
    }
    template <class T>
    T& Get(std::string_view typeName) {
        return *dynamic_cast<T*>(game->FindSingleton(typeName));
    }
    LevelManager& lm() { return Get<LevelManager>("LevelManager"); }
    PlayahController& player() { return Get<PlayahController>("PlayahController"); }
    LevelManagerMastahSO& so() { return Get<MastahAsset>("LevelManagerMastahSO").data; }
    // The child of `root` of that name, else its grandchild of that name.
    static GameObject& Child(GameObject& root, std::string_view name) {
        for (GameObject* c : root.children())
            if (c->name == name) return *c;
        for (GameObject* c : root.children())
            for (GameObject* g : c->children())
                if (g->name == name) return *g;
        ADD_FAILURE() << "no " << name << " under " << root.name;
        return root;
    }
};

}  // namespace pt::test
