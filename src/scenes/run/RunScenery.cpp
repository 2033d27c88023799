#include "scenes/run/RunScenery.h"

#include "platform/Body.h"
#include "platform/Collider.h"
#include "platform/Sprite.h"
#include "run/BackgroundElements.h"
#include "scenes/art/RunSprites.h"
#include "scenes/run/RunLayout.h"
#include "scenes/run/RunPalette.h"
#include "scenes/widgets/Widgets.h"

#include <string>

namespace runscenery {
namespace {

namespace layout = runlayout;

/// One parallax layer: how fast it scrolls, where it stands, how tall it is and how it is drawn.
struct Layer {
    const char* name;
    float speed;
    float centreY;
    float height;
    int order;
};
// The sky crawls, the far hills drift, the near ground keeps pace with the souls' start speed.
constexpr Layer kSky{"Sky", 0.6f, 0, 2 * layout::kHalfHeight, -30};
constexpr Layer kFar{"Far", 2.5f, -1.5f, 5, -20};
constexpr Layer kNear{"Near", 7, -3.9f, 2.4f, -10};

/// A tile with its pivot at its left end: the art spans one tile width to the right, the marker that
/// the other tile jumps to stands at its right end, and its collider just inside that end meets the
/// kill zone only once the whole tile is off screen.
BackgroundElements& tile(engine::GameObject& layerRoot, const Layer& layer, const char* id, engine::Color color,
                         int i) {
    engine::GameObject& t = widgets::node(layerRoot, std::string(layer.name) + "Tile" + std::to_string(i + 1),
                                          {layout::kTileLeft + float(i) * layout::kTileWidth, layer.centreY, 0});
    t.add<engine::Body>().frozen = true;
    t.add<engine::Collider>(engine::Vec2{layout::kTileEdgeMarker, layout::kTileEdgeMarker},
                            engine::Vec2{layout::kTileWidth - layout::kTileEdgeMarker, 0});

    // A hair wider than the tile, so that no seam shows where two tiles meet.
    widgets::look(widgets::node(t, "Art", {layout::kTileWidth / 2, 0, 0}), id,
                  {layout::kTileWidth + 0.05f, layer.height}, layer.order, color);

    widgets::node(t, "RightEnd", {layout::kTileWidth, 0, 0});
    BackgroundElements& b = t.add<BackgroundElements>();
    b.speed = layer.speed;
    return b;
}

void layer(engine::GameObject& theme, const Layer& l, const char* id, engine::Color color, Scenery& into) {
    engine::GameObject& root = widgets::node(theme, l.name);
    BackgroundElements& first = tile(root, l, id, color, 0);
    BackgroundElements& second = tile(root, l, id, color, 1);
    first.neighbour = second.gameObject().findChild("RightEnd");
    second.neighbour = first.gameObject().findChild("RightEnd");
    into.tiles.push_back(&first);
    into.tiles.push_back(&second);
}

} // namespace

Scenery buildScenery(engine::Engine& engine) {
    Scenery scenery;
    for (int n = 0; n < 4; ++n) {
        engine::GameObject& theme = engine.create("Theme" + std::to_string(n + 1));
        const runsprites::ThemeSprites& ids = runsprites::Themes[n];
        layer(theme, kSky, ids.sky, runpalette::AsDrawn, scenery);
        layer(theme, kFar, ids.far, runpalette::AsDrawn, scenery);
        layer(theme, kNear, ids.near, runpalette::AsDrawn, scenery);
        theme.setActive(false);
        scenery.themes.push_back(&theme);
    }
    return scenery;
}

} // namespace runscenery
