#include "desktop/app/FrameSignature.h"

#include "desktop/app/SceneQuery.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Sprite.h"
#include "platform/Text.h"

#include <algorithm>
#include <cmath>

namespace desktop {
namespace {

std::uint64_t pixel(float v) { return std::uint64_t(std::int64_t(std::floor(v))) & 0xffff; }
std::uint64_t nearestPixel(float v) { return std::uint64_t(std::int64_t(std::lround(v))) & 0xffff; }

/// The whole pixels a rectangle touches.
SDL_Rect extentOf(const SDL_FRect& r) {
    const int left = int(std::floor(r.x)), top = int(std::floor(r.y));
    return {left, top, int(std::ceil(r.x + r.w)) - left, int(std::ceil(r.y + r.h)) - top};
}

bool within(const SDL_Rect& inner, const SDL_Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

/// Where a text may reach: its lines can run past its box, so it is hidden only by a cover over all.
constexpr SDL_Rect kAnywhere{-(1 << 20), -(1 << 20), 1 << 21, 1 << 21};

} // namespace

void FrameSignature::mix(std::uint64_t value) {
    // FNV-1a, a byte at a time: a few kilobytes a frame.
    for (int i = 0; i < 8; ++i) {
        hash_ ^= (value >> (8 * i)) & 0xff;
        hash_ *= 1099511628211ull;
    }
}

void FrameSignature::mix(std::string_view text) {
    mix(text.size());
    for (const char c : text) {
        hash_ ^= static_cast<unsigned char>(c);
        hash_ *= 1099511628211ull;
    }
}

void FrameSignature::mix(SDL_Color c) {
    // A glow fading by one step in 255 a frame is redrawn every fourth frame, not every frame.
    mix(std::uint64_t(c.r >> 2) << 24 | std::uint64_t(c.g >> 2) << 16 | std::uint64_t(c.b >> 2) << 8 | (c.a >> 2));
}

void FrameSignature::mix(const SDL_FRect& r) {
    mix(pixel(r.x) << 48 | pixel(r.y) << 32 | pixel(r.w) << 16 | pixel(r.h));
    mix(nearestPixel(r.x) << 48 | nearestPixel(r.y) << 32 | nearestPixel(r.w) << 16 | nearestPixel(r.h));
}

void FrameSignature::addText(std::string_view text) { mix(text); }

bool FrameSignature::shows(const SDL_Rect& extent) {
    const size_t piece = piece_++;
    const bool hidden = std::any_of(covers_->begin(), covers_->end(), [&](const SceneRenderer::Cover& cover) {
        return piece < cover.piece && within(extent, cover.rect);
    });
    // The piece's place in the order is part of what is drawn: a piece come or gone under a cover moves
    // the cover itself to another place.
    if (!hidden) mix(piece);
    return !hidden;
}

void FrameSignature::sprite(const engine::Sprite& sprite, float stepFraction) {
    const SDL_FRect r = SceneRenderer::spriteBox(sprite, stepFraction).rect();
    if (!shows(extentOf(r))) return;
    mix(sprite.sprite);
    mix(r);
    mix(toSdl(sprite.color));
    mix(std::uint64_t(sprite.flipX));
}

void FrameSignature::element(const engine::Canvas& canvas, const engine::GameObject& object) {
    const engine::Image* image = object.get<engine::Image>();
    const engine::Button* button = object.get<engine::Button>();
    const engine::Text* text = object.get<engine::Text>();
    std::optional<SceneRenderer::ElementBox> e;
    if (image)
        e = SceneRenderer::elementBox(canvas, object, image->size);
    else if (button)
        e = SceneRenderer::elementBox(canvas, object, button->size);
    if (!shows(text || !e ? kAnywhere : extentOf(e->box.rect()))) return;
    if (e) {
        mix(e->box.rect());
        // Nine slices' corners are sized by it.
        mix(std::uint64_t(std::lround(e->unitPixels * 64)));
    }
    if (image) {
        mix(image->sprite);
        mix(SceneRenderer::imageTint(object, *image));
    } else if (button) {
        mix(std::uint64_t(button->interactable) << 1 | std::uint64_t(button->held));
    }
    if (text) {
        const engine::Vec2 centre = canvas.toScreen(canvas.layoutPosition(object));
        const engine::Vec2 scale = canvas.layoutScale(object);
        const float k = canvas.scale();
        mix(text->text);
        mix(SDL_FRect{centre.x, centre.y, text->size.x * std::fabs(scale.x) * k,
                      text->fontSize * std::fabs(scale.y) * k});
        mix(toSdl(text->color));
        mix(std::uint64_t(text->fontStyle) << 4 | std::uint64_t(text->align) << 1 | std::uint64_t(text->rich));
    }
}

FrameSignature FrameSignature::of(const engine::Engine& engine, const std::vector<SceneRenderer::Cover>& covers) {
    FrameSignature s(&covers);
    s.mix(std::uint64_t(engine.sceneIndex()));
    const DrawList list = gatherDrawList(engine);
    if (engine::Camera::main())
        for (const engine::Sprite* sprite : list.sprites)
            s.sprite(*sprite, engine.stepFraction());
    for (const engine::Canvas* canvas : list.canvases)
        for (const engine::GameObject* object : canvasContents(*canvas))
            s.element(*canvas, *object);
    s.mix(s.piece_);
    return s;
}

} // namespace desktop
