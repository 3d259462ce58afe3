#pragma once
// Console paths: a component that exists once, by class name, then its fields by name,
// an entry of a list (of objects, components or values) with [i], and a component of an
// object by class name: "Lvl1EnemyManager.RectShieldGO[0].EnemyRectShieldManager.RectShieldHealth",
// "WeaponSRManager.currentPowerLevelArray[0]".
#include <optional>
#include <string>
#include <string_view>

#include "app/PathValue.h"

namespace pt {

class ConsoleTarget;

class FieldPath {
public:
    struct Resolution {
        std::optional<PathValue> value;  // set when the path names something
        std::string error;
    };

    static Resolution Resolve(std::string_view path, const ConsoleTarget& target);
};

}  // namespace pt
