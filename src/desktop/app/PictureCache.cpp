#include "desktop/app/PictureCache.h"

#include "platform/Camera.h"
#include "scenes/art/SpriteCatalog.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstring>
#include <vector>

namespace desktop {
namespace {

// Pictures are painted at steps of half an octave: a sprite shown a little larger repaints only once
// its size has grown by 41%, and a picture is at most that much larger than shown.
constexpr float kStepsPerOctave = 2;
constexpr float kLargestScale = 4;
// A sized texture not drawn for this many frames goes: closed views come back at a cost of one copy.
constexpr long kFittedFrames = 120;
// A size held this many frames running gets its own texture, ordered from the painter: a panel easing
// into place holds each size for a frame or two on the way.
constexpr int kSteadyFrames = 3;
// All sized textures together: a screen's worth of sprites, with room for the view just closed; the theme
// selection, the largest view, needs about 8 MB of them, and below that it remakes some every frame.
constexpr size_t kFittedBudget = size_t(9) << 20;
// Sized textures not drawn this frame or the last are kept within this many bytes, as pictures are: a view
// closed gives its memory to the next, and shown again it is laid again, from its pictures if still kept.
// A view's opening, the frames' peak, is where what rests would count twice.
constexpr size_t kRestingFittedBudget = size_t(1) << 20;
// A panel's middle worth cutting out: below this the extra copies cost more than the blending saved.
constexpr int kSplitPixels = 128 * 128;

float paintScale(float needed) {
    const float steps = std::ceil(std::log2(std::max(needed, 1.0f / 64)) * kStepsPerOctave - 1e-3f);
    return std::min(std::exp2(steps / kStepsPerOctave), kLargestScale);
}

// A painted picture not drawn for this many frames goes: a view closed for a while is painted again
// when it opens, on the painter's thread.
constexpr long kPictureFrames = 240;
// Pictures not drawn this frame or the last are kept within this many bytes, those drawn longest ago
// going first: a scene left behind, or a view closed, gives its memory to the next at once.
constexpr size_t kRestingBudget = size_t(1) << 20;
// A frame uploads no more than this many bytes of what the painter finished (and always something):
// a view's first showing brings a dozen large pictures at once.
constexpr size_t kUploadBytes = size_t(4) << 20;

// A picture not drawn itself for this many frames, its sizes all served by copies, lets its texture go: an
// opening view's panels ease into place well within it.
constexpr long kWholeFrames = 30;
// A painting arriving when its copies have served every size for this many frames is not uploaded at all.
constexpr long kArrivalFrames = 2;
// A piece on the move not laid for this many frames lets its pixels go: it has come to rest, or gone.
constexpr long kMovingFrames = 30;
// A piece on the move is at rest once a size has held this many frames running, and gets a copy of it.
constexpr int kRestingFrames = 30;

/// Whether fit is the picture as it is (or will be) painted, untinted and unmirrored: copied as it is, it
/// needs no copy of its own. One on the easel will come at its design size times the scale ordered.
bool asPainted(const Picture& p, const Fit& fit) {
    if (fit.flipX || fit.corner != 0 || fit.tint != 0xffffffff) return false;
    if (p.texture) return fit.width == p.width && fit.height == p.height;
    return p.pending && !p.vertical && p.scale > 0 && fit.width == art::paintedLength(p.designWidth, p.scale) &&
           fit.height == art::paintedLength(p.designHeight, p.scale);
}

size_t bytesOf(const Picture& p) { return size_t(p.width) * size_t(p.height) * 4; }
size_t bytesOf(const Fit& fit) { return size_t(fit.width) * size_t(fit.height) * 4; }

SDL_Texture* upload(SDL_Renderer& renderer, const Painting& painted) {
    const Uint32 format = painted.opaque ? kOpaqueTextureFormat : kTextureFormat;
    SDL_Texture* texture = makeTexture(renderer, format, SDL_TEXTUREACCESS_STATIC, painted.width, painted.height);
    if (texture) SDL_UpdateTexture(texture, nullptr, painted.pixels.data(), painted.width * 4);
    return texture;
}

/// A stretch of a map, to walk with a range for.
template <class Iterator> struct Stretch {
    Iterator first, last;
    Iterator begin() const { return first; }
    Iterator end() const { return last; }
};

/// id's sized textures in fitted, a map keyed by id and fit.
template <class Fitted> auto fitsOf(Fitted& fitted, const std::string& id) {
    const Fit first{INT_MIN, INT_MIN, false, -FLT_MAX, 0};
    const Fit last{INT_MAX, INT_MAX, true, FLT_MAX, 0xffffffff};
    return Stretch<decltype(fitted.begin())>{fitted.lower_bound({id, first}), fitted.upper_bound({id, last})};
}

} // namespace

void copyScaled(SDL_Renderer& renderer, SDL_Texture* texture, const SDL_Rect* from, const SDL_FRect& to) {
    SDL_Rect source{0, 0, 0, 0};
    if (from)
        source = *from;
    else
        SDL_QueryTexture(texture, nullptr, nullptr, &source.w, &source.h);
    if (to.w <= 0 || to.h <= 0 || source.w <= 0 || source.h <= 0) return;
    const float screenW = float(engine::Screen::width), screenH = float(engine::Screen::height);
    const float left = std::max(to.x, 0.0f), top = std::max(to.y, 0.0f);
    const float right = std::min(to.x + to.w, screenW), bottom = std::min(to.y + to.h, screenH);
    if (right <= left || bottom <= top) return;
    if (left == to.x && top == to.y && right == to.x + to.w && bottom == to.y + to.h) {
        SDL_RenderCopyF(&renderer, texture, from, &to);
        return;
    }
    // The source cut as the destination is, to whole pixels; the copy is stretched to match.
    const float kx = float(source.w) / to.w, ky = float(source.h) / to.h;
    const int x0 = source.x + int(std::floor((left - to.x) * kx)), x1 = source.x + int(std::ceil((right - to.x) * kx));
    const int y0 = source.y + int(std::floor((top - to.y) * ky)), y1 = source.y + int(std::ceil((bottom - to.y) * ky));
    const SDL_Rect cut{x0, y0, std::min(x1, source.x + source.w) - x0, std::min(y1, source.y + source.h) - y0};
    const SDL_FRect onScreen{to.x + float(cut.x - source.x) / kx, to.y + float(cut.y - source.y) / ky,
                             float(cut.w) / kx, float(cut.h) / ky};
    SDL_RenderCopyF(&renderer, texture, &cut, &onScreen);
}

void copySliced(SDL_Renderer& renderer, SDL_Texture* texture, int sourceCorner, const SDL_FRect& r, float destCorner) {
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    for (const Slice& s : nineSlices(w, h, sourceCorner, r, destCorner)) {
        const SDL_FRect to{float(s.to.x), float(s.to.y), float(s.to.w), float(s.to.h)};
        if (s.from.w > 0 && s.from.h > 0 && s.to.w > 0 && s.to.h > 0) copyScaled(renderer, texture, &s.from, to);
    }
}

PictureCache::PictureCache(SDL_Renderer& renderer, PaintWorker& painter)
    : renderer_(renderer), painter_(painter), moving_(renderer) {}

PictureCache::~PictureCache() {
    for (auto& [key, f] : fitted_)
        release(f);
    for (auto& [id, kept] : pictures_)
        SDL_DestroyTexture(kept.picture.texture);
}

const Picture& PictureCache::picture(const std::string& id, float width, float height, float unitPixels) {
    static const Picture none;
    if (id.empty()) return none;
    const auto needed = [&](int designWidth, int designHeight, bool sliced, bool vertical) {
        if (sliced) return unitPixels;
        const float down = height / float(std::max(designHeight, 1));
        return vertical ? down : std::max(width / float(std::max(designWidth, 1)), down);
    };
    auto it = pictures_.find(id);
    if (it != pictures_.end()) {
        Kept& kept = it->second;
        if (kept.lastFrame < frame_ - 1) kept.shownFrom = frame_;
        kept.lastFrame = frame_;
        Picture& p = kept.picture;
        const bool large = p.scale == 0 || p.scale >= kLargestScale ||
                           p.scale >= needed(p.designWidth, p.designHeight, p.sliceUnits > 0, p.vertical) * 0.999f;
        p.undersized = !large;
        if (large || (!p.drawable() && !p.pending)) return p;
    }
    const art::SpriteRecipe* recipe = art::findSprite(id);
    const float painted =
        recipe ? paintScale(needed(recipe->width, recipe->height, recipe->slice > 0, recipe->vertical)) : 1.0f;
    // A new entry always has an order out: this one, or one still in hand from before it was dropped.
    const bool ordered = painter_.order(id, painted);
    if (it == pictures_.end())
        it = pictures_.emplace(id, Kept{pendingPicture(id, painted), frame_, frame_}).first;
    else if (!ordered)
        return it->second.picture;
    else if (it->second.picture.pending)
        it->second.picture.scale = painted;
    it->second.awaiting = true;
    it->second.orderedFrame = frame_;
    return it->second.picture;
}

Picture PictureCache::pendingPicture(const std::string& id, float scale) {
    Picture p;
    p.pending = true;
    // The scale ordered, so that its sized copies are laid from the same painting.
    p.scale = scale;
    if (const art::SpriteRecipe* recipe = art::findSprite(id)) {
        p.designWidth = recipe->width;
        p.designHeight = recipe->height;
        p.vertical = recipe->vertical;
        p.sliceUnits = float(recipe->slice);
    }
    return p;
}

size_t PictureCache::install(const Painting& painted) {
    if (!painted.picture) return 0;
    const auto it = pictures_.find(painted.id);
    if (it != pictures_.end() && it->second.picture.texture && it->second.picture.scale >= painted.scale) return 0;
    const art::SpriteRecipe* recipe = art::findSprite(painted.id);
    // Fitted textures copied from a smaller picture are made again from the new one.
    if (it != pictures_.end()) dropFittedBelow(painted.id, painted.scale);
    // Its copies, uploaded just before it, may be all the view needs.
    const bool served =
        painted.copiesOnly || (it != pictures_.end() && servedByCopies(painted.id, it->second, kArrivalFrames));
    Picture made;
    if (!painted.pixels.empty() || painted.copiesOnly) {
        made.opaque = painted.opaque;
        made.texture = served ? nullptr : upload(renderer_, painted);
        made.evicted = served;
        made.width = painted.width;
        made.height = painted.height;
        made.scale = recipe ? painted.scale : 0;
        made.designWidth = recipe ? recipe->width : painted.width;
        made.designHeight = recipe ? recipe->height : painted.height;
        made.vertical = recipe && recipe->vertical;
        // The catalogue knows where a piece's corners end; the picture may be drawn at any scale of it.
        if (recipe && recipe->slice > 0) {
            made.sliceUnits = float(recipe->slice);
            made.slicePixels = slicePixels(painted.id, painted.width);
        }
    }
    const size_t uploaded = made.texture ? painted.pixels.size() : 0;
    if (it == pictures_.end()) {
        pictures_.emplace(painted.id, Kept{made, frame_, frame_});
        return uploaded;
    }
    SDL_DestroyTexture(it->second.picture.texture);
    it->second.picture = made;
    it->second.awaiting = false;
    moving_.forget(painted.id);
    return uploaded;
}

size_t PictureCache::installFits(const Painting& painted) {
    size_t uploaded = 0;
    for (const LaidFit& laidFit : painted.fits) {
        const auto it = fitted_.find({painted.id, laidFit.fit});
        // Dropped meanwhile, or laid from a picture since replaced: not wanted any more.
        if (it == fitted_.end() || !it->second.ordered || it->second.texture || it->second.split) continue;
        Fitted& f = it->second;
        // The piece has moved on to another size since.
        if (f.lastFrame < frame_ - 1) {
            fitted_.erase(it);
            continue;
        }
        f.ordered = false;
        f.scale = painted.scale;
        uploadFit(f, laidFit.fit, painted.opaque, laidFit.pixels);
        uploaded += bytesOf(laidFit.fit);
        dropSizesLeft(painted.id, laidFit.fit);
    }
    trimFitted();
    return uploaded;
}

size_t PictureCache::beginFrame() {
    for (Painting& painted : painter_.collect()) {
        uploadsBytes_ += painted.bytes();
        uploads_.push_back(std::move(painted));
    }
    // A painting's sized copies go up first and its picture after them, in a later frame once this one has
    // uploaded enough: what a still view shows is its copies, and a screen-sized texture costs a frame
    // milliseconds to make.
    std::vector<Painting> spent;
    size_t bytes = 0;
    while (!uploads_.empty() && bytes < kUploadBytes) {
        Painting& painted = uploads_.front();
        uploadsBytes_ -= painted.bytes();
        if (!painted.fits.empty()) {
            bytes += installFits(painted);
            spent.emplace_back().fits.swap(painted.fits);
            uploadsBytes_ += painted.bytes();
            continue;
        }
        bytes += install(painted);
        spent.push_back(std::move(painted));
        uploads_.pop_front();
    }
    painter_.discard(std::move(spent));
    painter_.holdBack(uploadsBytes_);
    return bytes;
}

void PictureCache::sceneChanged() {
    for (auto& [id, kept] : pictures_)
        kept.lastFrame = std::min(kept.lastFrame, frame_ - 2);
}

bool PictureCache::settle() {
    if (!painter_.busy() && uploads_.empty()) return false;
    painter_.finish();
    while (painter_.busy() || !uploads_.empty())
        beginFrame();
    return true;
}

Laid PictureCache::fitted(const std::string& id, const Picture& picture, const Fit& fit, Uint8 alpha) {
    if ((!picture.drawable() && !picture.pending) || fit.width <= 0 || fit.height <= 0) return {};
    Kept& kept = pictures_.find(id)->second;
    if (asPainted(picture, fit) && (alpha == 255 || picture.opaque)) {
        kept.wholeFrame = frame_;
        Laid laid{picture.texture};
        // On the easel at this very size: the picture is waited for, not a copy of it.
        laid.coming = !picture.texture;
        return laid;
    }
    Fitted& f = fitted_[{id, fit}];
    if (f.lastFrame != frame_) f.steady = f.lastFrame == frame_ - 1 ? f.steady + 1 : 1;
    f.lastFrame = frame_;
    if (!f.texture && !f.split && !f.ordered) {
        // A picture as a view opens is most likely shown still: the fits of its first frame are ordered at
        // once, with the picture when it is being painted, and the view shows whole rather than scaled.
        // Later sizes must hold first: a piece still moving would order one a frame.
        if (picture.evicted && !kept.awaiting) repaint(id, kept);
        // A picture painted again for a new size is no opening view: its copies stand in meanwhile.
        const bool opening =
            kept.shownFrom == frame_ || (kept.awaiting && kept.orderedFrame == frame_ && !picture.evicted);
        // A piece on the move holds each size a moment; a copy would come after it had moved on.
        const int holds = moving_.holds(id) ? kRestingFrames : kSteadyFrames;
        if (opening || f.steady >= holds) {
            // Laid from the larger picture on order, if one is: it comes with it, where one laid from this
            // picture would come blurred and be dropped when that one came.
            painter_.orderFit(id, std::max(picture.scale, painter_.orderedScale(id)), fit);
            f.ordered = true;
        }
    }
    if (f.split) {
        if (alpha != f.split->alpha) weighRim(*f.split, alpha);
    } else if (f.texture && !picture.opaque && alpha != f.alpha) {
        // Its first fade makes it a writable copy beside its full-alpha pixels: more bytes to budget.
        const bool grows = f.full.empty();
        weighAlpha(f, fit, alpha);
        if (grows) trimFitted();
    }
    if (f.split) return {nullptr, &*f.split};
    if (f.texture) return {f.texture};
    // Nothing laid at this size: the caller scales the picture, or what stands in for it. A copy on order
    // is waited for; only a size that will not hold needs the picture itself.
    if (!f.ordered) kept.wholeFrame = frame_;
    Laid laid = picture.evicted ? standIn(id, fit) : layMoving(id, kept, picture, fit, f.ordered, alpha);
    laid.coming = !laid && f.ordered;
    return laid;
}

Laid PictureCache::layMoving(const std::string& id, Kept& kept, const Picture& picture, const Fit& fit, bool ordered,
                             Uint8 alpha) {
    if (picture.opaque || fit.corner > 0 || !picture.texture) return {};
    // Scaled at a new size each frame is a piece on the move, not a view's first frames waiting for their
    // copies, nor one shown at a new size that holds it; once on the move, it is laid here until at rest.
    const bool moved =
        kept.scaledFrame == frame_ - 1 && (kept.scaledWidth != fit.width || kept.scaledHeight != fit.height);
    kept.scaledFrame = frame_;
    kept.scaledWidth = fit.width;
    kept.scaledHeight = fit.height;
    const bool onTheMove = moving_.holds(id) || (moved && !ordered);
    if (!onTheMove) return {};
    SDL_Texture* laid = moving_.lay(id, picture.texture, fit, alpha, frame_);
    return {laid, nullptr, false, false, laid != nullptr};
}

std::optional<SDL_Rect> PictureCache::hidesWithin(const std::string& id, const Fit& fit) const {
    const auto it = fitted_.find({id, fit});
    if (it == fitted_.end() || !it->second.split || it->second.split->middleAlpha != 255) return std::nullopt;
    const PanelSplit& s = *it->second.split;
    return SDL_Rect{s.left, s.top, s.width - s.left - s.right, s.height - s.top - s.bottom};
}

bool PictureCache::orderOpening(const std::string& id, const Picture& picture, const Fit& fit, bool first) {
    if ((!picture.drawable() && !picture.pending) || fit.width <= 0 || fit.height <= 0) return false;
    // Shown as it is painted: no copy to wait for.
    if (asPainted(picture, fit)) return false;
    Fitted& f = fitted_[{id, fit}];
    // A piece settling as its scene starts takes a frame or two to its size; one still moving is scaled
    // when it shows, as it would be anyway.
    const bool held = f.lastFrame == frame_ - 1;
    f.lastFrame = frame_;
    if (f.texture || f.split) return false;
    if (!f.ordered && (first || held)) {
        painter_.orderFit(id, std::max(picture.scale, painter_.orderedScale(id)), fit);
        f.ordered = true;
    }
    return f.ordered;
}

void PictureCache::keep(const std::string& id, const Fit& fit) {
    const auto it = fitted_.find({id, fit});
    if (it != fitted_.end()) it->second.lastFrame = frame_;
}

bool PictureCache::servedByCopies(const std::string& id, const Kept& kept, long frames) const {
    if (frame_ - kept.wholeFrame <= frames) return false;
    for (const auto& [key, f] : fitsOf(fitted_, id))
        if ((f.texture || f.split) && f.lastFrame >= frame_ - 1) return true;
    return false;
}

void PictureCache::evict(Kept& kept) {
    SDL_DestroyTexture(kept.picture.texture);
    kept.picture.texture = nullptr;
    kept.picture.evicted = true;
}

void PictureCache::repaint(const std::string& id, Kept& kept) {
    painter_.order(id, kept.picture.scale);
    kept.awaiting = true;
    kept.orderedFrame = frame_;
}

Laid PictureCache::standIn(const std::string& id, const Fit& fit) const {
    // The copy drawn last is the likeliest to look as the piece did a moment ago; one of the same tint
    // needs none laid on.
    const Fitted* best = nullptr;
    bool bestSameTint = false;
    for (const auto& [key, f] : fitsOf(fitted_, id)) {
        const Fit& other = key.second;
        const bool sameTint = other.tint == fit.tint;
        if (!f.texture || other.flipX != fit.flipX || (!sameTint && other.tint != 0xffffffff)) continue;
        if (!best || std::tie(sameTint, f.lastFrame) > std::tie(bestSameTint, best->lastFrame)) {
            best = &f;
            bestSameTint = sameTint;
        }
    }
    if (!best) return {};
    return {best->texture, nullptr, true, !bestSameTint};
}

void PictureCache::uploadFit(Fitted& f, const Fit& fit, bool opaque, const std::vector<Uint32>& pixels) {
    // A large panel is cut straight from the painter's pixels; it never needs the whole texture.
    if (!opaque && splitWorthy(fit) && split(f, fit, pixels)) return;
    // A render target, so that a fade can read its pixels back.
    f.texture = makeTexture(renderer_, opaque ? kOpaqueTextureFormat : kTextureFormat, SDL_TEXTUREACCESS_TARGET,
                            fit.width, fit.height);
    if (!f.texture) return;
    SDL_UpdateTexture(f.texture, nullptr, pixels.data(), fit.width * 4);
    f.bytes = bytesOf(fit);
    fittedBytes_ += f.bytes;
}

PictureCache::Rim PictureCache::rimOf(const Fit& fit) {
    // Where the nine slices' edges lie in the laid texture.
    const float d = std::min({fit.corner, float(fit.width) / 2, float(fit.height) / 2});
    const int left = int(std::round(d)), right = fit.width - int(std::round(float(fit.width) - d));
    const int top = int(std::round(d)), bottom = fit.height - int(std::round(float(fit.height) - d));
    return {left, right, top, bottom};
}

bool PictureCache::splitWorthy(const Fit& fit) {
    if (fit.corner <= 0) return false;
    const Rim rim = rimOf(fit);
    return (fit.width - rim.left - rim.right) * (fit.height - rim.top - rim.bottom) >= kSplitPixels;
}

bool PictureCache::split(Fitted& f, const Fit& fit, const std::vector<Uint32>& pixels) {
    const Rim rim = rimOf(fit);
    f.split = splitPanel(renderer_, pixels, fit.width, fit.height, rim.left, rim.right, rim.top, rim.bottom);
    if (!f.split) return false;
    f.bytes = f.split->bytes();
    fittedBytes_ += f.bytes;
    return true;
}

void PictureCache::release(Fitted& f) {
    fittedBytes_ -= f.bytes;
    f.bytes = 0;
    if (f.texture) SDL_DestroyTexture(f.texture);
    f.texture = nullptr;
    if (f.split) destroySplit(*f.split);
    f.split.reset();
}

bool PictureCache::holdFull(Fitted& f, const Fit& fit) {
    const size_t count = size_t(fit.width) * size_t(fit.height);
    f.full.resize(count);
    if (f.writable) {
        // Weighed in last at full alpha: the pixels as laid, where the last fade left them.
        void* pixels = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(f.texture, nullptr, &pixels, &pitch) != 0) {
            f.full.clear();
            return false;
        }
        for (int y = 0; y < fit.height; ++y)
            std::memcpy(f.full.data() + size_t(y) * size_t(fit.width),
                        static_cast<Uint8*>(pixels) + size_t(y) * size_t(pitch), size_t(fit.width) * 4);
        SDL_UnlockTexture(f.texture);
    } else {
        // Read back from the target it was laid into, into a texture that can be written.
        SDL_Texture* previous = SDL_GetRenderTarget(&renderer_);
        SDL_SetRenderTarget(&renderer_, f.texture);
        SDL_RenderReadPixels(&renderer_, nullptr, kTextureFormat, f.full.data(), fit.width * 4);
        SDL_SetRenderTarget(&renderer_, previous);
        SDL_Texture* writable =
            makeTexture(renderer_, kTextureFormat, SDL_TEXTUREACCESS_STREAMING, fit.width, fit.height);
        if (!writable) {
            f.full.clear();
            return false;
        }
        SDL_DestroyTexture(f.texture);
        f.texture = writable;
        f.writable = true;
    }
    fittedBytes_ += count * 4;
    f.bytes += count * 4;
    return true;
}

