#pragma once
// A Box2D area query that collects every fixture it meets into a list its caller keeps
// between queries (they run every physics step or every frame, so the list is not made
// anew each time).
#include <box2d/b2_world_callbacks.h>

#include <vector>

class b2Fixture;

namespace pt {

struct FixtureCandidates final : b2QueryCallback {
    explicit FixtureCandidates(std::vector<b2Fixture*>& into) : found(into) { found.clear(); }
    std::vector<b2Fixture*>& found;
    bool ReportFixture(b2Fixture* f) override {
        found.push_back(f);
        return true;
    }
};

}  // namespace pt
