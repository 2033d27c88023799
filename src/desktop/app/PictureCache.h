#pragma once
#include "desktop/app/PanelSplit.h"
#include "desktop/app/SpriteArt.h"

#include <SDL.h>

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
    /// The extent of its nine-slice corners, in texture pixels and in design units (0: not sliced).
    int slicePixels = 0;
    float sliceUnits = 0;
};

/// How a picture is laid into a box of whole screen pixels.
struct Fit {
    int width = 0;
    int height = 0;
    bool flipX = false;
    /// Nine-slice corners at the box's size, in screen pixels (0: stretched whole).
    float corner = 0;
    /// The tint's colour, baked in: a tinted copy is the software renderer's slowest. Its alpha is left out
    /// (0xff) so that a fade reuses one texture: see PictureCache::fitted.
    Uint32 tint = 0xffffffff;
    bool operator<(const Fit& o) const {
        return std::tie(width, height, flipX, corner, tint) < std::tie(o.width, o.height, o.flipX, o.corner, o.tint);
    }
};

/// A sized texture as the caller copies it: whole, or as a panel cut for fast copies.
struct Laid {
    SDL_Texture* texture = nullptr;
    /// Set instead of texture for a large translucent panel: copy it with copySplit.
    const PanelSplit* split = nullptr;
    explicit operator bool() const { return texture || split; }
};

/// The software renderer's time goes into scaling and blending: each sprite is painted at about the size
/// it is shown (never smaller, so it only ever filters down), and a sprite shown at the same size two
/// frames running gets a texture of exactly that size, copied without scaling from then on. A size that
/// changes every frame (an opening panel, a pulsing glow) is scaled from the painted picture instead, as
/// making a texture for each would cost more than it saves. Sized textures not drawn for a while are
/// dropped, and all of them together are kept within a budget of bytes.
class PictureCache {
public:
    /// Paints with art and uploads to renderer.
    PictureCache(SDL_Renderer& renderer, SpriteArt& art);
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    /// The picture of id painted large enough to be shown over width x height screen pixels (a sliced
    /// piece: with corners at unitPixels per design unit); repainted larger when a larger size is asked
    /// for. No texture when the art has no picture for id.
    const Picture& picture(const std::string& id, float width, float height, float unitPixels);
    /// A texture of picture id laid into fit exactly and tinted, to be copied as it is, if it has been
    /// asked for in the frames before too; otherwise none, and the caller scales and tints the picture.
    /// A translucent picture comes with alpha (0-255) weighed into its pixels, rewritten only when alpha
    /// changes: a copy at an alpha of its own is the software renderer's slow path. An opaque picture's
    /// texture has no alpha channel; the caller lays alpha on at the copy, which is fast for it. A large
    /// translucent nine-slice panel whose middle is of one alpha comes cut (see PanelSplit), its alpha
    /// weighed in.
    Laid fitted(const std::string& id, const Picture& picture, const Fit& fit, Uint8 alpha);
    /// Ends a frame: sized textures unused for a while are dropped.
    void endFrame();

private:
    struct Fitted {
        SDL_Texture* texture = nullptr;
        size_t bytes = 0;
        long lastFrame = 0;
        /// Frames in a row it has been asked for.
        int steady = 0;
        /// A translucent picture's pixels at full alpha, kept to weigh in a new alpha; empty until one
        /// other than 255 is asked for.
        std::vector<Uint32> full;
        /// The alpha weighed into texture.
        Uint8 alpha = 255;
        /// The cut panel, instead of texture.
        std::optional<PanelSplit> split;
    };
    SDL_Texture* makeFitted(const Picture& picture, const Fit& fit);
    /// Cuts f's freshly laid texture into a PanelSplit when it is a large panel with a middle of one alpha.
    void trySplit(Fitted& f, const Fit& fit);
    /// Lets go of f's textures and their bytes.
    void release(Fitted& f);
    /// Rewrites f's texture with alpha weighed in, keeping its pixels at full alpha first.
    void weighAlpha(Fitted& f, const Fit& fit, Uint8 alpha);
    void dropFitted(const std::string& id);
    /// Lets go of the sized textures drawn longest ago (none drawn this frame) until the rest fit the budget.
    void trimFitted();

    SDL_Renderer& renderer_;
    SpriteArt& art_;
    std::map<std::string, Picture, std::less<>> pictures_;
    std::map<std::pair<std::string, Fit>, Fitted> fitted_;
    long frame_ = 1;
    size_t fittedBytes_ = 0;
};

/// The texture stretched over rect in nine slices: the corners keep their size (destCorner pixels, at most
/// half the box), the edges stretch along themselves and the middle both ways.
void copySliced(SDL_Renderer& renderer, SDL_Texture* texture, int sourceCorner, const SDL_FRect& rect,
                float destCorner);

} // namespace desktop
