#pragma once
// Strings drawn once with SDL2_ttf in their colours and kept as textures while they are
// on screen: a frame redraws only text that changed.
#include <cstdint>
#include <string>
#include <unordered_map>

#include "render/Painter.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace pt {

struct TextStyle {
    int pixelSize = 16;
    bool bold = true;
    int outlinePixels = 0;
    // Text with spaces wider than this wraps onto more lines (0: never).
    int wrapWidth = 0;
    // Alignment of wrapped lines: -1 left, 0 centre, 1 right.
    int align = 0;
    // Colours baked into the pixels, from the top of the text to its bottom (the same
    // twice for one colour), and the outline's. Software renderers blit untinted
    // textures several times faster than tinted ones.
    Color top = kWhite, bottom = kWhite;
    Color outlineColor{0.0f, 0.0f, 0.0f, 0.6f};
};

struct BakedText {
    TextureRegion fill;
    TextureRegion outline;  // empty without an outline; larger by the outline on each side
};

// The font files texts are drawn with; empty where none was found.
struct FontFiles {
    std::string regular, bold;
};

class TextCache {
public:
    // DejaVu Sans and its bold, as fontconfig answers (both asked at once: each answer
    // starts a program, so a window opening can ask on another thread meanwhile), else
    // at the paths Debian's fonts-dejavu-core installs them.
    static FontFiles FindFonts();
    explicit TextCache(SDL_Renderer* renderer, const FontFiles& fonts = FindFonts());
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;
    ~TextCache();

    // False when no font could be found: texts are then not drawn.
    bool available() const { return !fontPaths_[0].empty(); }
    // The baked string (made now if it is new), or nullptr for an empty string.
    const BakedText* Get(const std::string& text, const TextStyle& style);
    // Ends a frame: drops texts not used for a while.
    void EndFrame();
    std::size_t size() const { return entries_.size(); }
    // The bytes of the kept textures' pixels.
    std::size_t bytes() const;

    // Frames a text may go unused before its textures are freed.
    static constexpr std::int64_t kKeepFrames = 90;

private:
    struct Key {
        std::string text;
        int pixelSize, bold, outline, wrapWidth, align;
        std::uint32_t top, bottom, outlineColor;  // RGBA bytes
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    struct Entry {
        BakedText baked;
        std::int64_t lastUsed = 0;
    };
    // One open font per typeface, set to the size and outline asked for: each font
    // SDL2_ttf opens keeps its own copies of the typeface's tables (a quarter of a MiB),
    // and the game's texts come in a dozen sizes, with and without outlines.
    struct Face {
        TTF_Font* font = nullptr;
        bool failed = false;
        int pixelSize = 0, outline = 0;
        // The font file, mapped into memory: a glyph read from it is then no seek and read
        // of the file but a copy from pages shared with every other reader. Null where it
        // could not be mapped (the font then reads the file).
        const void* mapped = nullptr;
        std::size_t mappedBytes = 0;
    };
    // The typeface set to that size and outline (until the next call), or nullptr.
    TTF_Font* Font(bool bold, int pixelSize, int outline);
    TextureRegion Bake(TTF_Font* font, const std::string& text, int wrap, int align, Color top, Color bottom);
    void Free(Entry& e);
    // On the CPU, a texture whose pixels the frame's own blends read where it keeps them
    // (the same bytes SDL_CreateTextureFromSurface would keep, in the same format).
    SDL_Texture* InPlace(SDL_Surface* surface);

    SDL_Renderer* renderer_;
    bool software_ = false;  // the renderer draws on the CPU
    std::string fontPaths_[2];  // regular, bold
    Face faces_[2];  // regular, bold
    std::unordered_map<Key, Entry, KeyHash> entries_;
    std::int64_t frame_ = 0;
    bool ttfStarted_ = false;
};

}  // namespace pt
