#include "desktop/app/PictureCache.h"

#include "scenes/art/SpriteCatalog.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace desktop {
namespace {

// Pictures are painted at steps of half an octave: a sprite shown a little larger repaints only once
// its size has grown by 41%, and a picture is at most that much larger than shown.
constexpr float kStepsPerOctave = 2;
constexpr float kLargestScale = 4;
// A sized texture not drawn for this many frames goes: closed views come back at a cost of one copy.
constexpr long kFittedFrames = 120;
// A size held this many frames running gets its own texture: a panel easing into place holds each size
// for a frame or two on the way.
constexpr int kSteadyFrames = 3;
// All sized textures together: a screen's worth of sprites, with room for the view just closed; the theme
// selection, the largest view, needs about 8 MB of them, and below that it remakes some every frame.
constexpr size_t kFittedBudget = size_t(9) << 20;
// A panel's middle worth cutting out: below this the extra copies cost more than the blending saved.
constexpr int kSplitPixels = 128 * 128;

float paintScale(float needed) {
    const float steps = std::ceil(std::log2(std::max(needed, 1.0f / 64)) * kStepsPerOctave - 1e-3f);
    return std::min(std::exp2(steps / kStepsPerOctave), kLargestScale);
}

// The texture format the window's surface has, so that copies need no conversion.
constexpr Uint32 kFormat = SDL_PIXELFORMAT_ARGB8888;
// The same pixels without alpha, for opaque pictures: the software renderer lays one translucently with a
// single alpha for the whole copy, several times faster than weighing each pixel by its own.
constexpr Uint32 kOpaqueFormat = SDL_PIXELFORMAT_RGB888;

bool allOpaque(const draw::Image& image) {
    const auto& bytes = image.bytes();
    for (size_t i = 3; i < bytes.size(); i += 4)
        if (bytes[i] != 255) return false;
    return true;
}

SDL_Texture* upload(SDL_Renderer& renderer, const draw::Image& image, bool opaque) {
    const Uint32 format = opaque ? kOpaqueFormat : kFormat;
    std::vector<std::uint8_t> converted(image.bytes().size());
    SDL_ConvertPixels(image.width(), image.height(), SDL_PIXELFORMAT_RGBA32, image.bytes().data(), image.pitch(),
                      format, converted.data(), image.pitch());
    SDL_Texture* texture =
        SDL_CreateTexture(&renderer, format, SDL_TEXTUREACCESS_STATIC, image.width(), image.height());
    SDL_UpdateTexture(texture, nullptr, converted.data(), image.pitch());
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // Shown at any size while its size changes: smooth edges need filtering.
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

} // namespace

void copySliced(SDL_Renderer& renderer, SDL_Texture* texture, int sourceCorner, const SDL_FRect& r, float destCorner) {
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    const int sx = std::min(sourceCorner, (w - 1) / 2), sy = std::min(sourceCorner, (h - 1) / 2);
    const float d = std::min({destCorner, r.w / 2, r.h / 2});
    const int sourceX[4] = {0, sx, w - sx, w}, sourceY[4] = {0, sy, h - sy, h};
    // Whole pixels on every edge: the renderer rounds each slice's position and size apart, which would
    // leave gaps or overlaps between neighbours.
    const float destX[4] = {std::round(r.x), std::round(r.x + d), std::round(r.x + r.w - d), std::round(r.x + r.w)};
    const float destY[4] = {std::round(r.y), std::round(r.y + d), std::round(r.y + r.h - d), std::round(r.y + r.h)};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            const SDL_Rect from{sourceX[col], sourceY[row], sourceX[col + 1] - sourceX[col],
                                sourceY[row + 1] - sourceY[row]};
            const SDL_FRect to{destX[col], destY[row], destX[col + 1] - destX[col], destY[row + 1] - destY[row]};
            if (from.w > 0 && from.h > 0 && to.w > 0 && to.h > 0) SDL_RenderCopyF(&renderer, texture, &from, &to);
        }
}

PictureCache::PictureCache(SDL_Renderer& renderer, SpriteArt& art) : renderer_(renderer), art_(art) {}

PictureCache::~PictureCache() {
    for (auto& [key, f] : fitted_) release(f);
    for (auto& [id, p] : pictures_) SDL_DestroyTexture(p.texture);
}

