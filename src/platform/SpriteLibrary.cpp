#include "platform/SpriteLibrary.h"

#include <stdexcept>
#include <utility>

namespace pt {

void SpriteLibrary::Add(SpriteRecipe recipe) {
    if (recipe.width <= 0 || recipe.height <= 0)
        throw std::invalid_argument("sprite '" + recipe.name + "' has an empty pixel box");
    if (!byName_.emplace(recipe.name, recipes_.size()).second)
        throw std::invalid_argument("sprite '" + recipe.name + "' is added twice");
    recipes_.push_back(std::move(recipe));
}

const SpriteRecipe* SpriteLibrary::Find(std::string_view name) const {
    const auto it = byName_.find(std::string(name));
    return it != byName_.end() ? &recipes_[it->second] : nullptr;
}

std::vector<std::string> SpriteLibrary::Names() const {
    std::vector<std::string> names;
    names.reserve(recipes_.size());
    for (const SpriteRecipe& r : recipes_) names.push_back(r.name);
    return names;
}

}  // namespace pt