void PictureCache::weighAlpha(Fitted& f, const Fit& fit, Uint8 alpha) {
    if (f.full.empty() && !holdFull(f, fit)) return;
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
    // Faded in: most pieces stay so, and the texture holds what the next fade needs.
    if (alpha == 255) {
        const size_t bytes = f.full.size() * 4;
        fittedBytes_ -= bytes;
        f.bytes -= bytes;
        std::vector<Uint32>().swap(f.full);
    }
}

template <class Drop> void PictureCache::dropFittedIf(const std::string& id, Drop drop) {
    const auto fits = fitsOf(fitted_, id);
    for (auto it = fits.begin(); it != fits.end();) {
        if (!drop(it->first.second, it->second)) {
            ++it;
            continue;
        }
        release(it->second);
        it = fitted_.erase(it);
    }
}

void PictureCache::dropSizesLeft(const std::string& id, const Fit& fit) {
    dropFittedIf(id, [&](const Fit& other, const Fitted& f) {
        return other.flipX == fit.flipX && other.tint == fit.tint && !f.ordered && f.lastFrame < frame_ - 1;
    });
}

void PictureCache::dropFitted(const std::string& id) {
    dropFittedIf(id, [](const Fit&, const Fitted&) { return true; });
}

void PictureCache::dropFittedBelow(const std::string& id, float scale) {
    // One on the painter's easel is laid from the picture as it was ordered, and waited for.
    dropFittedIf(id, [scale](const Fit&, const Fitted& f) { return !f.ordered && f.scale < scale; });
}