const Picture& PictureCache::picture(const std::string& id, float width, float height, float unitPixels) {
    static const Picture none;
    if (id.empty()) return none;
    const auto needed = [&](int designWidth, int designHeight, bool sliced) {
        if (sliced) return unitPixels;
        return std::max(width / float(std::max(designWidth, 1)), height / float(std::max(designHeight, 1)));
    };
    auto it = pictures_.find(id);
    if (it != pictures_.end()) {
        const Picture& p = it->second;
        if (!p.texture || p.scale == 0 || p.scale >= kLargestScale ||
            p.scale >= needed(p.designWidth, p.designHeight, p.sliceUnits > 0) * 0.999f)
            return p;
    }
    const art::SpriteRecipe* recipe = art::findSprite(id);
    const float painted = recipe ? paintScale(needed(recipe->width, recipe->height, recipe->slice > 0)) : 1.0f;
    Picture made;
    if (const std::optional<draw::Image> image = art_.paint(id, painted); image && image->width() > 0) {
        made.opaque = allOpaque(*image);
        made.texture = upload(renderer_, *image, made.opaque);
        made.width = image->width();
        made.height = image->height();
        made.scale = recipe ? painted : 0;
        made.designWidth = recipe ? recipe->width : image->width();
        made.designHeight = recipe ? recipe->height : image->height();
        // The catalogue knows where a piece's corners end; the picture may be drawn at any scale of it.
        if (recipe && recipe->slice > 0) {
            made.sliceUnits = float(recipe->slice);
            made.slicePixels = int(std::lround(made.sliceUnits * float(image->width()) / float(recipe->width)));
        }
    }
    if (it != pictures_.end()) {
        // Fitted textures were copied from the smaller picture: made again from the new one.
        dropFitted(id);
        SDL_DestroyTexture(it->second.texture);
        return it->second = made;
    }
    return pictures_[id] = made;
}

Laid PictureCache::fitted(const std::string& id, const Picture& picture, const Fit& fit, Uint8 alpha) {
    if (!picture.texture || fit.width <= 0 || fit.height <= 0) return {};
    if (fit.width == picture.width && fit.height == picture.height && !fit.flipX && fit.corner == 0 &&
        fit.tint == 0xffffffff && (alpha == 255 || picture.opaque))
        return {picture.texture};
    Fitted& f = fitted_[{id, fit}];
    if (f.lastFrame != frame_) f.steady = f.lastFrame == frame_ - 1 ? f.steady + 1 : 1;
    f.lastFrame = frame_;
    bool grown = false;
    if (!f.texture && !f.split && f.steady >= kSteadyFrames) {
        f.texture = makeFitted(picture, fit);
        f.bytes = size_t(fit.width) * size_t(fit.height) * 4;
        fittedBytes_ += f.bytes;
        grown = true;
        if (fit.corner > 0 && !picture.opaque) trySplit(f, fit);
    }
    if (f.split) {
        if (alpha != f.split->alpha) weighRim(*f.split, alpha);
    } else if (f.texture && !picture.opaque && alpha != f.alpha) {
        grown = grown || f.full.empty();
        weighAlpha(f, fit, alpha);
    }
    const Laid shown = f.split ? Laid{nullptr, &*f.split} : Laid{f.texture};
    if (grown) trimFitted();
    return shown;
}

void PictureCache::trySplit(Fitted& f, const Fit& fit) {
    // Where copySliced put the slices' edges in the laid texture.
    const float d = std::min({fit.corner, float(fit.width) / 2, float(fit.height) / 2});
    const int left = int(std::round(d)), right = fit.width - int(std::round(float(fit.width) - d));
    const int top = int(std::round(d)), bottom = fit.height - int(std::round(float(fit.height) - d));
    if ((fit.width - left - right) * (fit.height - top - bottom) < kSplitPixels) return;
    std::vector<Uint32> pixels(size_t(fit.width) * size_t(fit.height));
    SDL_Texture* previous = SDL_GetRenderTarget(&renderer_);
    SDL_SetRenderTarget(&renderer_, f.texture);
    SDL_RenderReadPixels(&renderer_, nullptr, kFormat, pixels.data(), fit.width * 4);
    SDL_SetRenderTarget(&renderer_, previous);
    f.split = splitPanel(renderer_, pixels, fit.width, fit.height, left, right, top, bottom);
    if (!f.split) return;
    fittedBytes_ -= f.bytes;
    SDL_DestroyTexture(f.texture);
    f.texture = nullptr;
    f.bytes = f.split->bytes();
    fittedBytes_ += f.bytes;
}

