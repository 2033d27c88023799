#pragma once
#include "desktop/app/MovingPieces.h"
#include "desktop/app/PaintWorker.h"
#include "desktop/app/PanelSplit.h"

#include <SDL.h>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace desktop {

/// A sprite's uploaded picture: its painted texture and how it was painted.
struct Picture {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    /// Texture pixels per design unit (0 for art without a design size: drawn at its one size).
    float scale = 0;
    /// The design size, in design units.
    int designWidth = 0;
    int designHeight = 0;
    /// Every pixel opaque: drawn without blending when its tint is opaque too. Its textures have no alpha
    /// channel: a translucent tint's alpha is laid on at the copy, never baked in.
    bool opaque = false;
    /// Changes only from top to bottom: a strip of its design width, painted to the height it is shown at,
    /// laid side by side across its box (see SceneRenderer::drawStrips).
    bool vertical = false;
    /// The extent of its nine-slice corners, in texture pixels and in design units (0: not sliced).
    int slicePixels = 0;
    float sliceUnits = 0;
    /// On the painter's easel, with nothing to show yet: drawn as nothing rather than as a plain panel.
    bool pending = false;
    /// Its texture let go, as every size it is shown at has a sized copy (see PictureCache::fitted).
    bool evicted = false;
    /// Painted smaller than it was last asked for, and painted again at that size meanwhile.
    bool undersized = false;
    /// Whether there is something to draw for it: its texture, or sized copies of it.
    [[nodiscard]] bool drawable() const { return texture || evicted; }
};

/// A sized texture as the caller copies it: whole, or as a panel cut for fast copies.
struct Laid {
    /// Holds the copy in its top-left corner, the fit's size: a piece on the move is laid into a texture
    /// as large as the largest size it has been laid at.
    SDL_Texture* texture = nullptr;
    /// Set instead of texture for a large translucent panel: copy it with copySplit.
    const PanelSplit* split = nullptr;
    /// Texture is a copy laid at another size standing in for a picture let go: scale it over the box and
    /// tint it as the picture would be.
    bool standIn = false;
    /// A stand-in laid at another tint: the copy lays the tint on, as it would on the picture.
    bool tintAtCopy = false;
    /// Laid this frame for a piece on the move: copy it before the piece is laid again.
    bool onTheMove = false;
    /// Nothing is laid at this size yet, but a copy is on order: the picture stands in for a few frames.
    bool coming = false;
    explicit operator bool() const { return texture || split; }
};

