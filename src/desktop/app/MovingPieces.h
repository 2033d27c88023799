#pragma once
#include "desktop/app/Fit.h"

#include <SDL.h>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace desktop {

/// Translucent pieces shown at a new size every frame, such as a pulsing portal: each is laid here every
/// frame into a texture of its own, sampled from its picture's pixels with its tint and alpha weighed in,
/// and copied as it is. The software renderer copies a scaled and faded picture through two scratch
/// pictures it makes for the copy and a blend that weighs each pixel apart; laid here, the copy is its
/// fastest, plain blend. A sized copy from the painter would come after the size had moved on.
class MovingPieces {
public:
    /// Lays into textures of renderer.
    explicit MovingPieces(SDL_Renderer& renderer);
    ~MovingPieces();
    MovingPieces(const MovingPieces&) = delete;
    MovingPieces& operator=(const MovingPieces&) = delete;

    /// The picture of id (its texture, read once and kept) laid into fit's size, mirroring and tint, at
    /// alpha, in frame; the texture holds it in its top-left fit.width x fit.height pixels, until id is laid
    /// again. Null when the picture cannot be read or the texture made.
    SDL_Texture* lay(const std::string& id, SDL_Texture* picture, const Fit& fit, Uint8 alpha, long frame);
    /// Whether id has been laid here and still holds its picture's pixels.
    [[nodiscard]] bool holds(const std::string& id) const { return pieces_.count(id) > 0; }
    /// Lets go of what id holds: its picture is gone, or painted again.
    void forget(const std::string& id);
    /// Lets go of the pieces last laid before frame before.
    void dropLaidBefore(long before);

private:
    struct Piece {
        /// The picture's pixels, as read from its texture.
        std::vector<Uint32> source;
        int width = 0, height = 0;
        /// Where it is laid: at least as large as any size it was laid at.
        SDL_Texture* texture = nullptr;
        int roomWidth = 0, roomHeight = 0;
        long lastFrame = 0;
    };
    /// Reads texture's pixels into piece; false when the renderer cannot.
    bool readBack(SDL_Texture* texture, Piece& piece);
    /// Gives piece a texture of at least width x height; false when it cannot be made.
    bool makeRoom(Piece& piece, int width, int height);
    void release(Piece& piece);

    SDL_Renderer& renderer_;
    std::map<std::string, Piece, std::less<>> pieces_;
    /// Where the piece laid last sampled its picture, kept to spare an allocation a frame.
    std::vector<int> columns_, rows_;
};

} // namespace desktop
