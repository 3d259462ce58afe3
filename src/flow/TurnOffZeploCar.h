#pragma once
// On the Zeplo car: its animation flies it across the battle and back. When the car turns
// round, its label is turned back and moved to the other side of the car, so the words
// still read from left to right; when the flight ends the car hides itself.
#include "platform/Component.h"
#include "platform/Math.h"

namespace pt {

class Transform;

class TurnOffZeploCar : public Component {
public:
    std::string_view TypeName() const override { return "TurnOffZeploCar"; }
    const OperationTable* Ops() const override;

    // The car faces its first way: the label sits where the car's nose points.
    void NormalTextDir();
    // The car has turned round (about the vertical axis).
    void FlippedTextDir();
    void TurnOffJibunGO();

    // --- scene references ---
    GameObject* jibunGO = nullptr;
    Transform* x2TextXform = nullptr;

    // The label's turn and anchored position for each way the car faces.
    static constexpr Vec3 normalDir{0.0f, 0.0f, 0.0f};
    static constexpr Vec3 flippedDir{0.0f, 180.0f, 0.0f};
    static constexpr Vec2 normalDirPos{-11.8f, -69.2f};
    static constexpr Vec2 flippedDirPos{-110.83f, -69.2f};

private:
    void PlaceLabel(Vec2 at, Vec3 turn);
};

}  // namespace pt
