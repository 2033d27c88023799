#include "desktop/app/PaintWorker.h"

#include "desktop/app/TextureMemory.h"
#include "scenes/art/SpriteCatalog.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace desktop {
namespace {

bool allOpaque(const draw::Image& image) {
    const auto& bytes = image.bytes();
    for (size_t i = 3; i < bytes.size(); i += 4)
        if (bytes[i] != 255) return false;
    return true;
}

} // namespace

std::size_t Painting::bytes() const {
    std::size_t total = pixels.size();
    for (const LaidFit& laid : fits)
        total += laid.pixels.size() * sizeof(Uint32);
    return total;
}

int slicePixels(const std::string& id, int width) {
    const art::SpriteRecipe* recipe = art::findSprite(id);
    if (!recipe || recipe->slice <= 0) return 0;
    return int(std::lround(float(recipe->slice) * float(width) / float(recipe->width)));
}

Painting paintPicture(SpriteArt& art, const std::string& id, float scale) {
    Painting made;
    made.id = id;
    made.scale = scale;
    std::optional<draw::Image> image = art.paint(id, scale);
    if (!image || image->width() <= 0 || image->height() <= 0) return made;
    made.width = image->width();
    made.height = image->height();
    made.opaque = allOpaque(*image);
    made.pixels = image->takeBytes();
    // R, G, B, A in memory is B, G, R, A for both texture formats (32-bit words on a little-endian
    // machine): red and blue change places where they lie, with no second picture's worth of memory.
    static_assert(SDL_BYTEORDER == SDL_LIL_ENDIAN, "texture formats are laid out for a little-endian machine");
    for (std::size_t i = 0; i + 3 < made.pixels.size(); i += 4)
        std::swap(made.pixels[i], made.pixels[i + 2]);
    return made;
}

PaintWorker::PaintWorker(SpriteArt& art) : art_(art), worker_([this](const std::stop_token& stop) { work(stop); }) {}

bool PaintWorker::order(const std::string& id, float scale) {
    const auto [ordered, added] = ordered_.try_emplace(id, scale);
    if (!added) {
        if (ordered->second >= scale) return false;
        ordered->second = scale;
    }
    join({id, scale, true, {}});
    return true;
}

float PaintWorker::orderedScale(const std::string& id) const {
    const auto it = ordered_.find(id);
    return it == ordered_.end() ? 0 : it->second;
}

void PaintWorker::orderFit(const std::string& id, float scale, const Fit& fit) { join({id, scale, false, {fit}}); }

void PaintWorker::join(Order order) {
    bool joined = false;
    {
        const std::scoped_lock hold(lock_);
        const auto waiting =
            std::find_if(queue_.begin(), queue_.end(), [&](const Order& o) { return o.id == order.id; });
        // A sized copy waits for the picture it would be laid from; the picture may grow meanwhile.
        joined = waiting != queue_.end() && (order.picture || waiting->scale == order.scale);
        if (joined) {
            waiting->scale = std::max(waiting->scale, order.scale);
            waiting->picture = waiting->picture || order.picture;
            waiting->fits.insert(waiting->fits.end(), order.fits.begin(), order.fits.end());
        } else {
            queue_.push_back(std::move(order));
        }
    }
    if (!joined) ++uncollected_;
    changed_.notify_all();
}

void PaintWorker::cancel(const std::string& id) {
    ordered_.erase(id);
    const std::scoped_lock hold(lock_);
    const auto waiting = std::find_if(queue_.begin(), queue_.end(), [&](const Order& o) { return o.id == id; });
    if (waiting == queue_.end()) return;
    queue_.erase(waiting);
    --uncollected_;
}

std::vector<Painting> PaintWorker::collect() {
    std::vector<Painting> taken;
    {
        const std::scoped_lock hold(lock_);
        taken.swap(done_);
        backlog_ += doneBytes_;
        doneBytes_ = 0;
    }
    uncollected_ -= int(taken.size());
    // A smaller painting begun before its order was raised leaves the order standing.
    for (const Painting& p : taken)
        if (const auto it = ordered_.find(p.id); p.picture && it != ordered_.end() && it->second <= p.scale)
            ordered_.erase(it);
    return taken;
}

void PaintWorker::discard(std::vector<Painting> spent) {
    if (spent.empty()) return;
    {
        const std::scoped_lock hold(lock_);
        std::move(spent.begin(), spent.end(), std::back_inserter(spent_));
    }
    changed_.notify_all();
}

void PaintWorker::holdBack(std::size_t waitingBytes) {
    {
        const std::scoped_lock hold(lock_);
        // Told every frame: the worker is woken only when it may have been let go.
        if (waitingBytes >= backlog_) {
            backlog_ = waitingBytes;
            return;
        }
        backlog_ = waitingBytes;
    }
    changed_.notify_all();
}

void PaintWorker::finish() {
    std::unique_lock hold(lock_);
    draining_ = true;
    changed_.notify_all();
    changed_.wait(hold, [this] { return queue_.empty() && !busy_; });
    draining_ = false;
}

void PaintWorker::work(const std::stop_token& stop) {
    while (true) {
        Order next;
        // Freed when the lock is let go.
        std::vector<Painting> spent;
        {
            std::unique_lock hold(lock_);
            busy_ = false;
            changed_.notify_all();
            const auto paintable = [this] {
                return !queue_.empty() && (draining_ || doneBytes_ + backlog_ < kAheadBytes);
            };
            if (!changed_.wait(hold, stop, [&] { return paintable() || !spent_.empty(); }) || stop.stop_requested())
                return;
            spent.swap(spent_);
            if (!paintable()) continue;
            next = std::move(queue_.back());
            queue_.pop_back();
            busy_ = true;
        }
        spent.clear();
        Painting painted = paintPicture(art_, next.id, next.scale);
        painted.picture = next.picture;
        if (!painted.pixels.empty()) {
            const Uint32 format = painted.opaque ? kOpaqueTextureFormat : kTextureFormat;
            const int corner = slicePixels(next.id, painted.width);
            for (const Fit& fit : next.fits)
                painted.fits.push_back(
                    {fit, layPicture(painted.pixels, format, painted.width, painted.height, corner, fit)});
        }
        painted.copiesOnly =
            painted.picture && painted.opaque && !painted.fits.empty() && painted.pixels.size() >= kCopiesOnlyBytes;
        // Only sized copies were wanted: the picture itself is already on the main thread.
        if (!painted.picture || painted.copiesOnly) std::vector<std::uint8_t>().swap(painted.pixels);
        // The frame that uploads them then copies into memory already touched. A picture that comes with
        // its sizes is seldom uploaded at all: they are what the view shows (see PictureCache::install).
        for (const LaidFit& laid : painted.fits)
            TextureMemory::prepare(laid.pixels.size() * sizeof(Uint32));
        if (!painted.pixels.empty() && painted.fits.empty()) TextureMemory::prepare(painted.pixels.size());
        const std::scoped_lock hold(lock_);
        doneBytes_ += painted.bytes();
        done_.push_back(std::move(painted));
    }
}

} // namespace desktop
