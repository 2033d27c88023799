#include "platform/NameCheck.h"

#include "platform/Log.h"

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

namespace engine {
namespace {

std::set<std::string>& logged() {
    static std::set<std::string> names;
    return names;
}

} // namespace

void NameCheck::unknown(std::string_view what) {
    if (fatal_) {
        std::fprintf(stderr, "Unknown name: %.*s\n", int(what.size()), what.data());
        std::fflush(stderr);
        std::abort();
    }
    // A name used every frame would otherwise fill the log.
    if (logged().emplace(what).second) Log::error("Unknown name: " + std::string(what));
}

void NameCheck::forgetLogged() { logged().clear(); }

} // namespace engine
