/*
 * Keeps recipes in insertion order beside a map from name to position, both in one block that
 * copies of the library share. Lookups read that block in place; adding a recipe is what parts a
 * library from its copies.
 */
#include "platform/SpriteLibrary.h"

#include <stdexcept>
#include <utility>

namespace pt {

void SpriteLibrary::Add(SpriteRecipe recipe) {
    if (recipe.width <= 0 || recipe.height <= 0)
        throw std::invalid_argument("sprite '" + recipe.name + "' has an empty pixel box");
    if (Find(recipe.name) != nullptr) throw std::invalid_argument("sprite '" + recipe.name + "' is added twice");
    std::shared_ptr<Contents> own;
    if (contents_ == nullptr)
        own = std::make_shared<Contents>();
    else if (contents_.use_count() == 1)
        own = std::const_pointer_cast<Contents>(contents_);  // made here, never shared: ours to change
    else
        own = std::make_shared<Contents>(*contents_);  // shared with a copy: this library gets its own first
    // Runs before the push and the move, while the size is still the new recipe's position and its
    // name is still there to copy.
    own->byName.emplace(recipe.name, own->recipes.size());
    own->recipes.push_back(std::move(recipe));
    contents_ = std::move(own);
}

// The pointer aims into the recipe vector, so a later Add can leave it dangling.
const SpriteRecipe* SpriteLibrary::Find(std::string_view name) const {
    if (contents_ == nullptr) return nullptr;
    const auto it = contents_->byName.find(std::string(name));
    return it != contents_->byName.end() ? &contents_->recipes[it->second] : nullptr;
}

std::vector<std::string> SpriteLibrary::Names() const {
    std::vector<std::string> names;
    names.reserve(size());
    for (const SpriteRecipe& r : recipes()) names.push_back(r.name);
    return names;
}

const std::vector<SpriteRecipe>& SpriteLibrary::recipes() const {
    static const std::vector<SpriteRecipe> kNone;
    return contents_ != nullptr ? contents_->recipes : kNone;
}

}  // namespace pt
