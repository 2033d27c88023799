#pragma once
#include "platform/Text.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace desktop {

/// A font file in the folder this build looks for its fonts in (DUSKVALE_FONT_DIR, the system's DejaVu
/// folder unless configured otherwise).
std::string fontPath(std::string_view file);

/// The game's two faces, DejaVu Sans and its bold.
struct FontFiles {
    std::string regular = fontPath("DejaVuSans.ttf");
    std::string bold = fontPath("DejaVuSans-Bold.ttf");
};

/// A rendered line of text, ready to copy.
struct TextTexture {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
};

/// Renders texts with SDL_ttf and keeps each result, as texts rarely change from frame to frame. A text
/// fading in or out keeps its one texture (the alpha is applied as it is copied); texts growing with an
/// opening panel are laid scaled from a size already rendered until their size holds for two frames, as
/// rendering one per size costs an opening panel several milliseconds a frame. The cache is bounded by
/// bytes and lets go of the least recently used. One font per face, set to each size as it renders.
class TextCache {
public:
    TextCache(SDL_Renderer& renderer, FontFiles files = {});
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    /// The texture of one line, with colour's alpha set on it for the copy that follows; an empty
    /// texture for an empty text or a missing font. While its size changes from frame to frame, the
    /// texture of another size comes with the size it is to be laid at.
    TextTexture line(const std::string& text, int pixelSize, bool bold, engine::FontStyle style, SDL_Color colour);
    /// The same for one line of rich text: each of its spans (see richSpans) in its own weight, slant and
    /// colour, side by side on one baseline; colour is the colour of the spans that name none.
    TextTexture richLine(const std::string& text, int pixelSize, engine::FontStyle style, SDL_Color colour);
    /// Ends a frame: a size asked for in two frames running is steady.
    void endFrame();
    /// Drops every texture (say, when the cache has grown with texts no longer shown).
    void clear();
    /// How many textures are kept.
    size_t size() const { return textures_.size(); }

private:
    /// How a key's text is read: all in one face, or as rich text.
    enum class Markup { Regular, Bold, Rich };
    using Key = std::tuple<std::string, int, Markup, engine::FontStyle, Uint32>;
    struct Kept {
        TextTexture texture;
        long lastUsed = 0;
    };
    /// A size not rendered yet: the frames in a row it was asked for.
    struct Asked {
        long frame = 0;
        int frames = 0;
    };
    /// The kept texture of key, a stand-in while its size changes, or a new one.
    TextTexture lookUp(const Key& key, SDL_Color colour);
    /// The same text at another size, scaled to key's; an empty texture when none is kept.
    TextTexture standIn(const Key& key);
    /// Key's text drawn into one surface, or none.
    SDL_Surface* render(const Key& key, SDL_Color colour);
    TTF_Font* font(int pixelSize, bool bold);
    /// Lets go of the least recently used textures until the rest fit the budget.
    void trim();

    SDL_Renderer& renderer_;
    FontFiles files_;
    std::map<bool, TTF_Font*> fonts_;
    std::map<Key, Kept> textures_;
    std::map<Key, Asked> asked_;
    long uses_ = 0;
    long frame_ = 1;
    size_t bytes_ = 0;
};

/// A run of rich text drawn in one look.
struct TextSpan {
    std::string text;
    bool bold = false;
    bool italic = false;
    std::optional<Uint32> colour; ///< 0xRRGGBB; none for the text's own colour.

    bool operator==(const TextSpan&) const = default;
};

/// One line of rich text as the runs it is drawn in. <b>, <i> and <color=#rrggbb> open a span up to
/// their </b>, </i> or </color> and nest; a colour tag with any other value keeps the colour around it.
/// A closing tag with nothing open is dropped; anything else between < and > is shown as written.
std::vector<TextSpan> richSpans(const std::string& line);

/// A text's lines, split at '\n'. In rich text, the tags still open where a line ends are opened again
/// at the start of the next, so that each line reads alone.
std::vector<std::string> textRows(const std::string& text, bool rich);

} // namespace desktop
