/*
 * Turns lines of text into SDL textures and keeps them by text, size, markup, style and colour. A
 * request goes through lookUp, which returns the kept texture, lends one of another size while the
 * size is still changing, or renders a new one and trims the cache to its budget. Rich text is
 * read by one small tag parser, shared by the splitting into rows and the splitting into spans.
 * The count of steady frames relies on endFrame being called once a frame.
 */
#include "desktop/app/TextCache.h"

#include "platform/Log.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <string_view>
#include <utility>

namespace desktop {
namespace {

// Counters and timers make new texts every second, and growing panels new sizes every frame: past this
// many bytes of textures the least recently used go. A screen's texts take well under a megabyte.
constexpr size_t kBudgetBytes = size_t(2) << 20;

// Alpha is left out, so that a fading text keeps one key: red 255, green 128, blue 0 give 0xFF8000
// at any alpha.
Uint32 packedColour(SDL_Color c) { return Uint32(c.r) << 16 | Uint32(c.g) << 8 | c.b; }

size_t bytesOf(const TextTexture& t) { return size_t(t.width) * size_t(t.height) * 4; }

/// 0xRRGGBB from "#rrggbb"; none for any other value.
std::optional<Uint32> hexColour(std::string_view value) {
    if (value.size() != 7 || value[0] != '#') return std::nullopt;
    Uint32 rgb = 0;
    const char* end = value.data() + value.size();
    const auto [stop, error] = std::from_chars(value.data() + 1, end, rgb, 16);
    // All six digits must be used up: "#12345g" stops at the g and is refused.
    if (error != std::errc{} || stop != end) return std::nullopt;
    return rgb;
}

/// The tags open at some point of a rich text.
struct RichState {
    // Counts rather than flags, so that tags nest: after two <b> a single </b> leaves the text
    // bold.
    int bold = 0;
    int italic = 0;
    std::vector<std::optional<Uint32>> colours;

    std::optional<Uint32> colour() const { return colours.empty() ? std::nullopt : colours.back(); }

    /// Takes in tag (what stands between < and >); false when it is no tag of rich text.
    bool apply(std::string_view tag) {
        if (tag == "b") {
            ++bold;
        } else if (tag == "i") {
            ++italic;
        } else if (tag.starts_with("color=")) {
            const std::optional<Uint32> named = hexColour(tag.substr(6));
            // An unreadable colour is pushed too, as a copy of the one around it; otherwise its
            // </color> would close the outer colour.
            colours.push_back(named ? named : colour());
        } else if (tag == "/b") {
            bold = std::max(0, bold - 1);
        } else if (tag == "/i") {
            italic = std::max(0, italic - 1);
        } else if (tag == "/color") {
            if (!colours.empty()) colours.pop_back();
        } else {
            return false;
        }
        return true;
    }

    /// The tags that open this state again.
    std::string reopened() const {
        std::string tags;
        for (int i = 0; i < bold; ++i)
            tags += "<b>";
        for (int i = 0; i < italic; ++i)
            tags += "<i>";
        for (const std::optional<Uint32>& c : colours) {
            // A level without a colour is written as "<color=>", which apply reads back as one
            // more level of no colour, so the closing tags still match.
            char hex[8] = "";
            if (c) SDL_snprintf(hex, sizeof hex, "#%06x", unsigned(*c));
            tags += std::string("<color=") + hex + ">";
        }
        return tags;
    }
};

/// Reads line with the tags of state open at its start, handing each piece of shown text to shown with
/// the tags it is drawn in; state is left with the tags open at the line's end.
template <typename Shown> void readRich(std::string_view line, RichState& state, Shown&& shown) {
    size_t from = 0;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] != '<') continue;
        const size_t close = line.find('>', i);
        if (close == std::string_view::npos) break;
        // The text before a tag belongs to the look before it, so the state is copied before apply
        // changes it.
        const RichState before = state;
        // When this is no tag, the search resumes one character on, not after the '>': in "a <
        // <b>c" the first '<' pairs with the '>' of <b> and fails, and the real tag is still
        // found. The skipped text stays in the current piece, as from has not moved.
        if (!state.apply(line.substr(i + 1, close - i - 1))) continue;
        if (i > from) shown(line.substr(from, i - from), before);
        from = close + 1;
        i = close;
    }
    if (from < line.size()) shown(line.substr(from), state);
}

int styleOf(engine::FontStyle style, bool italic) {
    return (style == engine::FontStyle::Strikethrough ? TTF_STYLE_STRIKETHROUGH : TTF_STYLE_NORMAL) |
           (italic ? TTF_STYLE_ITALIC : TTF_STYLE_NORMAL);
}

