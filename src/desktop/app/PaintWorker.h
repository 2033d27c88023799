#pragma once
#include "desktop/app/Fit.h"
#include "desktop/app/SpriteArt.h"
#include "desktop/app/TextureFormats.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace desktop {

/// A picture laid into a box, ready for upload in its picture's format.
struct LaidFit {
    Fit fit;
    std::vector<Uint32> pixels;
};

/// A picture painted and converted for upload, so that the frame that takes it only copies bytes.
struct Painting {
    std::string id;
    /// The scale it was ordered at.
    float scale = 0;
    /// The picture itself was ordered, not only sized copies of it.
    bool picture = true;
    int width = 0;
    int height = 0;
    /// Every pixel opaque: the pixels are in kOpaqueTextureFormat, otherwise in kTextureFormat.
    bool opaque = false;
    /// Rows packed, 4 bytes a pixel; empty when the art has no picture for id.
    std::vector<std::uint8_t> pixels;
    /// The sized copies ordered with it.
    std::vector<LaidFit> fits;
    /// A large opaque picture ordered with copies comes as those copies alone, its own pixels let go once
    /// they are laid: a backdrop is shown at its one size, and the picture beside it would be megabytes
    /// held for nothing as its scene opens. Another size has it painted again.
    bool copiesOnly = false;
    /// The bytes of its pixels and its copies'.
    [[nodiscard]] std::size_t bytes() const;
};

/// Where the corners of id's nine slices end in its picture painted width pixels wide (0: not sliced).
[[nodiscard]] int slicePixels(const std::string& id, int width);

/// Paints id at scale with art and converts it for upload. Safe on any thread if art is.
[[nodiscard]] Painting paintPicture(SpriteArt& art, const std::string& id, float scale);

/// Paints pictures on a worker thread of its own: a large picture takes longer to paint than a frame
/// lasts, and a view's first showing asks for a dozen at once. The main thread orders and collects and
/// never waits for a paint; the art must be safe to call from the worker (the catalogue's is: its
/// recipes are constant).
class PaintWorker {
public:
    /// Starts the worker, painting with art.
    explicit PaintWorker(SpriteArt& art);
    /// Lets the worker finish the picture in hand, then stops and joins it.
    ~PaintWorker() = default;
    PaintWorker(const PaintWorker&) = delete;
    PaintWorker& operator=(const PaintWorker&) = delete;

    /// Orders id painted at scale. An order already given for it at that scale or larger stands alone
    /// (false); a smaller one not yet begun is raised to this scale.
    bool order(const std::string& id, float scale);
    /// Orders id painted at scale and laid into fit: the frame that takes it up copies it unscaled from
    /// then on. Goes with the order for the picture itself when one is waiting.
    void orderFit(const std::string& id, float scale, const Fit& fit);
    /// The scale id's picture is on order at, not yet collected; 0 when none is.
    [[nodiscard]] float orderedScale(const std::string& id) const;
    /// Withdraws the order for id not yet begun, with the sized copies going with it: nothing shows id now.
    void cancel(const std::string& id);
    /// The finished pictures since the last collection, oldest first; never waits.
    [[nodiscard]] std::vector<Painting> collect();
    /// Hands paintings done with back to the worker to free: their pages are unmapped off the frame.
    void discard(std::vector<Painting> spent);
    /// Tells the worker how many bytes of its paintings still wait on the main thread to be uploaded: it
    /// pauses while those and its own finished ones reach kAheadBytes, as what it paints meanwhile is
    /// memory held twice over (see finish).
    void holdBack(std::size_t waitingBytes);
    /// Whether any order is unfinished or uncollected.
    [[nodiscard]] bool busy() const { return uncollected_ > 0; }
    /// Waits until every order given so far is painted (for screenshots and tests, never for a frame),
    /// however far ahead of the uploads that takes the worker.
    void finish();

    /// Bytes painted and not yet uploaded past which the worker waits: a frame's worth of uploads. What it
    /// paints beyond that only waits, and is memory at the peak of a view's opening.
    static constexpr std::size_t kAheadBytes = std::size_t(4) << 20;
    /// Opaque pictures from this many bytes on come as their copies alone when ordered with copies.
    static constexpr std::size_t kCopiesOnlyBytes = std::size_t(1) << 20;

private:
    struct Order {
        std::string id;
        float scale = 0;
        bool picture = false;
        std::vector<Fit> fits;
    };
    /// Queues order, or adds it to the one waiting for its id.
    void join(Order order);
    void work(const std::stop_token& stop);

    SpriteArt& art_;
    /// The largest scale ordered for each id not yet collected; the main thread's alone.
    std::map<std::string, float, std::less<>> ordered_;
    /// Orders queued and not yet collected; the main thread's alone.
    int uncollected_ = 0;
    std::mutex lock_;
    /// Not yet begun, the latest last: it goes first, as what the frame shows now matters most; guarded by
    /// lock_.
    std::deque<Order> queue_;
    std::vector<Painting> done_;  ///< Painted and not yet collected; guarded by lock_.
    std::size_t doneBytes_ = 0;   ///< The bytes of done_; guarded by lock_.
    std::vector<Painting> spent_; ///< Uploaded, for the worker to free; guarded by lock_.
    std::size_t backlog_ = 0;     ///< Collected bytes not yet uploaded; guarded by lock_.
    bool draining_ = false;       ///< finish is waiting: nothing holds the worker back; guarded by lock_.
    bool busy_ = false;           ///< The worker has an order in hand; guarded by lock_.
    std::condition_variable_any changed_;
    /// Last, so that it stops and is joined before what it writes goes.
    std::jthread worker_;
};

} // namespace desktop
