/*
 * Renders strings to textures once and hands them out again from a map keyed by the text and its
 * style. Get looks the request up; on a miss it goes through Font, which sets a typeface's one
 * shared handle to a size and outline, and Bake, which renders, colours and uploads. Since that
 * handle is changed in place, it must be rendered with before the next Font call for the same
 * typeface. Get stamps entries with the frame counter, and EndFrame frees those whose stamp is too
 * old, then advances the counter.
 */
#include "render/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <future>
#include <limits>
#include <tuple>
#include <utility>

#if defined(__unix__)
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace pt {

namespace {
// fontconfig's answer for a pattern, or the file Debian's fonts-dejavu-core installs.
std::string FindFont(const char* pattern, const char* debianPath) {
    std::string found;
    const std::string command = std::string("fc-match -f '%{file}' '") + pattern + "' 2>/dev/null";
    if (FILE* pipe = popen(command.c_str(), "r")) {
        // A path longer than the buffer arrives in pieces, so the loop joins them until the pipe
        // ends.
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) found += buffer;
        pclose(pipe);
    }
    // With an error code, exists reports a failed lookup as false instead of throwing.
    std::error_code error;
    // fontconfig falls back to any font it has; only DejaVu has the look the art is made for.
    if (!found.empty() && std::filesystem::exists(found, error) && found.find("DejaVu") != std::string::npos) return found;
    if (std::filesystem::exists(debianPath, error)) return debianPath;
    return {};
}
// A font file mapped whole, read-only, and its size; null where it cannot be.
std::pair<const void*, std::size_t> MapFont(const std::string& path) {
    std::pair<const void*, std::size_t> mapped{nullptr, 0};
#if defined(__unix__)
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return mapped;
    struct stat info {};
    // SDL reads memory through an int size; fonts are far smaller.
    if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0 && info.st_size <= std::numeric_limits<int>::max()) {
        const auto bytes = static_cast<std::size_t>(info.st_size);
        void* at = mmap(nullptr, bytes, PROT_READ, MAP_PRIVATE, fd, 0);
        if (at != MAP_FAILED) mapped = {at, bytes};
    }
    // The mapping outlives its descriptor, so closing here is right whether or not mmap succeeded.
    close(fd);
#else
    (void)path;
#endif
    return mapped;
}

std::uint32_t Pack(Color c) {
    // Each byte is widened before its shift: as a plain int, 255 << 24 would not fit. Bytes 255,
    // 0, 0, 255 give 0xFF0000FF. Colours that round to the same bytes share one key.
    return static_cast<std::uint32_t>(ColorByte(c.r)) << 24 | static_cast<std::uint32_t>(ColorByte(c.g)) << 16 |
           static_cast<std::uint32_t>(ColorByte(c.b)) << 8 | ColorByte(c.a);
}

// Multiplies the white glyphs, row by row, by a colour going from top to bottom.
void Shade(SDL_Surface* surface, Color top, Color bottom) {
    SDL_LockSurface(surface);
    const SDL_PixelFormat* f = surface->format;
    for (int y = 0; y < surface->h; ++y) {
        // Dividing by the height less one gives the last row exactly the bottom colour: of 5 rows,
        // row 2 gets 2 / 4 = 0.5. A single row takes the top colour and avoids dividing by zero.
        const float t = surface->h > 1 ? static_cast<float>(y) / static_cast<float>(surface->h - 1) : 0.0f;
        const Color c{top.r + (bottom.r - top.r) * t, top.g + (bottom.g - top.g) * t, top.b + (bottom.b - top.b) * t,
                      top.a + (bottom.a - top.a) * t};
        // The pitch counts bytes and may exceed the row's pixels, so the step is made on a byte
        // pointer before the cast.
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            Uint8 r = 0, g = 0, b = 0, a = 0;
            SDL_GetRGBA(row[x], f, &r, &g, &b, &a);
            row[x] = SDL_MapRGBA(f, ColorByte(r / 255.0f * c.r), ColorByte(g / 255.0f * c.g), ColorByte(b / 255.0f * c.b), ColorByte(a / 255.0f * c.a));
        }
    }
    SDL_UnlockSurface(surface);
}
}  // namespace

std::size_t TextCache::KeyHash::operator()(const Key& k) const {
    std::size_t h = std::hash<std::string>{}(k.text);
    // Multiplying between fields makes their order count, so swapping two values normally changes
    // the hash. Equality compares the whole key, so a collision costs time but never returns the
    // wrong text.
    for (int v : {k.pixelSize, k.bold, k.outline, k.wrapWidth, k.align}) h = h * 1000003u ^ std::hash<int>{}(v);
    for (std::uint32_t v : {k.top, k.bottom, k.outlineColor}) h = h * 1000003u ^ v;
    return h;
}