// Rendered at full alpha whatever the caller asked: the fade is set on the texture later, and one
// drawn in here would stay in the kept texture.
SDL_Color opaque(std::optional<Uint32> rgb, SDL_Color otherwise) {
    if (!rgb) return {otherwise.r, otherwise.g, otherwise.b, 255};
    return {Uint8(*rgb >> 16), Uint8(*rgb >> 8), Uint8(*rgb), 255};
}

} // namespace

std::string fontPath(std::string_view file) { return std::string(DUSKVALE_FONT_DIR) + "/" + std::string(file); }

TextCache::TextCache(SDL_Renderer& renderer, FontFiles files) : renderer_(renderer), files_(std::move(files)) {
    if (!TTF_WasInit()) TTF_Init();
}

// The renderer must still exist here, as the textures belong to it.
TextCache::~TextCache() {
    clear();
    for (auto& [key, f] : fonts_)
        TTF_CloseFont(f);
}

// Textures handed out earlier are dead after this; the fonts stay open.
void TextCache::clear() {
    for (auto& [key, t] : textures_)
        SDL_DestroyTexture(t.texture.texture);
    textures_.clear();
    bytes_ = 0;
}

void TextCache::trim() {
    // The last texture stays even when it alone is over the budget. As a new one carries the
    // highest use number, it is never the one dropped in favour of older ones.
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
    if (it == fonts_.end()) {
        const std::string& file = bold ? files_.bold : files_.regular;
        // A font that fails to open is kept as null, so it is neither tried nor logged again.
        it = fonts_.emplace(bold, TTF_OpenFont(file.c_str(), pixelSize)).first;
        // Without its font every text of the game is left blank: the log names the file, once.
        if (!it->second) engine::Log::error("cannot open the font " + file + ": " + TTF_GetError());
    }
    // Both faces serve all sizes, so the size is set at each call; the font returned is good for
    // this size only until the next call for the same face.
    if (it->second && TTF_SetFontSize(it->second, pixelSize) != 0) return nullptr;
    return it->second;
}

TextTexture TextCache::line(const std::string& text, int pixelSize, bool bold, engine::FontStyle style,
                            SDL_Color colour) {
    return lookUp({text, pixelSize, bold ? Markup::Bold : Markup::Regular, style, packedColour(colour)}, colour);
}

TextTexture TextCache::richLine(const std::string& text, int pixelSize, engine::FontStyle style, SDL_Color colour) {
    return lookUp({text, pixelSize, Markup::Rich, style, packedColour(colour)}, colour);
}

// The texture returned is still the cache's own: copy it before the next call, which may set
// another alpha on it or trim it away.
TextTexture TextCache::lookUp(const Key& key, SDL_Color colour) {
    static const TextTexture none;
    const auto& [text, pixelSize, markup, style, packed] = key;
    if (text.empty() || pixelSize <= 0) return none;
    if (auto it = textures_.find(key); it != textures_.end()) {
        it->second.lastUsed = ++uses_;
        SDL_SetTextureAlphaMod(it->second.texture.texture, colour.a);
        return it->second.texture;
    }
    Asked& asked = asked_[key];
    if (asked.frame != frame_) asked.frames = asked.frame == frame_ - 1 ? asked.frames + 1 : 1;
    asked.frame = frame_;
    if (asked.frames < 2) {
        // A text with no other size kept has nothing to lend, so it is rendered at once rather
        // than left blank for a frame.
        const TextTexture scaled = standIn(key);
        if (scaled.texture) {
            SDL_SetTextureAlphaMod(scaled.texture, colour.a);
            return scaled;
        }
    }
    asked_.erase(key);

    SDL_Surface* surface = render(key, colour);
    if (!surface) return none;
    TextTexture made{SDL_CreateTextureFromSurface(&renderer_, surface), surface->w, surface->h};
    SDL_FreeSurface(surface);
    if (!made.texture) return none;
    SDL_SetTextureAlphaMod(made.texture, colour.a);
    bytes_ += bytesOf(made);
    // A map's references survive the erasing of other entries, so kept can still be read after
    // trim.
    Kept& kept = textures_[key];
    kept = {made, ++uses_};
    trim();
    return textures_.count(key) ? kept.texture : none;
}

