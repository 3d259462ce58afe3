/*
 * Forwards image loading and PNG saving to function pointers looked up in a shared library at run
 * time. Each entry point goes through TheCodec(), which does the lookup on the first call and
 * returns the same result afterwards, failure included. A null pointer there marks failure, and
 * the stored text then goes to SDL_SetError.
 */
#include "render/ImageCodec.h"

#include <dlfcn.h>

#include <mutex>
#include <string>

namespace pt {

namespace {

// SDL_image 2's library, by the name its packages install it under.
constexpr const char* kLibrary = "libSDL2_image-2.0.so.0";

struct Codec {
    SDL_Surface* (*load)(const char*) = nullptr;
    int (*savePng)(SDL_Surface*, const char*) = nullptr;
    int (*savePngRw)(SDL_Surface*, SDL_RWops*, int) = nullptr;
    std::string error;  // why it could not be loaded
};

// Loaded once, kept for the rest of the run.
const Codec& TheCodec() {
    static Codec codec;
    static std::once_flag loaded;
    // Threads arriving during the first load wait here until it finishes, so none sees a
    // half-filled codec.
    std::call_once(loaded, [] {
        void* library = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr) {
            const char* why = dlerror();
            codec.error.append("cannot load ").append(kLibrary).append(": ").append(why != nullptr ? why : "not found");
            return;
        }
        codec.load = reinterpret_cast<SDL_Surface* (*)(const char*)>(dlsym(library, "IMG_Load"));
        codec.savePng = reinterpret_cast<int (*)(SDL_Surface*, const char*)>(dlsym(library, "IMG_SavePNG"));
        codec.savePngRw = reinterpret_cast<int (*)(SDL_Surface*, SDL_RWops*, int)>(dlsym(library, "IMG_SavePNG_RW"));
        if (codec.load == nullptr || codec.savePng == nullptr || codec.savePngRw == nullptr) {
            // One missing function clears all three, so callers need to test only the pointer they
            // use.
            codec = {};
            codec.error.append(kLibrary).append(" lacks the PNG functions");
        }
    });
    return codec;
}

}  // namespace

SDL_Surface* LoadImageFile(const char* file) {
    const Codec& codec = TheCodec();
    if (codec.load == nullptr) {
        // Passed through "%s" so that a percent sign in the text isn't read as a format.
        SDL_SetError("%s", codec.error.c_str());
        return nullptr;
    }
    return codec.load(file);
}

int SavePngFile(SDL_Surface* surface, const char* file) {
    const Codec& codec = TheCodec();
    if (codec.savePng == nullptr) return SDL_SetError("%s", codec.error.c_str());
    return codec.savePng(surface, file);
}

int SavePngStream(SDL_Surface* surface, SDL_RWops* stream, bool closeStream) {
    const Codec& codec = TheCodec();
    if (codec.savePngRw == nullptr) {
        // With closeStream set the stream is ours to close, even when nothing gets written.
        if (closeStream && stream != nullptr) SDL_RWclose(stream);
        return SDL_SetError("%s", codec.error.c_str());
    }
    return codec.savePngRw(surface, stream, closeStream ? 1 : 0);
}

}  // namespace pt