FontFiles TextCache::FindFonts() {
    // The bold lookup runs on its own thread while this one does the regular; bold.get() then
    // waits for it.
    std::future<std::string> bold =
        std::async(std::launch::async, FindFont, "DejaVu Sans:bold", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
    std::string regular = FindFont("DejaVu Sans", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    return {std::move(regular), bold.get()};
}

TextCache::TextCache(SDL_Renderer* renderer, const FontFiles& fonts) : renderer_(renderer) {
    SDL_RendererInfo info{};
    software_ = renderer_ != nullptr && SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    // SDL2_ttf counts its users: every cache initialises it and quits it once.
    if (TTF_Init() != 0) {
        std::fprintf(stderr, "planet-toss: no text: %s\n", TTF_GetError());
        // Leaving here keeps the font paths empty, so available() is false and Get returns
        // nullptr, and the destructor skips TTF_Quit.
        return;
    }
    ttfStarted_ = true;
    fontPaths_[0] = fonts.regular;
    fontPaths_[1] = fonts.bold;
    // One typeface found stands in for the other. After both lines the first path is empty only if
    // neither was found, which is why available() tests just that one.
    if (fontPaths_[0].empty()) fontPaths_[0] = fontPaths_[1];
    if (fontPaths_[1].empty()) fontPaths_[1] = fontPaths_[0];
    if (fontPaths_[0].empty()) std::fprintf(stderr, "planet-toss: no text: DejaVu Sans is not installed (fonts-dejavu-core)\n");
}

TextCache::~TextCache() {
    // The textures belong to the renderer, so it must still exist when the cache is destroyed.
    for (auto& [key, e] : entries_) Free(e);
    for (Face& face : faces_) {
        // A font reads its glyphs from the mapping, so it closes before the munmap, and every font
        // closes before TTF_Quit.
        if (face.font != nullptr) TTF_CloseFont(face.font);
#if defined(__unix__)
        if (face.mapped != nullptr) munmap(const_cast<void*>(face.mapped), face.mappedBytes);
#endif
    }
    if (ttfStarted_) TTF_Quit();
}

TTF_Font* TextCache::Font(bool bold, int pixelSize, int outline) {
    Face& face = faces_[bold ? 1 : 0];
    if (face.font == nullptr && !face.failed) {
        const std::string& path = fontPaths_[bold ? 1 : 0];
        std::tie(face.mapped, face.mappedBytes) = MapFont(path);
        SDL_RWops* bytes = face.mapped != nullptr ? SDL_RWFromConstMem(face.mapped, static_cast<int>(face.mappedBytes)) : nullptr;
        // The 1 makes SDL2_ttf close the RWops along with the font. The mapped memory beneath
        // stays ours to unmap.
        face.font = bytes != nullptr ? TTF_OpenFontRW(bytes, 1, pixelSize) : TTF_OpenFont(path.c_str(), pixelSize);
        // A failure is remembered, so a typeface that did not open is not tried again on every
        // request, at this or any other size.
        face.failed = face.font == nullptr;
        if (face.font == nullptr) return nullptr;
        TTF_SetFontHinting(face.font, TTF_HINTING_LIGHT);
        face.pixelSize = pixelSize;
    }
    if (face.font == nullptr) return nullptr;
    // Each change empties the font's glyph cache: set only what differs.
    if (face.pixelSize != pixelSize && TTF_SetFontSize(face.font, pixelSize) == 0) face.pixelSize = pixelSize;
    if (face.outline != outline) {
        TTF_SetFontOutline(face.font, outline);
        face.outline = outline;
    }
    // If the size change failed, the handle still has its old size; nullptr is returned rather
    // than text of the wrong size.
    return face.pixelSize == pixelSize ? face.font : nullptr;
}

SDL_Texture* TextCache::InPlace(SDL_Surface* surface) {
    // Only streaming textures can be locked for writing. The lock supplies its own pitch, which
    // the conversion must use.
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, surface->w, surface->h);
    void* pixels = nullptr;
    int pitch = 0;
    if (t == nullptr || SDL_LockTexture(t, nullptr, &pixels, &pitch) != 0 ||
        SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch, SDL_PIXELFORMAT_ARGB8888, pixels,
                          pitch) != 0) {
        // If any step fails, the half-made texture is dropped and the ordinary upload takes over.
        if (t != nullptr) SDL_DestroyTexture(t);
        return SDL_CreateTextureFromSurface(renderer_, surface);
    }
    SDL_UnlockTexture(t);
    return t;
}

