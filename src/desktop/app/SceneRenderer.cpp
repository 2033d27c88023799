#include "desktop/app/SceneRenderer.h"

#include "desktop/app/SceneQuery.h"
#include "desktop/app/Shapes.h"
#include "draw/Palette.h"
#include "scenes/art/ArtIds.h"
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

void copyTinted(SDL_Renderer& renderer, SDL_Texture* texture, const Box& box, SDL_Color tint, bool flipX) {
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    const SDL_FRect r = box.rect();
    SDL_RenderCopyExF(&renderer, texture, nullptr, &r, 0, nullptr, flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

/// The texture stretched over box in nine slices: the corners keep their size (destCorner pixels, at most
/// half the box), the edges stretch along themselves and the middle both ways.
void copySliced(SDL_Renderer& renderer, SDL_Texture* texture, int sourceCorner, const Box& box, float destCorner,
                SDL_Color tint) {
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    const int sx = std::min(sourceCorner, (w - 1) / 2), sy = std::min(sourceCorner, (h - 1) / 2);
    const SDL_FRect r = box.rect();
    const float d = std::min({destCorner, r.w / 2, r.h / 2});
    const int sourceX[4] = {0, sx, w - sx, w}, sourceY[4] = {0, sy, h - sy, h};
    // Whole pixels on every edge: the renderer rounds each slice's position and size apart, which would
    // leave gaps or overlaps between neighbours.
    const float destX[4] = {std::round(r.x), std::round(r.x + d), std::round(r.x + r.w - d), std::round(r.x + r.w)};
    const float destY[4] = {std::round(r.y), std::round(r.y + d), std::round(r.y + r.h - d), std::round(r.y + r.h)};
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            const SDL_Rect from{sourceX[col], sourceY[row], sourceX[col + 1] - sourceX[col],
                                sourceY[row + 1] - sourceY[row]};
            const SDL_FRect to{destX[col], destY[row], destX[col + 1] - destX[col], destY[row + 1] - destY[row]};
            if (from.w > 0 && from.h > 0 && to.w > 0 && to.h > 0) SDL_RenderCopyF(&renderer, texture, &from, &to);
        }
}

/// How a button without an image looks in its state: the art's piece, else a flat panel of fill.
struct ButtonLook {
    std::string_view sprite;
    draw::Color fill;
};

ButtonLook lookOf(const engine::Button& button) {
    if (!button.interactable) return {art::ids::kButtonDisabled, draw::palette::kButtonDisabled};
    if (button.held) return {art::ids::kButtonPressed, draw::palette::kButtonPressed};
    return {art::ids::kButton, draw::palette::kButton};
}

SDL_Color pressed(SDL_Color c) { return {Uint8(c.r * 3 / 4), Uint8(c.g * 3 / 4), Uint8(c.b * 3 / 4), c.a}; }

} // namespace

SceneRenderer::SceneRenderer(SDL_Renderer& renderer, SpriteArt& art, TextCache& texts)
    : renderer_(renderer), art_(art), texts_(texts) {}

SceneRenderer::~SceneRenderer() {
    for (auto& [id, p] : pictures_) SDL_DestroyTexture(p.texture);
}

void SceneRenderer::draw(const engine::Engine& engine) {
    drawSky();
    const DrawList list = gatherDrawList(engine);
    if (engine::Camera::main())
        for (const engine::Sprite* s : list.sprites) drawSprite(*s, engine.stepFraction());
    for (const engine::Canvas* c : list.canvases) drawCanvas(*c);
}

void SceneRenderer::drawSky() {
    if (const Picture& sky = picture(std::string(art::ids::kSky)); sky.texture) {
        // Opaque and at the screen's size: a plain copy, the cheapest thing the software renderer does.
        SDL_SetTextureBlendMode(sky.texture, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(&renderer_, sky.texture, nullptr, nullptr);
        return;
    }
    // Without its picture, a vertical gradient in bands.
    constexpr int kBands = 24;
    const float h = float(engine::Screen::height);
    for (int i = 0; i < kBands; ++i) {
        const float t = float(i) / float(kBands - 1);
        const Box band{float(engine::Screen::width) / 2, (float(i) + 0.5f) * h / kBands, float(engine::Screen::width),
                       h / kBands + 1};
        fillBox(renderer_, band, toSdl(draw::mix(draw::palette::kSkyTop, draw::palette::kSkyBottom, t)));
    }
}

const SceneRenderer::Picture& SceneRenderer::picture(const std::string& id) {
    static const Picture none;
    if (id.empty()) return none;
    if (auto it = pictures_.find(id); it != pictures_.end()) return it->second;
    Picture made;
    if (const draw::Image* image = art_.image(id); image && image->width() > 0) {
        made.texture = SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                         image->width(), image->height());
        SDL_UpdateTexture(made.texture, nullptr, image->bytes().data(), image->pitch());
        SDL_SetTextureBlendMode(made.texture, SDL_BLENDMODE_BLEND);
        // Pictures are drawn at their design size and shown at any: smooth edges need filtering.
        SDL_SetTextureScaleMode(made.texture, SDL_ScaleModeLinear);
        // The catalogue knows where a piece's corners end; the picture may be drawn at any scale of it.
        if (const art::SpriteRecipe* recipe = art::findSprite(id); recipe && recipe->slice > 0) {
            made.sliceUnits = float(recipe->slice);
            made.slicePixels = int(std::lround(made.sliceUnits * float(image->width()) / float(recipe->width)));
        }
    }
    return pictures_[id] = made;
}

