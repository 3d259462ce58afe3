#pragma once
// Every sprite the scene names, as recipes, in the order they were added. The renderer
// draws them all into its atlas; game code only ever names them.
#include <memory>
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
    const std::vector<SpriteRecipe>& recipes() const;
    std::size_t size() const { return recipes().size(); }

private:
    struct Contents {
        std::vector<SpriteRecipe> recipes;
        std::unordered_map<std::string, std::size_t> byName;
    };
    // Copies share their recipes until one of them adds one: the renderer's copy of the
    // scene's library (kept to rasterise again when the window is resized) costs nothing.
    // nullptr: no recipes yet.
    std::shared_ptr<const Contents> contents_;
};

}  // namespace pt