TextureRegion TextCache::Bake(TTF_Font* font, const std::string& text, int wrap, int align, Color top, Color bottom) {
    if (font == nullptr) return {};
    constexpr SDL_Color kWhiteText{255, 255, 255, 255};
    TTF_SetFontWrappedAlign(font, align < 0 ? TTF_WRAPPED_ALIGN_LEFT : align > 0 ? TTF_WRAPPED_ALIGN_RIGHT : TTF_WRAPPED_ALIGN_CENTER);
    // Wrapping with a width of 0 breaks lines at newlines only.
    const bool multiline = wrap > 0 || text.find('\n') != std::string::npos;
    SDL_Surface* surface = multiline ? TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), kWhiteText, static_cast<Uint32>(wrap))
                                     : TTF_RenderUTF8_Blended(font, text.c_str(), kWhiteText);
    if (surface == nullptr) return {};
    // White glyphs multiplied by white stay as they are, so the pass over the pixels is skipped.
    if (top != kWhite || bottom != kWhite) Shade(surface, top, bottom);
    TextureRegion region;
    region.texture = software_ ? InPlace(surface) : SDL_CreateTextureFromSurface(renderer_, surface);
    region.width = static_cast<float>(surface->w);
    region.height = static_cast<float>(surface->h);
    region.textureWidth = surface->w;
    region.textureHeight = surface->h;
    // The texture has its own copy of the pixels, and the sizes were read above, so the surface
    // can go.
    SDL_FreeSurface(surface);
    if (region.texture != nullptr) {
        SDL_SetTextureBlendMode(region.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(region.texture, SDL_ScaleModeLinear);
    }
    return region;
}

const BakedText* TextCache::Get(const std::string& text, const TextStyle& style) {
    if (text.empty() || !available() || style.pixelSize <= 0) return nullptr;
    // Keyed by the style as asked: the wrap it comes to follows from the text and the size.
    Key key{text, style.pixelSize, style.bold ? 1 : 0, style.outlinePixels, style.wrapWidth, style.align,
            Pack(style.top), Pack(style.bottom), style.outlinePixels > 0 ? Pack(style.outlineColor) : 0u};
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        TTF_Font* font = Font(style.bold, style.pixelSize, 0);
        if (font == nullptr) return nullptr;
        // Only text with room to break wraps; a single word overflows its box instead.
        int wrap = 0;
        if (style.wrapWidth > 0 && text.find(' ') != std::string::npos) {
            int w = 0, h = 0;
            // The width is measured with no outline, while the handle is still set that way.
            if (TTF_SizeUTF8(font, text.c_str(), &w, &h) == 0 && w > style.wrapWidth) wrap = style.wrapWidth;
        }
        Entry e;
        // The fill is baked first: the Font call for the outline changes the same handle that
        // `font` points to. The outline's wrap width grows by its thickness on both sides so that
        // lines break at the same words: 200 with an outline of 2 becomes 204.
        e.baked.fill = Bake(font, text, wrap, style.align, style.top, style.bottom);
        if (style.outlinePixels > 0)
            e.baked.outline = Bake(Font(style.bold, style.pixelSize, style.outlinePixels), text,
                                   wrap > 0 ? wrap + 2 * style.outlinePixels : 0, style.align, style.outlineColor,
                                   style.outlineColor);
        // A failed bake is stored too, so it is not repeated while the text keeps being asked for.
        it = entries_.emplace(std::move(key), e).first;
    }
    it->second.lastUsed = frame_;
    // Map entries stay put when others are added, so the pointer holds until EndFrame drops the
    // entry or the cache is destroyed.
    return it->second.baked.fill.texture != nullptr ? &it->second.baked : nullptr;
}

void TextCache::Free(Entry& e) {
    if (e.baked.fill.texture != nullptr) SDL_DestroyTexture(e.baked.fill.texture);
    if (e.baked.outline.texture != nullptr) SDL_DestroyTexture(e.baked.outline.texture);
    e.baked = {};
}

void TextCache::EndFrame() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        // Text last asked for in frame 10 survives the end of frame 100 (a difference of 90) and
        // is freed at the end of frame 101.
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            Free(it->second);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
    ++frame_;
}

std::size_t TextCache::bytes() const {
    std::size_t n = 0;
    for (const auto& [key, e] : entries_) {
        // Four bytes a pixel: a 100 x 20 fill counts 8000, and an outline adds its own larger
        // area.
        for (const TextureRegion& r : {e.baked.fill, e.baked.outline})
            if (r.texture != nullptr) n += static_cast<std::size_t>(r.textureWidth) * static_cast<std::size_t>(r.textureHeight) * 4;
    }
    return n;
}

}  // namespace pt
