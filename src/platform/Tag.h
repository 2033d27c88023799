#pragma once
#include <cstdint>
#include <string_view>

namespace engine {

/// A tag name interned once: two tags are equal when their ids are, so the per-step look-ups and
/// contact tests compare numbers instead of texts. Declare the game's tags as constants of this type
/// and they convert to their names wherever a text is wanted.
class Tag {
public:
    /// The tag of that name; the same name always gives the same id, for the life of the program.
    explicit Tag(std::string_view name);

    /// The interned name: it lives as long as the program.
    std::string_view name() const { return name_; }
    operator std::string_view() const { return name_; }
    /// Small, dense, assigned in order of first use: fit for indexing tables.
    uint32_t id() const { return id_; }
    bool operator==(const Tag& other) const { return id_ == other.id_; }

private:
    std::string_view name_;
    uint32_t id_;
};

} // namespace engine