// The caller owns the surface returned and must free it. A span whose font or rendering fails is
// left out, and the others close up.
SDL_Surface* TextCache::render(const Key& key, SDL_Color colour) {
    const auto& [text, pixelSize, markup, style, packed] = key;
    const std::vector<TextSpan> spans =
        markup == Markup::Rich ? richSpans(text)
                               : std::vector<TextSpan>{{text, markup == Markup::Bold, false, std::nullopt}};
    struct Part {
        SDL_Surface* surface;
        int ascent;
    };
    std::vector<Part> parts;
    for (const TextSpan& span : spans) {
        TTF_Font* f = font(pixelSize, span.bold);
        if (!f) continue;
        // Set for each span, as spans of one weight share a font and would inherit the last one's
        // slant.
        TTF_SetFontStyle(f, styleOf(style, span.italic));
        if (SDL_Surface* s = TTF_RenderUTF8_Blended(f, span.text.c_str(), opaque(span.colour, colour)))
            parts.push_back({s, TTF_FontAscent(f)});
    }
    if (parts.size() == 1) return parts[0].surface;
    // The spans stand side by side on the baseline of the tallest face.
    int width = 0;
    int ascent = 0;
    for (const Part& p : parts) {
        width += p.surface->w;
        ascent = std::max(ascent, p.ascent);
    }
    int height = 0;
    // With ascents 20 and 18 and heights 26 and 25, the second part starts 2 lower and ends at 27,
    // which is the height needed.
    for (const Part& p : parts)
        height = std::max(height, ascent - p.ascent + p.surface->h);
    SDL_Surface* whole =
        parts.empty() ? nullptr : SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    int left = 0;
    // Runs even when the whole surface could not be made, as the parts must be freed either way.
    for (const Part& p : parts) {
        if (whole) {
            // Copied as they are: blending onto the transparent surface would darken the soft edges.
            SDL_SetSurfaceBlendMode(p.surface, SDL_BLENDMODE_NONE);
            SDL_Rect at{left, ascent - p.ascent, p.surface->w, p.surface->h};
            SDL_BlitSurface(p.surface, nullptr, whole, &at);
        }
        left += p.surface->w;
        SDL_FreeSurface(p.surface);
    }
    return whole;
}

TextTexture TextCache::standIn(const Key& key) {
    const auto& [text, size, markup, style, colour] = key;
    const Kept* nearest = nullptr;
    int nearestSize = 0;
    // Keys sort by text first and size second, so all entries of one text are neighbours and the
    // lowest possible size finds the first.
    for (auto it = textures_.lower_bound(Key{text, INT_MIN, Markup{}, engine::FontStyle{}, 0});
         it != textures_.end() && std::get<0>(it->first) == text; ++it) {
        const auto& [otherText, otherSize, otherMarkup, otherStyle, otherColour] = it->first;
        if (otherMarkup != markup || otherStyle != style || otherColour != colour) continue;
        // On a tie the smaller size wins, as sizes come in rising order: for 20, with 16 and 24
        // kept, 16 is lent.
        if (!nearest || std::abs(otherSize - size) < std::abs(nearestSize - size)) {
            nearest = &it->second;
            nearestSize = otherSize;
        }
    }
    if (!nearest) return {};
    // Never a division by zero, since lookUp refuses sizes of zero or less. From size 20 to 30, k
    // is 1.5 and a width of 101 becomes 152.
    const float k = float(size) / float(nearestSize);
    return {nearest->texture.texture, int(float(nearest->texture.width) * k + 0.5f),
            int(float(nearest->texture.height) * k + 0.5f)};
}

void TextCache::endFrame() {
    ++frame_;
    if (frame_ % 60 != 0) return;
    // Sizes a growing panel passed through are never asked for again and would pile up. At frame
    // 120, those last asked for before 118 go; the frame just ended, 119, must stay for its count
    // to go on.
    std::erase_if(asked_, [&](const auto& entry) { return entry.second.frame < frame_ - 2; });
}

std::vector<TextSpan> richSpans(const std::string& line) {
    std::vector<TextSpan> spans;
    RichState state;
    readRich(line, state, [&](std::string_view piece, const RichState& look) {
        const TextSpan span{std::string(piece), look.bold > 0, look.italic > 0, look.colour()};
        // Neighbours of one look are joined, so "a<b></b>b" is the single span "ab" and is
        // rendered in one piece.
        if (!spans.empty() && spans.back().bold == span.bold && spans.back().italic == span.italic &&
            spans.back().colour == span.colour)
            spans.back().text += span.text;
        else
            spans.push_back(span);
    });
    return spans;
}

std::vector<std::string> textRows(const std::string& text, bool rich) {
    std::vector<std::string> rows;
    RichState state;
    for (size_t from = 0;;) {
        const size_t end = text.find('\n', from);
        const std::string row = text.substr(from, end == std::string::npos ? std::string::npos : end - from);
        if (rich) {
            // The tags are put in front before this row is read, as state still holds what the
            // rows above left open: "<b>one\ntwo</b>" gives "<b>one" and "<b>two</b>".
            rows.push_back(state.reopened() + row);
            readRich(row, state, [](std::string_view, const RichState&) {});
        } else {
            rows.push_back(row);
        }
        // Checked after the push, so an empty text gives one empty row, and a final '\n' gives an
        // empty last row.
        if (end == std::string::npos) break;
        from = end + 1;
    }
    return rows;
}

} // namespace desktop
