#pragma once
// Every sprite the scene names, as recipes, in the order they were added. The renderer
// draws them all into its atlas; game code only ever names them.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/SpriteRecipe.h"

namespace pt {

class SpriteLibrary {
public:
    // Adds a recipe; a second recipe of the same name is a mistake in the scene and throws
    // std::invalid_argument.
    void Add(SpriteRecipe recipe);
    const SpriteRecipe* Find(std::string_view name) const;
    std::vector<std::string> Names() const;
    const std::vector<SpriteRecipe>& recipes() const { return recipes_; }
    std::size_t size() const { return recipes_.size(); }

private:
    std::vector<SpriteRecipe> recipes_;
    std::unordered_map<std::string, std::size_t> byName_;
};

}  // namespace pt
