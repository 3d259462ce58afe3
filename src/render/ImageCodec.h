#pragma once
// SDL_image's PNG reading and writing, with SDL_image loaded the first time one is asked
// for: a game in a window, which reads and writes no pictures, never maps it, nor the
// codecs it brings along (PNG, JPEG, TIFF, WebP and theirs).
#include <SDL.h>

namespace pt {

// As IMG_Load, IMG_SavePNG and IMG_SavePNG_RW (which closes `stream` when `closeStream`);
// when SDL_image cannot be loaded they fail the same way, with the reason in SDL_GetError().
SDL_Surface* LoadImageFile(const char* file);
int SavePngFile(SDL_Surface* surface, const char* file);
int SavePngStream(SDL_Surface* surface, SDL_RWops* stream, bool closeStream);

}  // namespace pt
