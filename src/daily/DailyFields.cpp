// What the daily panel shows, for scripts: read-only, since the panel only displays the progress.
#include "daily/DailChalText.h"
#include "daily/DailyCtrl.h"
#include "platform/Engine.h"
#include "platform/Fields.h"

#include <cstddef>
#include <optional>

namespace {

template <class C> const C* LivePanelPart() {
    return engine::Engine::exists() ? engine::Engine::current().findComponent<C>() : nullptr;
}

void AddReadOnly(const char* name, engine::Fields::Kind kind, std::optional<double> (*read)()) {
    engine::Fields::add({name, kind, read, [](double) { return false; }});
}

} // namespace

void DailyCtrl::registerFields() {
    using Kind = engine::Fields::Kind;
    // The slot the open panel shows, or -1 while it shows none.
    AddReadOnly("DailyCtrl.shown", Kind::Int, []() -> std::optional<double> {
        const DailyCtrl* panel = LivePanelPart<DailyCtrl>();
        if (!panel) return std::nullopt;
        for (std::size_t kind = 0; kind < panel->dailyChallenge.size(); ++kind) {
            const engine::GameObject* text = panel->dailyChallenge[kind];
            if (text && text->activeInHierarchy()) return double(kind);
        }
        return -1.0;
    });
    // Whether the shown kind's text is struck through.
    AddReadOnly("DailChalText.strikethrough", Kind::Bool, []() -> std::optional<double> {
        const DailChalText* shown = LivePanelPart<DailChalText>();
        if (!shown || !shown->text) return std::nullopt;
        return shown->text->fontStyle == engine::FontStyle::Strikethrough ? 1.0 : 0.0;
    });
}
