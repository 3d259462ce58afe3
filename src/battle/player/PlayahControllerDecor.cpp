// PlayahController: the background decor laid out at each battle set-up, or the black
// hole of a boss stage.
#include "battle/player/PlayahController.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/SpriteRenderer.h"

namespace pt {

namespace {
// Depth of each decor index: the two foreground planets in front, far stars deepest.
float DecorDepth(int c) {
    constexpr float kFirst[] = {-3.0f, -5.0f, 7.0f, 15.0f, 16.0f, 17.0f, 20.0f, 21.0f, 22.0f};
    // The table covers indices 0 to 8, so its length and this bound have to change together.
    // Beyond it the depth goes by groups: 9 to 18 lie at 10, 19 to 32 at 15, 33 to 47 at 20 and
    // the rest at 25.
    if (c < 9) return kFirst[c];
    if (c <= 18) return 10.0f;
    if (c <= 32) return 15.0f;
    if (c <= 47) return 20.0f;
    return 25.0f;
}

constexpr float kFGPlanetX = 3.02f;
constexpr float kFGPlanetY = -4.4f;
constexpr float kCloseSpacing = 1.5f;
constexpr float kNudgeLow = 0.25f;
constexpr float kNudgeHigh = 0.55f;
constexpr float kPlanetTurnMost = 65.0f;
}  // namespace

void PlayahController::LayOutBackgroundDecor() {
    // One roll serves both foreground planets so that they take opposite sides: a roll of 0.3 puts
    // index 0 at x = -3.02 and index 1 at x = 3.02.
    const float fgSetFloatChance = random->Value();
    float prevX = 0.0f;
    float prevY = 0.0f;
    // Decor too close to the previous one along an axis is nudged aside.
    const auto spaced = [this](float v, float previous) {
        if (std::abs(v - previous) > kCloseSpacing) return v;
        // The value drops by 0.25 to 0.55 and, on half the rolls, regains a like amount. A value
        // of 1.0 beside a previous 0.5 ends between 0.45 and 1.3. The result is not tested again.
        v -= random->Range(kNudgeLow, kNudgeHigh);
        if (random->Value() <= 0.5f) v += random->Range(kNudgeLow, kNudgeHigh);
        return v;
    };
    for (int c = 0; c < kDecor; ++c) {
        const auto i = static_cast<std::size_t>(c);
        // A missing slot also leaves prevX and prevY alone, so the next decor is compared with the
        // last one really placed.
        if (BGStarsGO[i] == nullptr) continue;
        const float depth = DecorDepth(c);
        const auto& choices = decorPlanetSprites[i];
        if (!choices.empty()) {
            // Both layers come from the same pick, so they belong together. Range has to exclude
            // its upper bound here, since size() is not a valid index.
            const auto& pick = choices[static_cast<std::size_t>(random->Range(0, static_cast<int>(choices.size())))];
            for (std::size_t layer = 0; layer < 2; ++layer)
                if (SpriteRenderer* r = decorPlanetLayers[i][layer]; r != nullptr) r->sprite = pick[layer];
            BGStarsXform[i]->SetLocalEulerAngles({0.0f, 0.0f, random->Range(0.0f, kPlanetTurnMost)});
        }
        float x = 0.0f;
        float y = 0.0f;
        // The order of the tests carries meaning: with 9 and up and 2 already taken, c >= 3 stands
        // for 3 to 8, and the last branch is index 0.
        if (c >= 9) {
            x = random->Range(-2.9f, 2.9f);
            y = random->Range(-4.8f, 4.8f);
        } else if (c == 2) {
            // Keeps this planet at least 1.7 from the centre line before any nudge.
            x = random->Value() <= 0.5f ? random->Range(1.7f, 3.2f) : random->Range(-3.2f, -1.7f);
            y = random->Range(-1.4f, 2.5f);
        } else if (c >= 3) {
            x = random->Range(-2.9f, 2.9f);
            y = random->Range(-1.4f, 4.8f);
        } else if (c == 1) {
            x = fgSetFloatChance <= 0.5f ? kFGPlanetX : -kFGPlanetX;
            y = kFGPlanetY;
        } else {
            x = fgSetFloatChance <= 0.5f ? -kFGPlanetX : kFGPlanetX;
            y = random->Value() <= 0.5f ? random->Range(-5.0f, -4.6f) : random->Range(4.6f, 5.0f);
        }
        // Index 0 has no predecessor; compared with the initial zeros, it could be nudged for no
        // reason.
        if (c > 0) {
            x = spaced(x, prevX);
            y = spaced(y, prevY);
        }
        BGStarsXform[i]->localPosition = {x, y, depth};
        prevX = x;
        prevY = y;
        BGStarsGO[i]->SetActive(true);
    }
}

void PlayahController::PlaceBlackHole() {
    if (BlackHoleGO == nullptr) return;
    const float x = random->Range(-1.5f, 1.5f);
    const float y = random->Range(-1.0f, 0.5f);
    BlackHoleXform->localPosition = {x, y, 25.0f};
    // The roll is drawn in radians and converted, so 0.7 allows about 40 degrees either way.
    BlackHoleXform->SetLocalEulerAngles({0.0f, 0.0f, glm::degrees(random->Range(-0.7f, 0.7f))});
    BlackHoleXform->localScale = Vec3(random->Range(1.0f, 1.5f));
    BlackHoleGO->SetActive(true);
    if (BlackHoleEnduranceGO != nullptr) BlackHoleEnduranceGO->SetActive(true);
}

}  // namespace pt