/// The software renderer's time goes into scaling and blending: each sprite is painted at about the size
/// it is shown (never smaller, so it only ever filters down), and a sprite shown at one size gets a
/// texture of exactly that size, copied without scaling from then on. A size that changes every frame (an
/// opening panel, a pulsing glow) is scaled from the painted picture instead, as making a texture for each
/// would cost more than it saves. Sized textures not drawn for a while are dropped, and all of them
/// together are kept within a budget of bytes.
///
/// Nothing is painted in a frame: a picture first asked for is ordered from the painter and drawn as
/// nothing until it comes, with the sizes of its first frame laid beside it, so that a view opens whole
/// a few frames later rather than stalling a frame or showing scaled. Pictures not drawn for a while go,
/// and those not drawn this frame are kept within a budget of their own: a view shown again has them
/// painted again. A picture whose every showing is served by sized copies lets its own texture go: it is
/// the largest of them, and a still view needs only the copies. Asked for at a size without one, it is
/// painted again, with a copy laid at another size standing in meanwhile.
class PictureCache {
public:
    /// Orders its pictures from painter and uploads them to renderer.
    PictureCache(SDL_Renderer& renderer, PaintWorker& painter);
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    /// The picture of id painted large enough to be shown over width x height screen pixels (a sliced
    /// piece: with corners at unitPixels per design unit); repainted larger when a larger size is asked
    /// for. No texture when the art has no picture for id. A picture not yet painted is pending, and one
    /// too small for the size asked stands in until the larger one is painted.
    const Picture& picture(const std::string& id, float width, float height, float unitPixels);
    /// A texture of picture id laid into fit exactly and tinted, to be copied as it is, once the painter
    /// has laid it (ordered in the frame the picture is first shown or ordered, else once the size has
    /// held for a few frames); otherwise none, and the caller scales and tints the picture.
    /// A translucent picture comes with alpha (0-255) weighed into its pixels, rewritten only when alpha
    /// changes: a copy at an alpha of its own is the software renderer's slow path. An opaque picture's
    /// texture has no alpha channel; the caller lays alpha on at the copy, which is fast for it. A large
    /// translucent nine-slice panel whose middle is of one alpha comes cut (see PanelSplit), its alpha
    /// weighed in.
    Laid fitted(const std::string& id, const Picture& picture, const Fit& fit, Uint8 alpha);
    /// The part of a box laid as fit that a copy of id hides wholly (an opaque panel's middle, copied
    /// without blending), in the box's pixels: only once laid, as a panel cut for copies.
    [[nodiscard]] std::optional<SDL_Rect> hidesWithin(const std::string& id, const Fit& fit) const;
    /// Orders the sized texture of id at fit for a scene about to show, without laying or weighing
    /// anything: at once in its first frame, else once the size has held a frame. Whether it is on order
    /// and not yet laid.
    bool orderOpening(const std::string& id, const Picture& picture, const Fit& fit, bool first);
    /// Keeps the sized texture of id at fit, if there is one, as if it were drawn this frame: it lies under a
    /// cover that will come off (see SceneRenderer::keepHidden). Nothing is ordered or weighed.
    void keep(const std::string& id, const Fit& fit);
    /// Begins a frame: takes up what the painter has finished, as much as one frame may upload; the bytes
    /// uploaded.
    size_t beginFrame();
    /// A new scene shows: whatever it draws opens as a view does (see fitted), though the last scene may
    /// have shown the same pictures at other sizes a frame ago.
    void sceneChanged();
    /// Ends a frame: sized textures and pictures unused for a while are dropped.
    void endFrame();
    /// Waits for the painter's orders and takes them up; false when nothing was waiting.
    bool settle();

private:
    struct Kept {
        Picture picture;
        long lastFrame = 0;
        /// The frame it was last shown from after a frame or more unshown.
        long shownFrom = 0;
        /// A picture, or a larger one, is on order.
        bool awaiting = false;
        /// The frame it was last ordered in.
        long orderedFrame = 0;
        /// The last frame the picture itself was drawn, scaled or as its own size, rather than a copy.
        long wholeFrame = 0;
        /// The frame it was last drawn scaled, having no copy at its size, and the size.
        long scaledFrame = -2;
        int scaledWidth = 0, scaledHeight = 0;
    };
    struct Fitted {
        SDL_Texture* texture = nullptr;
        size_t bytes = 0;
        long lastFrame = 0;
        /// Frames in a row it has been asked for.
        int steady = 0;
        /// A translucent picture's pixels at full alpha, kept to weigh in a new alpha while it is faded;
        /// empty at full alpha, when the texture holds them as laid.
        std::vector<Uint32> full;
        /// The texture is one the alpha is weighed into, in place.
        bool writable = false;
        /// The alpha weighed into texture.
        Uint8 alpha = 255;
        /// The cut panel, instead of texture.
        std::optional<PanelSplit> split;
        /// Ordered from the painter and not yet taken up.
        bool ordered = false;
        /// The scale of the picture it was laid from.
        float scale = 0;
    };
    /// Uploads painted as the picture of its id, unless a larger one is there already or its copies serve;
    /// the bytes uploaded.
    size_t install(const Painting& painted);
    /// Uploads the sized copies that came with painted, for the fits still waiting for them; the bytes
    /// uploaded.
    size_t installFits(const Painting& painted);
    /// The stand-in for id while its picture is painted: what the catalogue tells of its size and slices.
    static Picture pendingPicture(const std::string& id, float scale);
    /// Lets go of the pictures not drawn for a while, with their sized textures.
    void dropUnusedPictures();
    /// Whether kept's texture is better let go: every size shown lately has a copy.
    bool servedByCopies(const std::string& id, const Kept& kept, long frames) const;
    /// Lets go of kept's texture, keeping what it tells of the picture.
    void evict(Kept& kept);
    /// Orders kept's picture (let go) painted again, for a size it has no copy at.
    void repaint(const std::string& id, Kept& kept);
    /// The copy of id drawn last, mirrored as fit is, to stand in at fit's size; none without one.
    Laid standIn(const std::string& id, const Fit& fit) const;
    /// Picture id, having no copy at fit, laid into fit this frame when it is a translucent piece on the
    /// move (see MovingPieces); otherwise none, and the caller scales the picture.
    Laid layMoving(const std::string& id, Kept& kept, const Picture& picture, const Fit& fit, bool ordered,
                   Uint8 alpha);
    /// Makes f from the pixels the painter laid into fit: cut when a large translucent panel, else whole.
    void uploadFit(Fitted& f, const Fit& fit, bool opaque, const std::vector<Uint32>& pixels);
    /// The widths of a nine-slice fit's rim, as copySliced lays it.
    struct Rim {
        int left, right, top, bottom;
    };
    static Rim rimOf(const Fit& fit);
    /// A nine-slice fit whose middle is large enough to be worth cutting out.
    static bool splitWorthy(const Fit& fit);
    /// Cuts f from pixels laid into fit, counting in its bytes; false when its middle's alpha varies.
    bool split(Fitted& f, const Fit& fit, const std::vector<Uint32>& pixels);
    /// Lets go of f's textures and their bytes.
    void release(Fitted& f);
    /// Rewrites f's texture with alpha weighed in, keeping its pixels at full alpha while it is faded.
    void weighAlpha(Fitted& f, const Fit& fit, Uint8 alpha);
    /// Keeps f's pixels at full alpha in f.full, read from its texture, which is made writable first;
    /// false when that fails.
    bool holdFull(Fitted& f, const Fit& fit);
    /// Lets go of id's sized textures.
    void dropFitted(const std::string& id);
    /// Lets go of id's sized textures laid from a picture smaller than scale, but for those waiting for a
    /// copy from the painter.
    void dropFittedBelow(const std::string& id, float scale);
    /// Lets go of id's sized textures laid as fit is at other sizes, not drawn this frame or the last: a piece
    /// laid at a new size has left them behind, and a pulsing glow would otherwise keep a copy of every size
    /// it held for a moment.
    void dropSizesLeft(const std::string& id, const Fit& fit);
    /// Lets go of id's sized textures for which drop(fit, sized texture) is true.
    template <class Drop> void dropFittedIf(const std::string& id, Drop drop);
    /// Lets go of the sized textures drawn longest ago (none drawn this frame) until the rest fit the budget.
    void trimFitted();
    /// Lets go of the sized textures not drawn this frame or the last, those drawn longest ago first, until
    /// the rest of them fit a budget of their own.
    void trimRestingFitted();
    /// Lets go of the sized texture drawn longest ago of those last drawn before frame before; its bytes, or 0
    /// when there is none.
    size_t dropOldestFittedBefore(long before);

    SDL_Renderer& renderer_;
    PaintWorker& painter_;
    std::map<std::string, Kept, std::less<>> pictures_;
    std::map<std::pair<std::string, Fit>, Fitted> fitted_;
    MovingPieces moving_;
    /// Paintings collected and not yet uploaded: a frame uploads only so many bytes.
    std::deque<Painting> uploads_;
    /// The bytes of uploads_, which the painter is told of.
    size_t uploadsBytes_ = 0;
    long frame_ = 1;
    size_t fittedBytes_ = 0;
};

/// The texture (from whole when null) stretched over to, only the part of it on the screen: the software
/// renderer scales a copy that reaches past the screen's edge into a scratch picture of its whole size
/// first, megabytes a frame for a wide backdrop.
void copyScaled(SDL_Renderer& renderer, SDL_Texture* texture, const SDL_Rect* from, const SDL_FRect& to);

/// The texture stretched over rect in nine slices: the corners keep their size (destCorner pixels, at most
/// half the box), the edges stretch along themselves and the middle both ways.
void copySliced(SDL_Renderer& renderer, SDL_Texture* texture, int sourceCorner, const SDL_FRect& rect,
                float destCorner);

} // namespace desktop
