/*
 * Holds one process-wide table of named fields, each a pair of closures that read and write a
 * value as a double. The table starts with two engine entries, and add extends it or overwrites an
 * entry in place. Lookups are linear by exact name.
 */
#include "platform/Fields.h"

#include "platform/Time.h"

namespace engine {
namespace {

// Built on the first call, so fields can be registered before main starts.
std::vector<Fields::Field>& registry() {
    static std::vector<Fields::Field> fields = [] {
        std::vector<Fields::Field> engineFields;
        engineFields.push_back({"Time.timeScale", Fields::Kind::Float,
                                [] { return std::optional<double>(Time::timeScale); },
                                [](double v) {
                                    Time::timeScale = float(v);
                                    return true;
                                }});
        engineFields.push_back({"Scene.index", Fields::Kind::Int,
                                []() -> std::optional<double> {
                                    if (!Engine::exists()) return std::nullopt;
                                    return double(Engine::current().sceneIndex());
                                },
                                [](double) { return false; }});
        // Scene.index can be read but not set: its setter refuses every value.
        return engineFields;
    }();
    return fields;
}

} // namespace

void Fields::add(Field field) {
    for (Field& existing : registry())
        if (existing.name == field.name) {
            existing = std::move(field);
            return;
        }
    // Growing the vector can move its entries, so a pointer from an earlier find must not be kept
    // across add.
    registry().push_back(std::move(field));
}

const Fields::Field* Fields::find(std::string_view name) {
    for (const Field& f : registry())
        if (f.name == name) return &f;
    return nullptr;
}

const std::vector<Fields::Field>& Fields::all() { return registry(); }

} // namespace engine
