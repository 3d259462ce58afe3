/*
 * Makes numbered sprite names; a count of zero or less gives an empty list.
 */
#include "scene/StageTables.h"

namespace pt {

std::vector<std::string> VariantSprites(const std::string& prefix, int count) {
    std::vector<std::string> out;
    for (int i = 0; i < count; ++i) out.push_back(prefix + std::to_string(i));
    return out;
}

}  // namespace pt