size_t PictureCache::dropOldestFittedBefore(long before) {
    auto oldest = fitted_.end();
    for (auto it = fitted_.begin(); it != fitted_.end(); ++it)
        if ((it->second.texture || it->second.split) && it->second.lastFrame < before &&
            (oldest == fitted_.end() || it->second.lastFrame < oldest->second.lastFrame))
            oldest = it;
    if (oldest == fitted_.end()) return 0;
    const size_t bytes = oldest->second.bytes;
    release(oldest->second);
    fitted_.erase(oldest);
    return bytes;
}

void PictureCache::trimFitted() {
    // Copies are uploaded before the frame draws: one drawn last frame is likely drawn again in this one,
    // and dropping it would have it ordered again and laid, round and round.
    while (fittedBytes_ > kFittedBudget)
        if (dropOldestFittedBefore(frame_ - 1) == 0) return;
}

void PictureCache::trimRestingFitted() {
    const long resting = frame_ - 1;
    size_t bytes = 0;
    for (const auto& [key, f] : fitted_)
        if (f.lastFrame < resting) bytes += f.bytes;
    while (bytes > kRestingFittedBudget) {
        const size_t dropped = dropOldestFittedBefore(resting);
        if (dropped == 0) return;
        bytes -= dropped;
    }
}