void SceneRenderer::drawPiece(const std::string& id, const Box& box, float unitPixels, SDL_Color tint) {
    const Picture& p = picture(id);
    if (!p.texture)
        fillBox(renderer_, box, tint);
    else if (p.slicePixels > 0)
        copySliced(renderer_, p.texture, p.slicePixels, box, p.sliceUnits * unitPixels, tint);
    else
        copyTinted(renderer_, p.texture, box, tint, false);
}

void SceneRenderer::drawSprite(const engine::Sprite& sprite, float stepFraction) {
    const engine::Camera& camera = *engine::Camera::main();
    const engine::GameObject& object = sprite.gameObject();
    // Steps come at 50 Hz under 60 Hz frames: drawn where they stand, bodies would stop one frame in six.
    const engine::Vec2 centre = camera.worldToScreen(engine::drawnPosition(object, stepFraction).xy());
    const float pixelsPerUnit = float(engine::Screen::height) / (2 * camera.orthographicSize);
    const engine::Vec3 scale = object.lossyScale();
    const Box box{centre.x, centre.y, std::fabs(sprite.size.x * scale.x) * pixelsPerUnit,
                  std::fabs(sprite.size.y * scale.y) * pixelsPerUnit};
    const SDL_Color tint = toSdl(sprite.color);
    if (SDL_Texture* t = picture(sprite.sprite).texture)
        copyTinted(renderer_, t, box, tint, sprite.flipX);
    else
        fillBox(renderer_, box, tint);
}

void SceneRenderer::drawCanvas(const engine::Canvas& canvas) {
    for (const engine::GameObject* o : canvasContents(canvas)) drawElement(canvas, *o);
}

void SceneRenderer::drawElement(const engine::Canvas& canvas, const engine::GameObject& object) {
    const engine::Vec2 centre = canvas.toScreen(canvas.layoutPosition(object));
    const engine::Vec2 scale = canvas.layoutScale(object);
    const float k = canvas.scale();
    const engine::Button* button = object.get<engine::Button>();
    const bool held = button && button->held;
    // Design units of interface pieces are canvas units.
    const float unitPixels = std::min(std::fabs(scale.x), std::fabs(scale.y)) * k;

    if (const engine::Image* image = object.get<engine::Image>()) {
        const Box box{centre.x, centre.y, image->size.x * std::fabs(scale.x) * k, image->size.y * std::fabs(scale.y) * k};
        const SDL_Color tint = held ? pressed(toSdl(image->color)) : toSdl(image->color);
        drawPiece(image->sprite.empty() ? std::string(art::ids::kPanel) : image->sprite, box, unitPixels, tint);
    } else if (button) {
        const Box box{centre.x, centre.y, button->size.x * std::fabs(scale.x) * k, button->size.y * std::fabs(scale.y) * k};
        const ButtonLook look = lookOf(*button);
        const std::string id(look.sprite);
        if (picture(id).texture)
            drawPiece(id, box, unitPixels, SDL_Color{255, 255, 255, 255});
        else
            panel(renderer_, box, toSdl(look.fill), toSdl(draw::palette::kInk));
    }

    if (const engine::Text* text = object.get<engine::Text>()) {
        const auto [plain, bold] = text->rich ? stripRichTags(text->text) : std::pair<std::string, bool>{text->text, false};
        const int pixelSize = int(std::lround(text->fontSize * std::fabs(scale.y) * k));
        const float boxWidth = text->size.x * std::fabs(scale.x) * k;
        // Lines break at '\n' and stand as one block round the centre, each aligned on its own.
        std::vector<std::string> rows;
        for (std::size_t from = 0;;) {
            const std::size_t end = plain.find('\n', from);
            rows.push_back(plain.substr(from, end == std::string::npos ? std::string::npos : end - from));
            if (end == std::string::npos) break;
            from = end + 1;
        }
        const float rowHeight = float(pixelSize) * 1.25f;
        float top = centre.y - rowHeight * float(rows.size()) / 2;
        for (const std::string& row : rows) {
            const TextTexture& line = texts_.line(row, pixelSize, bold, text->fontStyle, toSdl(text->color));
            const float middle = top + rowHeight / 2;
            top += rowHeight;
            if (!line.texture) continue;
            const float left = text->align == engine::TextAlign::Left    ? centre.x - boxWidth / 2
                               : text->align == engine::TextAlign::Right ? centre.x + boxWidth / 2 - float(line.width)
                                                                         : centre.x - float(line.width) / 2;
            const SDL_FRect r{left, middle - float(line.height) / 2, float(line.width), float(line.height)};
            SDL_RenderCopyF(&renderer_, line.texture, nullptr, &r);
        }
    }
}

} // namespace desktop
