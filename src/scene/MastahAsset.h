#pragma once
// Holds the one shared game-state record for the whole run; every component that needs
// it gets a reference from the scene. Tools read its fields under its own name.
#include "platform/Component.h"
#include "state/LevelManagerMastahSO.h"

namespace pt {

class MastahAsset : public Component {
public:
    std::string_view TypeName() const override { return "LevelManagerMastahSO"; }
    void Reflect(FieldVisitor& v) override;

    LevelManagerMastahSO data;
};

}  // namespace pt
