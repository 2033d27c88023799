/*
 * Cuts the text at separators and feeds each token to one PatternReader, which splits off length
 * and accent, then either appends events or lengthens earlier ones. The running step total is
 * where the next token's events start, so tokens must be read in order. The first bad token ends
 * the parse with no pattern.
 */
#include "synth/Pattern.h"

#include "synth/Pitch.h"

#include <charconv>

namespace synth {
namespace {

constexpr float kNormal = 0.8f;
constexpr float kLoud = 1.0f;
constexpr float kSoft = 0.45f;

bool isSeparator(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '|'; }

/// Splits "body!:4" into its body, velocity and step count.
struct Token {
    // A view into the caller's text, so it must not outlive that text.
    std::string_view body;
    float velocity = kNormal;
    int count = 1;
};

std::optional<Token> splitToken(std::string_view text) {
    Token token;
    const std::size_t colon = text.find(':');
    if (colon != std::string_view::npos) {
        const std::string_view digits = text.substr(colon + 1);
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), token.count);
        // from_chars stops without an error at the first non-digit, so the end check is what
        // refuses "4x"; an empty count is an error by itself.
        if (error != std::errc{} || end != digits.data() + digits.size() || token.count < 1) {
            return std::nullopt;
        }
        text = text.substr(0, colon);
    }
    if (!text.empty() && (text.back() == '!' || text.back() == '?')) {
        token.velocity = text.back() == '!' ? kLoud : kSoft;
        text.remove_suffix(1);
    }
    if (text.empty()) {
        return std::nullopt;
    }
    token.body = text;
    return token;
}

/// Reads the pattern token by token, keeping which events the next hold would lengthen.
class PatternReader {
public:
    bool read(std::string_view tokenText) {
        const std::optional<Token> token = splitToken(tokenText);
        if (!token) {
            return false;
        }
        const bool ok = apply(*token);
        // Added after apply(), because the token's events start at the total before it.
        pattern_.steps += token->count;
        return ok;
    }

    Pattern take() { return std::move(pattern_); }

private:
    bool apply(const Token& token) {
        if (token.body == ".") {
            // Points past the last event, so a hold straight after a rest finds nothing to
            // lengthen and fails, as does one at the very start.
            heldFrom_ = pattern_.events.size();
            return true;
        }
        if (token.body == "-") {
            if (heldFrom_ == pattern_.events.size()) {
                return false;
            }
            // Covers every note of the last chord: "C4+E4 -:2" leaves both notes 3 steps long.
            for (std::size_t i = heldFrom_; i < pattern_.events.size(); ++i) {
                pattern_.events[i].length += token.count;
            }
            return true;
        }
        // Set before anything is appended, so a following hold reaches the first note of a chord
        // too.
        heldFrom_ = pattern_.events.size();
        if (token.body == "x" || token.body == "X" || token.body == "o") {
            // "X" and "o" bring their own velocity, so an accent suffix only has an effect on "x".
            const float velocity = token.body == "X" ? kLoud : token.body == "o" ? kSoft : token.velocity;
            pattern_.events.push_back({pattern_.steps, token.count, -1, velocity});
            return true;
        }
        return addChord(token);
    }

    bool addChord(const Token& token) {
        std::string_view rest = token.body;
        for (;;) {
            const std::size_t plus = rest.find('+');
            // Without a plus, substr takes the whole rest, so the last note needs no case of its
            // own. An empty part, as in "C4+", is refused by parseNote.
            const std::optional<int> note = parseNote(rest.substr(0, plus));
            if (!note) {
                return false;
            }
            pattern_.events.push_back({pattern_.steps, token.count, *note, token.velocity});
            if (plus == std::string_view::npos) {
                return true;
            }
            rest = rest.substr(plus + 1);
        }
    }

    Pattern pattern_;
    // Index of the first event the next hold lengthens; equal to the event count when there is
    // none.
    std::size_t heldFrom_ = 0;
};

} // namespace

std::optional<Pattern> parsePattern(std::string_view text) {
    PatternReader reader;
    std::size_t at = 0;
    while (at < text.size()) {
        if (isSeparator(text[at])) {
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < text.size() && !isSeparator(text[end])) {
            ++end;
        }
        if (!reader.read(text.substr(at, end - at))) {
            return std::nullopt;
        }
        at = end;
    }
    return reader.take();
}

} // namespace synth