void PictureCache::release(Fitted& f) {
    fittedBytes_ -= f.bytes;
    f.bytes = 0;
    if (f.texture) SDL_DestroyTexture(f.texture);
    f.texture = nullptr;
    if (f.split) destroySplit(*f.split);
    f.split.reset();
}

void PictureCache::weighAlpha(Fitted& f, const Fit& fit, Uint8 alpha) {
    const size_t count = size_t(fit.width) * size_t(fit.height);
    if (f.full.empty()) {
        // Read back once from the target it was laid into, then kept where it can be written.
        f.full.resize(count);
        SDL_Texture* previous = SDL_GetRenderTarget(&renderer_);
        SDL_SetRenderTarget(&renderer_, f.texture);
        SDL_RenderReadPixels(&renderer_, nullptr, kFormat, f.full.data(), fit.width * 4);
        SDL_SetRenderTarget(&renderer_, previous);
        SDL_Texture* writable =
            SDL_CreateTexture(&renderer_, kFormat, SDL_TEXTUREACCESS_STREAMING, fit.width, fit.height);
        if (!writable) {
            f.full.clear();
            return;
        }
        SDL_SetTextureBlendMode(writable, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(writable, SDL_ScaleModeLinear);
        SDL_DestroyTexture(f.texture);
        f.texture = writable;
        fittedBytes_ += count * 4;
        f.bytes += count * 4;
    }
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(f.texture, nullptr, &pixels, &pitch) != 0) return;
    for (int y = 0; y < fit.height; ++y) {
        const Uint32* from = f.full.data() + size_t(y) * size_t(fit.width);
        Uint32* to = reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels) + size_t(y) * size_t(pitch));
        // As the renderer weighs an alpha modulation in: truncated.
        for (int x = 0; x < fit.width; ++x)
            to[x] = (from[x] & 0x00ffffffu) | ((from[x] >> 24) * alpha / 255) << 24;
    }
    SDL_UnlockTexture(f.texture);
    f.alpha = alpha;
}

SDL_Texture* PictureCache::makeFitted(const Picture& picture, const Fit& fit) {
    SDL_Texture* made = SDL_CreateTexture(&renderer_, picture.opaque ? kOpaqueFormat : kFormat,
                                          SDL_TEXTUREACCESS_TARGET, fit.width, fit.height);
    if (!made) return nullptr;
    SDL_Texture* previous = SDL_GetRenderTarget(&renderer_);
    SDL_SetRenderTarget(&renderer_, made);
    SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, 0);
    SDL_RenderClear(&renderer_);
    // Copied, not blended: the pixels and their alpha go over as they are, filtered to the new size.
    SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(picture.texture, Uint8(fit.tint >> 24), Uint8(fit.tint >> 16), Uint8(fit.tint >> 8));
    SDL_SetTextureAlphaMod(picture.texture, Uint8(fit.tint));
    const SDL_FRect whole{0, 0, float(fit.width), float(fit.height)};
    if (fit.corner > 0)
        copySliced(renderer_, picture.texture, picture.slicePixels, whole, fit.corner);
    else
        SDL_RenderCopyExF(&renderer_, picture.texture, nullptr, &whole, 0, nullptr,
                          fit.flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    SDL_SetRenderTarget(&renderer_, previous);
    SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(made, SDL_ScaleModeLinear);
    return made;
}

void PictureCache::dropFitted(const std::string& id) {
    for (auto it = fitted_.lower_bound({id, Fit{-1, -1, false, -1, 0}}); it != fitted_.end() && it->first.first == id;) {
        release(it->second);
        it = fitted_.erase(it);
    }
}

void PictureCache::trimFitted() {
    while (fittedBytes_ > kFittedBudget) {
        auto oldest = fitted_.end();
        for (auto it = fitted_.begin(); it != fitted_.end(); ++it)
            if ((it->second.texture || it->second.split) && it->second.lastFrame < frame_ &&
                (oldest == fitted_.end() || it->second.lastFrame < oldest->second.lastFrame))
                oldest = it;
        if (oldest == fitted_.end()) return;
        release(oldest->second);
        fitted_.erase(oldest);
    }
}

void PictureCache::endFrame() {
    ++frame_;
    if (frame_ % 30 != 0) return;
    for (auto it = fitted_.begin(); it != fitted_.end();) {
        if (frame_ - it->second.lastFrame > kFittedFrames) {
            release(it->second);
            it = fitted_.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace desktop
