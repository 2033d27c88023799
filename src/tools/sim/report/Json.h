#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace report {

/// A JSON value, just enough for the report's own files: objects keep the order their fields were
/// added in, so that the same figures are always written as the same bytes.
struct Json {
    enum class Type { Null, Bool, Number, String, Array, Object };
    Type type = Type::Null;
    bool boolean = false;
    double number = 0;
    std::string text;
    std::vector<Json> items;
    std::vector<std::pair<std::string, Json>> fields;

    Json() = default;
    Json(double value) : type(Type::Number), number(value) {}
    Json(int value) : Json(double(value)) {}
    Json(bool value) : type(Type::Bool), boolean(value) {}
    Json(std::string value) : type(Type::String), text(std::move(value)) {}
    Json(const char* value) : Json(std::string(value)) {}

    static Json array() { return make(Type::Array); }
    static Json object() { return make(Type::Object); }

    /// Adds a field to an object; returns it for chaining.
    Json& add(std::string key, Json value);
    /// Appends an item to an array.
    Json& push(Json value);
    /// The field of that name, if this is an object that has it.
    const Json* find(std::string_view key) const;
    /// The number of a field, or fallback where there is none.
    double numberAt(std::string_view key, double fallback = 0) const;

private:
    static Json make(Type type) {
        Json j;
        j.type = type;
        return j;
    }
};

/// The value as text: on one line, or indented by two spaces a level.
std::string write(const Json& value, bool indented = false);
/// The value of a text; none for a malformed one.
std::optional<Json> parse(std::string_view text);

} // namespace report
