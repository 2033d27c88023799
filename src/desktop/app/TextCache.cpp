/*
 * Turns lines of text into textures and keeps them in a map by text, size, face, style and colour.
 * A request that misses is answered with a kept texture of another size if there is one, and
 * rendered otherwise or once its size has proved steady, which is counted in frames and so relies
 * on endFrame() being called once a frame. The textures stay the cache's own: a later line() or
 * clear() may destroy them, so a result is to be copied before the next call.
 */
#include "desktop/app/TextCache.h"

#include <climits>
#include <cstdlib>
#include <utility>

namespace desktop {
namespace {

// Counters and timers make new texts every second, and growing panels new sizes every frame: past this
// many bytes of textures the least recently used go. A screen's texts take well under a megabyte.
constexpr size_t kBudgetBytes = size_t(2) << 20;

// Alpha is left out of the key, or each step of a fade would be rendered anew.
Uint32 packedColour(SDL_Color c) { return Uint32(c.r) << 16 | Uint32(c.g) << 8 | c.b; }

size_t bytesOf(const TextTexture& t) { return size_t(t.width) * size_t(t.height) * 4; }

} // namespace

TextCache::TextCache(SDL_Renderer& renderer, FontFiles files) : renderer_(renderer), files_(std::move(files)) {
    if (!TTF_WasInit()) TTF_Init();
}

// Textures die with their renderer, so the cache must be destroyed before it, and before SDL_ttf
// is shut down.
TextCache::~TextCache() {
    clear();
    for (auto& [key, f] : fonts_) TTF_CloseFont(f);
}

void TextCache::clear() {
    for (auto& [key, t] : textures_) SDL_DestroyTexture(t.texture.texture);
    textures_.clear();
    bytes_ = 0;
}

void TextCache::trim() {
    // The newest entry stays even when it alone exceeds the budget, since line() is about to
    // return it.
    while (bytes_ > kBudgetBytes && textures_.size() > 1) {
        auto oldest = textures_.begin();
        for (auto it = textures_.begin(); it != textures_.end(); ++it)
            if (it->second.lastUsed < oldest->second.lastUsed) oldest = it;
        bytes_ -= bytesOf(oldest->second.texture);
        SDL_DestroyTexture(oldest->second.texture.texture);
        textures_.erase(oldest);
    }
}

TTF_Font* TextCache::font(int pixelSize, bool bold) {
    auto it = fonts_.find(bold);
    // A failed open is stored as null, so the file is not tried again.
    if (it == fonts_.end()) it = fonts_.emplace(bold, TTF_OpenFont((bold ? files_.bold : files_.regular).c_str(), pixelSize)).first;
    if (it->second && TTF_SetFontSize(it->second, pixelSize) != 0) return nullptr;
    return it->second;
}

TextTexture TextCache::line(const std::string& text, int pixelSize, bool bold, engine::FontStyle style,
                            SDL_Color colour) {
    static const TextTexture none;
    if (text.empty() || pixelSize <= 0) return none;
    const Key key{text, pixelSize, bold, style, packedColour(colour)};
    if (auto it = textures_.find(key); it != textures_.end()) {
        it->second.lastUsed = ++uses_;
        SDL_SetTextureAlphaMod(it->second.texture.texture, colour.a);
        return it->second.texture;
    }
    Asked& asked = asked_[key];
    // First asked for in frame 10, a size counts 1; asked for again in frame 11 it counts 2 and is
    // rendered. Repeats within one frame add nothing, and a skipped frame starts the count again
    // at 1.
    if (asked.frame != frame_) asked.frames = asked.frame == frame_ - 1 ? asked.frames + 1 : 1;
    asked.frame = frame_;
    if (asked.frames < 2) {
        const TextTexture scaled = standIn(key);
        if (scaled.texture) {
            SDL_SetTextureAlphaMod(scaled.texture, colour.a);
            return scaled;
        }
    }
    asked_.erase(key);

    TTF_Font* f = font(pixelSize, bold);
    if (!f) return none;
    // The font is shared between styles and keeps the last one set, so the style is set before
    // each render.
    TTF_SetFontStyle(f, style == engine::FontStyle::Strikethrough ? TTF_STYLE_STRIKETHROUGH : TTF_STYLE_NORMAL);
    // Rendered opaque, as the alpha set on the texture would otherwise fade it twice.
    SDL_Surface* surface = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{colour.r, colour.g, colour.b, 255});
    if (!surface) return none;
    TextTexture made{SDL_CreateTextureFromSurface(&renderer_, surface), surface->w, surface->h};
    SDL_FreeSurface(surface);
    if (!made.texture) return none;
    SDL_SetTextureAlphaMod(made.texture, colour.a);
    bytes_ += bytesOf(made);
    Kept& kept = textures_[key];
    kept = {made, ++uses_};
    trim();
    return textures_.count(key) ? kept.texture : none;
}

TextTexture TextCache::standIn(const Key& key) {
    const auto& [text, size, bold, style, colour] = key;
    const Kept* nearest = nullptr;
    int nearestSize = 0;
    // Keys sort by text first, so this starts at the text's smallest size and stops at the next
    // text.
    for (auto it = textures_.lower_bound(Key{text, INT_MIN, false, engine::FontStyle{}, 0});
         it != textures_.end() && std::get<0>(it->first) == text; ++it) {
        const auto& [otherText, otherSize, otherBold, otherStyle, otherColour] = it->first;
        if (otherBold != bold || otherStyle != style || otherColour != colour) continue;
        if (!nearest || std::abs(otherSize - size) < std::abs(nearestSize - size)) {
            nearest = &it->second;
            nearestSize = otherSize;
        }
    }
    if (!nearest) return {};
    // Going from size 24 to 30, k is 1.25 and a texture of 100 by 29 is laid at 125 by 36.
    const float k = float(size) / float(nearestSize);
    return {nearest->texture.texture, int(float(nearest->texture.width) * k + 0.5f),
            int(float(nearest->texture.height) * k + 0.5f)};
}

void TextCache::endFrame() {
    ++frame_;
    if (frame_ % 60 != 0) return;
    std::erase_if(asked_, [&](const auto& entry) { return entry.second.frame < frame_ - 2; });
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
                    // The loop's own increment then steps past the closing bracket. Unknown tags
                    // and a lone opening bracket are kept as text, so "1 < 2" comes out whole.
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
