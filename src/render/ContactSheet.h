#pragma once
// Every sprite of a library laid out in a grid with its name under it, saved as one PNG:
// a way to look over all the art at once. Drawn with the software renderer in memory, so
// it needs no display.
#include <filesystem>

namespace pt {

class SpriteLibrary;

// False (with the reason on stderr) when the sheet cannot be drawn or written.
bool WriteContactSheet(const SpriteLibrary& library, const std::filesystem::path& file);

}  // namespace pt
