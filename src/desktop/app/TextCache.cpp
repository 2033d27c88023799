#include "desktop/app/TextCache.h"

#include <utility>

namespace desktop {
namespace {

// Past this many distinct texts the cache starts over: counters and timers make new ones every second.
constexpr size_t kMaxTextures = 512;

Uint32 packed(SDL_Color c) { return Uint32(c.r) << 24 | Uint32(c.g) << 16 | Uint32(c.b) << 8 | c.a; }

} // namespace

TextCache::TextCache(SDL_Renderer& renderer, FontFiles files) : renderer_(renderer), files_(std::move(files)) {
    if (!TTF_WasInit()) TTF_Init();
}

TextCache::~TextCache() {
    clear();
    for (auto& [key, f] : fonts_) TTF_CloseFont(f);
}

void TextCache::clear() {
    for (auto& [key, t] : textures_) SDL_DestroyTexture(t.texture);
    textures_.clear();
}

TTF_Font* TextCache::font(int pixelSize, bool bold) {
    const auto key = std::make_pair(pixelSize, bold);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* opened = TTF_OpenFont((bold ? files_.bold : files_.regular).c_str(), pixelSize);
    fonts_[key] = opened;
    return opened;
}

const TextTexture& TextCache::line(const std::string& text, int pixelSize, bool bold, engine::FontStyle style,
                                   SDL_Color colour) {
    static const TextTexture none;
    if (text.empty() || pixelSize <= 0) return none;
    const Key key{text, pixelSize, bold, style, packed(colour)};
    if (auto it = textures_.find(key); it != textures_.end()) return it->second;
    if (textures_.size() >= kMaxTextures) clear();

    TTF_Font* f = font(pixelSize, bold);
    if (!f) return none;
    TTF_SetFontStyle(f, style == engine::FontStyle::Strikethrough ? TTF_STYLE_STRIKETHROUGH : TTF_STYLE_NORMAL);
    SDL_Surface* surface = TTF_RenderUTF8_Blended(f, text.c_str(), colour);
    if (!surface) return none;
    TextTexture made{SDL_CreateTextureFromSurface(&renderer_, surface), surface->w, surface->h};
    SDL_FreeSurface(surface);
    return textures_[key] = made;
}

std::pair<std::string, bool> stripRichTags(const std::string& text) {
    std::string plain;
    bool bold = false;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '<') {
            const size_t close = text.find('>', i);
            if (close != std::string::npos) {
                const std::string tag = text.substr(i + 1, close - i - 1);
                if (tag == "b") bold = true;
                if (tag == "b" || tag == "/b" || tag == "i" || tag == "/i" || tag == "/color" ||
                    tag.starts_with("color=")) {
                    i = close;
                    continue;
                }
            }
        }
        plain += text[i];
    }
    return {plain, bold};
}

} // namespace desktop