void PictureCache::endFrame() {
    ++frame_;
    dropUnusedPictures();
    trimRestingFitted();
    moving_.dropLaidBefore(frame_ - kMovingFrames);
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

void PictureCache::dropUnusedPictures() {
    const auto drop = [this](auto it) {
        dropFitted(it->first);
        moving_.forget(it->first);
        SDL_DestroyTexture(it->second.picture.texture);
        return pictures_.erase(it);
    };
    size_t resting = 0;
    for (auto it = pictures_.begin(); it != pictures_.end();) {
        Kept& kept = it->second;
        const long unused = frame_ - kept.lastFrame;
        // An order for what nothing shows any more would keep the painter from what the frame needs.
        if (kept.awaiting && unused > kFittedFrames / 4) {
            painter_.cancel(it->first);
            kept.awaiting = false;
            // The sized copies ordered with it went too: ordered again when it shows.
            dropFitted(it->first);
        }
        // What the art has no picture for costs nothing to remember.
        if ((kept.picture.drawable() && unused > kPictureFrames) || (kept.picture.pending && !kept.awaiting)) {
            it = drop(it);
            continue;
        }
        if (kept.picture.texture && servedByCopies(it->first, kept, kWholeFrames)) evict(kept);
        if (kept.picture.texture && unused > 1) resting += bytesOf(kept.picture);
        ++it;
    }
    while (resting > kRestingBudget) {
        auto oldest = pictures_.end();
        for (auto it = pictures_.begin(); it != pictures_.end(); ++it)
            if (it->second.picture.texture && frame_ - it->second.lastFrame > 1 &&
                (oldest == pictures_.end() || it->second.lastFrame < oldest->second.lastFrame))
                oldest = it;
        resting -= bytesOf(oldest->second.picture);
        drop(oldest);
    }
}

} // namespace desktop
