#include "platform/Tag.h"

#include <deque>
#include <string>
#include <unordered_map>

namespace engine {
namespace {

/// Every name seen so far. A deque keeps the names where they are as it grows, so the views handed
/// out stay valid; the table is built on first use, as tags may be declared by other constants.
struct Registry {
    std::deque<std::string> names;
    std::unordered_map<std::string_view, uint32_t> ids;
};

Registry& registry() {
    static Registry r;
    return r;
}

} // namespace

Tag::Tag(std::string_view name) {
    Registry& r = registry();
    if (const auto it = r.ids.find(name); it != r.ids.end()) {
        name_ = it->first;
        id_ = it->second;
        return;
    }
    name_ = r.names.emplace_back(name);
    id_ = uint32_t(r.names.size() - 1);
    r.ids.emplace(name_, id_);
}

} // namespace engine
