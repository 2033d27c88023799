#pragma once
#include "platform/Engine.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Named fields that scripts can read and set ("Class.field"): class-wide ones, and those of the
/// one live instance of a component class.
class Fields {
public:
    enum class Kind { Int, Float, Bool };

    struct Field {
        std::string name;
        Kind kind;
        /// The value, or none when there is no instance to read it from.
        std::function<std::optional<double>()> get;
        /// Sets the value; false when there is no instance.
        std::function<bool(double)> set;
    };

    /// Registers a class-wide field (replacing one of the same name).
    template <class T> static void addStatic(std::string name, T* field) {
        add({std::move(name), kindOf<T>(), [field] { return std::optional<double>(double(*field)); },
             [field](double v) {
                 *field = T(v);
                 return true;
             }});
    }
    /// Registers a field of the one live component of class C.
    template <class C, class T> static void addMember(std::string name, T C::*member) {
        add({std::move(name), kindOf<T>(),
             [member]() -> std::optional<double> {
                 const C* c = Engine::exists() ? Engine::current().findComponent<C>() : nullptr;
                 if (!c) return std::nullopt;
                 return double(c->*member);
             },
             [member](double v) {
                 C* c = Engine::exists() ? Engine::current().findComponent<C>() : nullptr;
                 if (!c) return false;
                 c->*member = T(v);
                 return true;
             }});
    }

    static void add(Field field);
    static const Field* find(std::string_view name);
    static const std::vector<Field>& all();

private:
    template <class T> static constexpr Kind kindOf() {
        if constexpr (std::is_same_v<T, bool>)
            return Kind::Bool;
        else if constexpr (std::is_integral_v<T>)
            return Kind::Int;
        else
            return Kind::Float;
    }
};

} // namespace engine
