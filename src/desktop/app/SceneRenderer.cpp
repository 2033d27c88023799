#include "desktop/app/SceneRenderer.h"

#include "desktop/app/SceneQuery.h"
#include "desktop/app/Shapes.h"
#include "draw/Palette.h"
#include "platform/Body.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "scenes/art/ArtIds.h"
#include "scenes/art/SpriteCatalog.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace desktop {
namespace {

/// How a button without an image looks in its state: the art's piece, else a flat panel of fill.
struct ButtonLook {
    std::string_view sprite;
    draw::Rgba fill;
};

ButtonLook lookOf(const engine::Button& button) {
    if (!button.interactable) return {art::ids::kButtonDisabled, draw::palette::kButtonDisabled};
    if (button.held) return {art::ids::kButtonPressed, draw::palette::kButtonPressed};
    return {art::ids::kButton, draw::palette::kButton};
}

SDL_Color pressed(SDL_Color c) { return {Uint8(c.r * 3 / 4), Uint8(c.g * 3 / 4), Uint8(c.b * 3 / 4), c.a}; }

// A copy within a few parts in a hundred of its size goes on unscaled: nobody sees the difference for the
// frames it stands in.
constexpr float kNear = 0.04f;
// A large scaled copy is the slowest there is; a small one is cheap.
constexpr int kSmallPixels = 256 * 256;

/// Whether a picture painted at width x height, shown over at, would be stretched to more than twice its
/// size over a large box: a blur, and the slowest copy of the frame.
bool farTooSmall(int width, int height, const SDL_Rect& at) {
    return at.w * at.h > kSmallPixels && (at.w > 2 * width || at.h > 2 * height);
}

bool nearSize(int width, int height, const SDL_Rect& at) {
    return float(std::abs(width - at.w)) <= kNear * float(at.w) &&
           float(std::abs(height - at.h)) <= kNear * float(at.h);
}

// A scene's first frame waits for its pictures no longer than this: a painter kept from its work by a
// busy machine must not keep the screen on the scene left behind.
constexpr Uint64 kLongestOpeningMs = 2000;

// Sized copies are waited for no more than this many frames: a piece that settles late, or keeps moving,
// would otherwise have its copies ordered and outgrown again and again.
constexpr int kLongestCopyWait = 12;

bool onScreen(const SDL_Rect& at) {
    return at.x < engine::Screen::width && at.y < engine::Screen::height && at.x + at.w > 0 && at.y + at.h > 0;
}

bool within(const SDL_Rect& inner, const SDL_Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

} // namespace

SceneRenderer::SceneRenderer(SDL_Renderer& renderer, TextCache& texts, PaintWorker& painter)
    : renderer_(renderer), pictures_(renderer, painter), texts_(texts) {}

SceneRenderer::~SceneRenderer() = default;

void SceneRenderer::drawWhole(const engine::Engine& engine) {
    // Each draw may order pictures at sizes the last had not; the bound is against a scene that never
    // settles.
    constexpr int kRounds = 4;
    draw(engine);
    for (int round = 0; round < kRounds && pictures_.settle(); ++round)
        draw(engine);
}

void SceneRenderer::draw(const engine::Engine& engine) {
    const size_t uploaded = pictures_.beginFrame();
    if (engine.sceneIndex() != scene_) {
        scene_ = engine.sceneIndex();
        pictures_.sceneChanged();
        opening_ = true;
        openedAt_ = SDL_GetTicks64();
        openingFrames_ = 0;
    }
    const DrawList list = gatherDrawList(engine);
    const float stepFraction = engine.stepFraction();
    std::vector<CanvasContents> canvases;
    canvases.reserve(list.canvases.size());
    for (const engine::Canvas* c : list.canvases)
        canvases.push_back({c, canvasContents(*c)});
    std::vector<const engine::Sprite*> sprites;
    if (engine::Camera::main()) sprites = list.sprites;

    // A scene's first frame shows it whole: until its pictures come, the screen keeps the last scene's
    // final frame rather than a bare sky that fills in piece by piece.
    if (opening_) {
        // The frame that uploads the last of them has spent its time: the scene shows from the next.
        const bool ready = allPainted(sprites, canvases, stepFraction) && uploaded == 0;
        opening_ = !ready && SDL_GetTicks64() - openedAt_ < kLongestOpeningMs;
        drewWhole_ = !opening_;
        ++openingFrames_;
        if (opening_) {
            pictures_.endFrame();
            return;
        }
    }
    const FirstShown first = firstShown(sprites, canvases, stepFraction);
    keepHidden(first, sprites, canvases, stepFraction);
    const std::optional<Hole> hole = findHole(canvases, first);
    if (hole) hole_ = hole->rect;
    const auto piece = [&](size_t canvas, size_t object) {
        for (size_t c = 0; c < canvas; ++c)
            object += canvases[c].objects.size();
        return sprites.size() + object;
    };
    covers_.clear();
    if (!first.sky)
        covers_.push_back({{0, 0, engine::Screen::width, engine::Screen::height},
                           first.sprite < sprites.size() ? first.sprite : piece(first.canvas, first.object)});
    if (hole) covers_.push_back({hole->rect, piece(hole->canvas, hole->object)});
    if (first.sky) drawSky();
    for (size_t i = first.sprite; i < sprites.size(); ++i)
        drawSprite(*sprites[i], stepFraction);
    for (size_t c = first.canvas; c < canvases.size(); ++c)
        for (size_t o = c == first.canvas ? first.object : 0; o < canvases[c].objects.size(); ++o) {
            if (hole && c == hole->canvas && o == hole->object) hole_.reset();
            drawElement(*canvases[c].canvas, *canvases[c].objects[o]);
        }
    hole_.reset();
    pictures_.endFrame();
}

SceneRenderer::FirstShown SceneRenderer::firstShown(const std::vector<const engine::Sprite*>& sprites,
                                                    const std::vector<CanvasContents>& canvases, float stepFraction) {
    // A title card or a backdrop over the whole screen hides all that was drawn before it: the software
    // renderer would spend most of the frame on pixels nobody sees.
    for (size_t c = canvases.size(); c-- > 0;) {
        const engine::Canvas& canvas = *canvases[c].canvas;
        const auto& objects = canvases[c].objects;
        for (size_t o = objects.size(); o-- > 0;) {
            const engine::Image* image = objects[o]->get<engine::Image>();
            if (!image || image->sprite.empty()) continue;
            const ElementBox e = elementBox(canvas, *objects[o], image->size);
            if (hidesScreen(image->sprite, e.box, e.unitPixels, toSdl(image->color)))
                return {false, sprites.size(), c, o};
        }
    }
    for (size_t i = sprites.size(); i-- > 0;)
        if (hidesScreen(sprites[i]->sprite, spriteBox(*sprites[i], stepFraction), 0, toSdl(sprites[i]->color)))
            return {false, i, 0, 0};
    return {};
}

SceneRenderer::ElementBox SceneRenderer::elementBox(const engine::Canvas& canvas, const engine::GameObject& object,
                                                    engine::Vec2 size) {
    const engine::Vec2 centre = canvas.toScreen(canvas.layoutPosition(object));
    const engine::Vec2 scale = canvas.layoutScale(object);
    const float k = canvas.scale();
    // Design units of interface pieces are canvas units.
    return {Box{centre.x, centre.y, size.x * std::fabs(scale.x) * k, size.y * std::fabs(scale.y) * k},
            std::min(std::fabs(scale.x), std::fabs(scale.y)) * k};
}

SDL_Color SceneRenderer::imageTint(const engine::GameObject& object, const engine::Image& image) {
    const engine::Button* button = object.get<engine::Button>();
    return button && button->held ? pressed(toSdl(image.color)) : toSdl(image.color);
}

std::optional<SceneRenderer::Hole> SceneRenderer::findHole(const std::vector<CanvasContents>& canvases,
                                                           const FirstShown& first) {
    // A panel over most of the screen would have the whole scene under it drawn every frame for nothing.
    std::optional<Hole> largest;
    for (size_t c = first.canvas; c < canvases.size(); ++c) {
        const auto& objects = canvases[c].objects;
        for (size_t o = c == first.canvas ? first.object : 0; o < objects.size(); ++o) {
            const engine::Image* image = objects[o]->get<engine::Image>();
            if (!image || image->sprite.empty()) continue;
            const SDL_Color tint = imageTint(*objects[o], *image);
            if (tint.a != 255) continue;
            const ElementBox e = elementBox(*canvases[c].canvas, *objects[o], image->size);
            if (e.box.width < 1 || e.box.height < 1) continue;
            const Picture& p = pictures_.picture(image->sprite, e.box.width, e.box.height, e.unitPixels);
            if (!p.drawable() || p.sliceUnits <= 0) continue;
            const Placement place = placement(p, e.box, e.unitPixels, tint, false);
            const std::optional<SDL_Rect> hidden = pictures_.hidesWithin(image->sprite, place.fit);
            if (!hidden || hidden->w <= 0 || hidden->h <= 0) continue;
            const SDL_Rect rect{place.at.x + hidden->x, place.at.y + hidden->y, hidden->w, hidden->h};
            if (!largest || rect.w * rect.h > largest->rect.w * largest->rect.h) largest = Hole{rect, c, o};
        }
    }
    return largest;
}

template <class Copy> void SceneRenderer::copyAroundHole(const SDL_Rect& at, Copy copy) {
    if (!hole_ || !SDL_HasIntersection(&at, &*hole_)) {
        copy();
        return;
    }
    const SDL_Rect& h = *hole_;
    const int right = at.x + at.w, bottom = at.y + at.h;
    // The rows above and below the hole, then the hole's rows to its left and right.
    const int top = std::max(at.y, h.y), under = std::min(bottom, h.y + h.h);
    const int after = std::max(at.x, h.x + h.w), below = std::max(at.y, h.y + h.h);
    const SDL_Rect parts[] = {{at.x, at.y, at.w, std::min(bottom, h.y) - at.y},
                              {at.x, below, at.w, bottom - below},
                              {at.x, top, std::min(right, h.x) - at.x, under - top},
                              {after, top, right - after, under - top}};
    for (const SDL_Rect& part : parts) {
        if (part.w <= 0 || part.h <= 0) continue;
        SDL_RenderSetClipRect(&renderer_, &part);
        copy();
    }
    SDL_RenderSetClipRect(&renderer_, nullptr);
}

void SceneRenderer::keepHidden(const FirstShown& first, const std::vector<const engine::Sprite*>& sprites,
                               const std::vector<CanvasContents>& canvases, float stepFraction) {
    // A title card or an overlay comes off again: what it hides keeps its pictures and copies, or the view
    // under it would show its backdrop, then pop in piece by piece as they are painted again.
    hiding_ = true;
    if (!first.sky) drawSky();
    for (size_t i = 0; i < first.sprite; ++i)
        drawSprite(*sprites[i], stepFraction);
    for (size_t c = 0; c <= first.canvas && c < canvases.size(); ++c) {
        const size_t hidden = c == first.canvas ? first.object : canvases[c].objects.size();
        for (size_t o = 0; o < hidden; ++o)
            drawElement(*canvases[c].canvas, *canvases[c].objects[o]);
    }
    hiding_ = false;
}

bool SceneRenderer::allPainted(const std::vector<const engine::Sprite*>& sprites,
                               const std::vector<CanvasContents>& canvases, float stepFraction) {
    unpainted_ = 0;
    const FirstShown everything{false, sprites.size(), canvases.size(), 0};
    keepHidden(everything, sprites, canvases, stepFraction);
    return unpainted_ == 0;
}

bool SceneRenderer::hidesScreen(const std::string& id, const Box& box, float unitPixels, SDL_Color tint) {
    if (tint.a != 255) return false;
    const SDL_FRect r = box.rect();
    // Where the renderer puts the copy: its position and size truncated to whole pixels.
    if (int(r.x) > 0 || int(r.y) > 0 || int(r.x) + int(r.w) < engine::Screen::width ||
        int(r.y) + int(r.h) < engine::Screen::height)
        return false;
    const Picture& p = pictures_.picture(id, box.width, box.height, unitPixels);
    // One being painted larger may be left out meanwhile (see drawPicture), hiding nothing.
    return p.drawable() && p.opaque && !p.undersized;
}

void SceneRenderer::drawSky() {
    const float w = float(engine::Screen::width), h = float(engine::Screen::height);
    const std::string sky(art::ids::kSky);
    const Box screen{w / 2, h / 2, w, h};
    // Until its picture is painted, the gradient stands in for it.
    const Picture& picture = pictures_.picture(sky, w, h, 0);
    if (picture.pending) ++unpainted_;
    if (picture.drawable() && drawPicture(sky, screen, 0, SDL_Color{255, 255, 255, 255}, false)) return;
    if (hiding_) return;
    // Without its picture, a vertical gradient in bands.
    constexpr int kBands = 24;
    for (int i = 0; i < kBands; ++i) {
        const float t = float(i) / float(kBands - 1);
        const Box band{w / 2, (float(i) + 0.5f) * h / kBands, w, h / kBands + 1};
        fillBox(renderer_, band, toSdl(draw::mix(draw::palette::kSkyTop, draw::palette::kSkyBottom, t)));
    }
}

bool SceneRenderer::drawPicture(const std::string& id, const Box& box, float unitPixels, SDL_Color tint, bool flipX) {
    // Wholly transparent, such as a button that covers the screen to take its taps: nothing to paint or lay.
    if (tint.a == 0) return true;
    // Shrunk to less than a pixel, as a closed view scaled to nothing is: asked for, its picture would be
    // kept painted for nobody.
    if (box.width < 1 || box.height < 1) return true;
    const Picture& p = pictures_.picture(id, box.width, box.height, unitPixels);
    if (p.pending) ++unpainted_;
    if (!p.drawable() && !p.pending) return false;
    if (p.vertical) {
        const float strip = std::round(float(p.designWidth) * box.height / float(std::max(p.designHeight, 1)));
        if (strip >= 1 && box.width > strip) return drawStrips(id, box, strip, tint);
    }
    const SDL_FRect r = box.rect();
    const bool sliced = p.sliceUnits > 0;
    const Placement place = placement(p, box, unitPixels, tint, flipX);
    const SDL_Rect& at = place.at;
    const Fit& fit = place.fit;
    if (at.w <= 0 || at.h <= 0) return true;
    if (opening_ && hiding_) {
        // Its sized copies too: a first frame scaling every piece from its picture would be the slowest
        // there is.
        const bool coming = pictures_.orderOpening(id, p, fit, openingFrames_ == 0);
        if (coming && openingFrames_ < kLongestCopyWait && onScreen(at)) ++unpainted_;
        return true;
    }
    if (hiding_ || (hole_ && within(at, *hole_))) {
        pictures_.keep(id, fit);
        return true;
    }
    const Laid laid = pictures_.fitted(id, p, fit, tint.a);
    // A picture on the painter's easel shows a moment later; a plain panel in its place would flash. So
    // does one being painted larger, when what there is of it would be stretched far.
    if (!laid && (!p.texture || (p.undersized && !sliced && farTooSmall(p.width, p.height, at)))) return true;
    if (laid.split) {
        copyAroundHole(at, [&] { copySplit(renderer_, *laid.split, at); });
        return true;
    }
    SDL_Texture* fitted = laid.texture;
    SDL_Texture* source = fitted ? fitted : p.texture;
    // A copy has its tint laid in, and a translucent one its alpha weighed in, unless it only stands in.
    const SDL_Color laidTint = laid.tintAtCopy ? tint : SDL_Color{255, 255, 255, 255};
    const SDL_Color mod = fitted ? SDL_Color{laidTint.r, laidTint.g, laidTint.b, p.opaque ? tint.a : Uint8(255)} : tint;
    SDL_SetTextureColorMod(source, mod.r, mod.g, mod.b);
    SDL_SetTextureAlphaMod(source, mod.a);
    // An opaque picture at full opacity hides what lies under it: a plain copy, no blending.
    const bool blend = !(p.opaque && tint.a == 255);
    if (!blend) SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    if (laid.standIn)
        drawStandIn(fitted, at);
    else if (fitted) {
        const SDL_Rect part{0, 0, at.w, at.h};
        copyAroundHole(at, [&] { SDL_RenderCopy(&renderer_, fitted, &part, &at); });
    } else if (sliced)
        copySliced(renderer_, p.texture, p.slicePixels, SDL_FRect{float(at.x), float(at.y), float(at.w), float(at.h)},
                   fit.corner);
    else if (fit.flipX)
        SDL_RenderCopyExF(&renderer_, p.texture, nullptr, &r, 0, nullptr, SDL_FLIP_HORIZONTAL);
    else if (laid.coming && nearSize(p.width, p.height, at))
        // Painted at about this size, its copy at the size on the way: a scaled copy would be the slowest
        // of the frame, for a difference of a pixel or two.
        copyCentred(p.texture, p.width, p.height, at);
    else
        copyScaled(renderer_, p.texture, nullptr, r);
    if (!blend) SDL_SetTextureBlendMode(source, SDL_BLENDMODE_BLEND);
    return true;
}

SceneRenderer::Placement SceneRenderer::placement(const Picture& p, const Box& box, float unitPixels, SDL_Color tint,
                                                  bool flipX) {
    const SDL_FRect r = box.rect();
    const bool sliced = p.sliceUnits > 0;
    // The renderer places a copy by truncating its position and size to whole pixels; nine slices are
    // placed and sized by rounding, so that a panel sliding by fractions of a pixel keeps one size. A
    // fitted texture goes exactly where the scaled copy went.
    const SDL_Rect at =
        sliced ? SDL_Rect{int(std::round(r.x)), int(std::round(r.y)), int(std::round(r.w)), int(std::round(r.h))}
               : SDL_Rect{int(r.x), int(r.y), int(r.w), int(r.h)};
    const Uint32 packed = Uint32(tint.r) << 24 | Uint32(tint.g) << 16 | Uint32(tint.b) << 8 | 0xff;
    return {at, Fit{at.w, at.h, flipX && !sliced, sliced ? p.sliceUnits * unitPixels : 0, packed}};
}

bool SceneRenderer::drawStrips(const std::string& id, const Box& box, float strip, SDL_Color tint) {
    // Strips a whole number of pixels wide, from the box's left edge: the renderer truncates each to the
    // same pixel as the whole box's copy, so they meet without a gap, and the last ends where it would.
    const float left = box.centreX - box.width / 2, right = box.centreX + box.width / 2;
    for (float x = left; x < right; x += strip) {
        const float width = std::min(strip, right - x);
        if (!drawPicture(id, Box{x + width / 2, box.centreY, width, box.height}, 0, tint, false)) return false;
    }
    return true;
}

void SceneRenderer::drawStandIn(SDL_Texture* texture, const SDL_Rect& at) {
    // A copy near the size goes on unscaled; one much smaller or larger is scaled only when small.
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    if (nearSize(w, h, at)) {
        copyCentred(texture, w, h, at);
    } else if (at.w * at.h <= kSmallPixels) {
        copyScaled(renderer_, texture, nullptr, SDL_FRect{float(at.x), float(at.y), float(at.w), float(at.h)});
    }
}

void SceneRenderer::copyCentred(SDL_Texture* texture, int width, int height, const SDL_Rect& at) {
    const SDL_Rect centred{at.x + (at.w - width) / 2, at.y + (at.h - height) / 2, width, height};
    SDL_RenderCopy(&renderer_, texture, nullptr, &centred);
}

void SceneRenderer::drawPiece(const std::string& id, const Box& box, float unitPixels, SDL_Color tint) {
    if (!drawPicture(id, box, unitPixels, tint, false)) fillPlain(box, tint);
}

void SceneRenderer::fillPlain(const Box& box, SDL_Color tint) {
    if (!hiding_) fillBox(renderer_, box, tint);
}

Box SceneRenderer::spriteBox(const engine::Sprite& sprite, float stepFraction) {
    const engine::Camera& camera = *engine::Camera::main();
    const engine::GameObject& object = sprite.gameObject();
    // Steps come at 50 Hz under 60 Hz frames: drawn where they stand, bodies would stop one frame in six.
    const engine::Vec2 centre = camera.worldToScreen(engine::drawnPosition(object, stepFraction).xy());
    const float pixelsPerUnit = float(engine::Screen::height) / (2 * camera.orthographicSize);
    const engine::Vec3 scale = object.lossyScale();
    return {centre.x, centre.y, std::fabs(sprite.size.x * scale.x) * pixelsPerUnit,
            std::fabs(sprite.size.y * scale.y) * pixelsPerUnit};
}

void SceneRenderer::drawSprite(const engine::Sprite& sprite, float stepFraction) {
    const Box box = spriteBox(sprite, stepFraction);
    const SDL_Color tint = toSdl(sprite.color);
    if (!drawPicture(sprite.sprite, box, 0, tint, sprite.flipX)) fillPlain(box, tint);
}

void SceneRenderer::drawElement(const engine::Canvas& canvas, const engine::GameObject& object) {
    const engine::Button* button = object.get<engine::Button>();
    if (const engine::Image* image = object.get<engine::Image>()) {
        const ElementBox e = elementBox(canvas, object, image->size);
        drawPiece(image->sprite.empty() ? std::string(art::ids::kPanel) : image->sprite, e.box, e.unitPixels,
                  imageTint(object, *image));
    } else if (button) {
        const ElementBox e = elementBox(canvas, object, button->size);
        const ButtonLook look = lookOf(*button);
        const std::string id(look.sprite);
        if (!drawPicture(id, e.box, e.unitPixels, SDL_Color{255, 255, 255, 255}, false) && !hiding_)
            panel(renderer_, e.box, toSdl(look.fill), toSdl(draw::palette::kInk));
    }

    // A hidden text is made again when shown: texts are quick to make and few at a time. A whole scene's
    // are not, and are made while it waits for its pictures.
    if (hiding_ && !opening_) return;
    if (const engine::Text* text = object.get<engine::Text>()) {
        const engine::Vec2 centre = canvas.toScreen(canvas.layoutPosition(object));
        const engine::Vec2 scale = canvas.layoutScale(object);
        const float k = canvas.scale();
        const int pixelSize = int(std::lround(text->fontSize * std::fabs(scale.y) * k));
        const float boxWidth = text->size.x * std::fabs(scale.x) * k;
        // Lines break at '\n' and stand as one block round the centre, each aligned on its own.
        const std::vector<std::string> rows = textRows(text->text, text->rich);
        const float rowHeight = float(pixelSize) * 1.25f;
        float top = centre.y - rowHeight * float(rows.size()) / 2;
        for (const std::string& row : rows) {
            const SDL_Color colour = toSdl(text->color);
            const TextTexture& line = text->rich ? texts_.richLine(row, pixelSize, text->fontStyle, colour)
                                                 : texts_.line(row, pixelSize, false, text->fontStyle, colour);
            const float middle = top + rowHeight / 2;
            top += rowHeight;
            if (!line.texture || hiding_) continue;
            const float left = text->align == engine::TextAlign::Left    ? centre.x - boxWidth / 2
                               : text->align == engine::TextAlign::Right ? centre.x + boxWidth / 2 - float(line.width)
                                                                         : centre.x - float(line.width) / 2;
            const SDL_FRect r{left, middle - float(line.height) / 2, float(line.width), float(line.height)};
            SDL_RenderCopyF(&renderer_, line.texture, nullptr, &r);
        }
    }
}

} // namespace desktop
