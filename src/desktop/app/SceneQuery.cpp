/*
 * Turns the engine's scene into ordered lists of borrowed pointers, which hold only while the
 * objects live. One function gathers and sorts sprites and canvases; the other walks a single
 * canvas's tree depth first.
 */
#include "desktop/app/SceneQuery.h"

#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/Sprite.h"

#include <algorithm>

namespace desktop {

DrawList gatherDrawList(const engine::Engine& engine) {
    DrawList list;
    engine.forEachComponent<engine::Sprite>([&](const engine::Sprite& s) { list.sprites.push_back(&s); });
    engine.forEachComponent<engine::Canvas>([&](const engine::Canvas& c) { list.canvases.push_back(&c); });
    // Creation order breaks ties, so equal orders draw the way they were made.
    std::stable_sort(list.sprites.begin(), list.sprites.end(),
                     [](const engine::Sprite* a, const engine::Sprite* b) { return a->order < b->order; });
    std::stable_sort(list.canvases.begin(), list.canvases.end(),
                     [](const engine::Canvas* a, const engine::Canvas* b) { return a->sortOrder < b->sortOrder; });
    return list;
}

std::vector<const engine::GameObject*> canvasContents(const engine::Canvas& canvas) {
    std::vector<const engine::GameObject*> drawn;
    std::vector<const engine::GameObject*> stack{&canvas.gameObject()};
    while (!stack.empty()) {
        const engine::GameObject* o = stack.back();
        stack.pop_back();
        // Skipping happens before the children are pushed, so an inactive or destroyed object
        // takes its whole subtree with it.
        if (!o->activeInHierarchy() || o->destroyed()) continue;
        // The starting canvas is exempt, as it carries a Canvas itself and would otherwise end the
        // walk at once.
        if (o != &canvas.gameObject() && o->get<engine::Canvas>()) continue;
        drawn.push_back(o);
        const auto& children = o->children();
        // Pushed last to first because the stack reverses them: for children A and B, A pops first
        // and its descendants are finished before B.
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            stack.push_back(*it);
    }
    return drawn;
}

} // namespace desktop
