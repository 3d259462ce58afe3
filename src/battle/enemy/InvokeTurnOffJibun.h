#pragma once
// An effect that hides itself a while (game time) after each time it is shown; showing
// it again starts the wait afresh. The scene gives each use its name, the operation it
// schedules and the wait: the metal sparks of a weapon striking a shield, the pieces a
// struck shield sheds, the hero's burst when it is defeated.
#include <string_view>

#include "platform/Component.h"

namespace pt {

class InvokeTurnOffJibun : public Component {
public:
    struct Use {
        std::string_view typeName;   // what the console calls this use
        std::string_view operation;  // the operation scheduled: one of Ops()
        float shownFor = 0.0f;       // seconds of game time
    };

    explicit InvokeTurnOffJibun(Use use);

    std::string_view TypeName() const override { return use_.typeName; }
    const OperationTable* Ops() const override;
    void Reflect(FieldVisitor& v) override;

    void OnEnable() override;
    // Hides the effect; listed under each name a use schedules.
    void TurnOffJibunGO();

private:
    Use use_;
};

}  // namespace pt
