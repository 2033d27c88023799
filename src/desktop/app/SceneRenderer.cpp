#include "desktop/app/SceneRenderer.h"

#include "desktop/app/SceneQuery.h"
#include "desktop/app/Shapes.h"
#include "desktop/draw/Palette.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Sprite.h"
#include "platform/Text.h"

#include <cmath>

namespace desktop {
namespace {

void copyTinted(SDL_Renderer& renderer, SDL_Texture* texture, const Box& box, SDL_Color tint, bool flipX) {
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    const SDL_FRect r = box.rect();
    SDL_RenderCopyExF(&renderer, texture, nullptr, &r, 0, nullptr, flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

SDL_Color pressed(SDL_Color c) { return {Uint8(c.r * 3 / 4), Uint8(c.g * 3 / 4), Uint8(c.b * 3 / 4), c.a}; }

} // namespace

SceneRenderer::SceneRenderer(SDL_Renderer& renderer, SpriteArt& art, TextCache& texts)
    : renderer_(renderer), art_(art), texts_(texts) {}

SceneRenderer::~SceneRenderer() {
    for (auto& [id, t] : textures_) SDL_DestroyTexture(t);
}

void SceneRenderer::draw(const engine::Engine& engine) {
    drawSky();
    const DrawList list = gatherDrawList(engine);
    if (engine::Camera::main())
        for (const engine::Sprite* s : list.sprites) drawSprite(*s);
    for (const engine::Canvas* c : list.canvases) drawCanvas(*c);
}

void SceneRenderer::drawSky() {
    // A vertical gradient in bands: cheap on the software renderer, and the scenery covers most of it.
    constexpr int kBands = 24;
    const float h = float(engine::Screen::height);
    for (int i = 0; i < kBands; ++i) {
        const float t = float(i) / float(kBands - 1);
        const Box band{float(engine::Screen::width) / 2, (float(i) + 0.5f) * h / kBands, float(engine::Screen::width),
                       h / kBands + 1};
        fillBox(renderer_, band, toSdl(draw::mix(draw::palette::kSkyTop, draw::palette::kSkyBottom, t)));
    }
}

SDL_Texture* SceneRenderer::texture(const std::string& id) {
    if (id.empty()) return nullptr;
    if (auto it = textures_.find(id); it != textures_.end()) return it->second;
    SDL_Texture* made = nullptr;
    if (const draw::Image* image = art_.image(id); image && image->width() > 0) {
        made = SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image->width(),
                                 image->height());
        SDL_UpdateTexture(made, nullptr, image->bytes().data(), image->pitch());
        SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
    }
    return textures_[id] = made;
}

void SceneRenderer::drawSprite(const engine::Sprite& sprite) {
    const engine::Camera& camera = *engine::Camera::main();
    const engine::GameObject& object = sprite.gameObject();
    const engine::Vec2 centre = camera.worldToScreen(object.position().xy());
    const float pixelsPerUnit = float(engine::Screen::height) / (2 * camera.orthographicSize);
    const engine::Vec3 scale = object.lossyScale();
    const Box box{centre.x, centre.y, std::fabs(sprite.size.x * scale.x) * pixelsPerUnit,
                  std::fabs(sprite.size.y * scale.y) * pixelsPerUnit};
    const SDL_Color tint = toSdl(sprite.color);
    if (SDL_Texture* t = texture(sprite.sprite))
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

    if (const engine::Image* image = object.get<engine::Image>()) {
        const Box box{centre.x, centre.y, image->size.x * std::fabs(scale.x) * k, image->size.y * std::fabs(scale.y) * k};
        const SDL_Color tint = held ? pressed(toSdl(image->color)) : toSdl(image->color);
        if (SDL_Texture* t = texture(image->sprite))
            copyTinted(renderer_, t, box, tint, false);
        else
            fillBox(renderer_, box, tint);
    } else if (button) {
        const Box box{centre.x, centre.y, button->size.x * std::fabs(scale.x) * k, button->size.y * std::fabs(scale.y) * k};
        const draw::Color fill = !button->interactable ? draw::palette::kButtonDisabled
                                 : held                ? draw::palette::kButtonPressed
                                                       : draw::palette::kButton;
        panel(renderer_, box, toSdl(fill), toSdl(draw::palette::kInk));
    }

    if (const engine::Text* text = object.get<engine::Text>()) {
        const auto [plain, bold] = text->rich ? stripRichTags(text->text) : std::pair<std::string, bool>{text->text, false};
        const int pixelSize = int(std::lround(text->fontSize * std::fabs(scale.y) * k));
        const TextTexture& line = texts_.line(plain, pixelSize, bold, text->fontStyle, toSdl(text->color));
        if (!line.texture) return;
        const float boxWidth = text->size.x * std::fabs(scale.x) * k;
        const float left = text->align == engine::TextAlign::Left    ? centre.x - boxWidth / 2
                           : text->align == engine::TextAlign::Right ? centre.x + boxWidth / 2 - float(line.width)
                                                                     : centre.x - float(line.width) / 2;
        const SDL_FRect r{left, centre.y - float(line.height) / 2, float(line.width), float(line.height)};
        SDL_RenderCopyF(&renderer_, line.texture, nullptr, &r);
    }
}

} // namespace desktop
