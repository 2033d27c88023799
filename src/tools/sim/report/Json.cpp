/*
 * Builds, writes and reads back the JSON values of the report. Writing is one recursive walk,
 * writeValue, that appends to a single string. Reading is done by a Reader whose methods share one
 * position in the text and return nothing as soon as something does not fit; that empty result is
 * passed up through each level to parse. Lookups are lenient instead: a missing field is a null
 * pointer or a fallback number.
 */
#include "tools/sim/report/Json.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace report {

// Appends without looking for the key, so a key added twice is kept twice and find returns the
// first. The result refers to this object, so a chain begun on a temporary has to be copied or
// used within the same expression.
Json& Json::add(std::string key, Json value) {
    fields.emplace_back(std::move(key), std::move(value));
    return *this;
}

Json& Json::push(Json value) {
    items.push_back(std::move(value));
    return *this;
}

// The pointer goes into fields, and adding another field may leave it dangling. Other types have
// no fields and so find nothing.
const Json* Json::find(std::string_view key) const {
    for (const auto& [name, value] : fields)
        if (name == key) return &value;
    return nullptr;
}

double Json::numberAt(std::string_view key, double fallback) const {
    const Json* field = find(key);
    // A field of another type gives the fallback too, such as the null written for a number that
    // is not finite.
    return field && field->type == Type::Number ? field->number : fallback;
}

namespace {

std::string numberText(double value) {
    // JSON has no notation for infinities or NaN.
    if (!std::isfinite(value)) return "null";
    // Whole numbers as such; others with enough digits to read back the same double.
    if (value == std::floor(value) && std::fabs(value) < 1e15) return std::to_string((long long)value);
    // The shortest form of a double takes at most 24 characters, so 32 are enough and the result
    // needs no check.
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr; // the shortest that reads back the same
    return std::string(text, end);
}

// The quote, the backslash and the newline are escaped here, and Reader::string undoes the same
// three.
void writeString(const std::string& text, std::string& out) {
    out.push_back('"');
    for (const char c : text) {
        if (c == '"' || c == '\\') out.push_back('\\');
        if (c == '\n') {
            out += "\\n";
            continue;
        }
        out.push_back(c);
    }
    out.push_back('"');
}

void writeValue(const Json& v, bool indented, int depth, std::string& out) {
    // Built up rather than added to a literal, which GCC 12 at -O3 warns about wrongly (-Wrestrict).
    std::string breakLine, closeLine;
    // Both strings stay empty when not indenting, so they can be added without a test. At depth 1,
    // fields start after 4 spaces and the closing brace after 2.
    if (indented) {
        breakLine.append(1, '\n').append(size_t(2 * (depth + 1)), ' ');
        closeLine.append(1, '\n').append(size_t(2 * depth), ' ');
    }
    switch (v.type) {
    case Json::Type::Null:
        out += "null";
        return;
    case Json::Type::Bool:
        out += v.boolean ? "true" : "false";
        return;
    case Json::Type::Number:
        out += numberText(v.number);
        return;
    case Json::Type::String:
        writeString(v.text, out);
        return;
    case Json::Type::Array:
        out.push_back('[');
        for (size_t i = 0; i < v.items.size(); ++i) {
            if (i) out.push_back(',');
            // Arrays of numbers stay on one line: a histogram reads best across.
            if (v.items[i].type == Json::Type::Object || v.items[i].type == Json::Type::Array) out += breakLine;
            writeValue(v.items[i], indented, depth + 1, out);
        }
        out.push_back(']');
        return;
    case Json::Type::Object:
        out.push_back('{');
        for (size_t i = 0; i < v.fields.size(); ++i) {
            if (i) out.push_back(',');
            out += breakLine;
            writeString(v.fields[i].first, out);
            out += indented ? ": " : ":";
            writeValue(v.fields[i].second, indented, depth + 1, out);
        }
        // An empty object has no line to break and is written as {}.
        if (!v.fields.empty()) out += closeLine;
        out.push_back('}');
        return;
    }
}

/// A recursive descent over the text; `at` moves past what was read.
struct Reader {
    std::string_view text;
    size_t at = 0;

    void skipSpace() {
        while (at < text.size() && (text[at] == ' ' || text[at] == '\n' || text[at] == '\t' || text[at] == '\r'))
            ++at;
    }
    // Space before the character is passed over even when the character then does not match;
    // nothing else is consumed in that case.
    bool take(char c) {
        skipSpace();
        if (at < text.size() && text[at] == c) return ++at, true;
        return false;
    }
    bool word(std::string_view w) {
        if (text.substr(at, w.size()) != w) return false;
        at += w.size();
        return true;
    }
    std::optional<std::string> string() {
        if (!take('"')) return std::nullopt;
        std::string out;
        while (at < text.size() && text[at] != '"') {
            char c = text[at++];
            // The character after a backslash is consumed here, so an escaped quote does not end
            // the loop. The first test moves past it, which is why the other branch reads it again
            // at at - 1.
            if (c == '\\' && at < text.size()) c = text[at++] == 'n' ? '\n' : text[at - 1];
            out.push_back(c);
        }
        // The text ran out before the closing quote.
        if (at >= text.size()) return std::nullopt;
        ++at;
        return out;
    }
    std::optional<Json> value(int depth) {
        skipSpace();
        // The limit on depth bounds the recursion, so deeply nested text is refused as malformed
        // rather than exhausting the stack.
        if (at >= text.size() || depth > 64) return std::nullopt;
        const char c = text[at];
        if (c == '{') return object(depth);
        if (c == '[') return array(depth);
        if (c == '"') {
            auto s = string();
            return s ? std::optional<Json>(Json(*s)) : std::nullopt;
        }
        if (word("true")) return Json(true);
        if (word("false")) return Json(false);
        if (word("null")) return Json();
        // strtod needs a terminated string, which a view does not promise, so a short piece is
        // copied. The 40 characters hold any number that numberText writes.
        const std::string rest(text.substr(at, 40));
        char* end = nullptr;
        const double number = std::strtod(rest.c_str(), &end);
        // Nothing was read as a number, so the text is no value at all.
        if (end == rest.c_str()) return std::nullopt;
        at += size_t(end - rest.c_str());
        return Json(number);
    }
    std::optional<Json> object(int depth) {
        take('{');
        Json out = Json::object();
        if (take('}')) return out;
        // A comma must be followed by another key, so {"a":1,} is malformed. The array below
        // treats its items in the same way.
        do {
            skipSpace();
            auto key = string();
            if (!key || !take(':')) return std::nullopt;
            auto v = value(depth + 1);
            if (!v) return std::nullopt;
            out.add(std::move(*key), std::move(*v));
        } while (take(','));
        if (!take('}')) return std::nullopt;
        return out;
    }
    std::optional<Json> array(int depth) {
        take('[');
        Json out = Json::array();
        if (take(']')) return out;
        do {
            auto v = value(depth + 1);
            if (!v) return std::nullopt;
            out.push(std::move(*v));
        } while (take(','));
        if (!take(']')) return std::nullopt;
        return out;
    }
};

} // namespace

std::string write(const Json& value, bool indented) {
    std::string out;
    writeValue(value, indented, 0, out);
    return out;
}

std::optional<Json> parse(std::string_view text) {
    Reader reader{text};
    auto value = reader.value(0);
    reader.skipSpace();
    // Only space may follow the value; text such as {} x is malformed as a whole.
    if (!value || reader.at != text.size()) return std::nullopt;
    return value;
}

} // namespace report
