#include "desktop/app/MovingPieces.h"

#include "desktop/SoftwareScreen.h"
#include "desktop/app/TextureFormats.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

class MovingPiecesTest : public ::testing::Test {
protected:
    SoftwareScreen screen_;
    SDL_Renderer* renderer_ = screen_.renderer.get();

    /// A static texture of 2 x 2 pixels, rows packed.
    SDL_Texture* picture(const std::vector<Uint32>& pixels) {
        SDL_Texture* t = desktop::makeTexture(*renderer_, desktop::kTextureFormat, SDL_TEXTUREACCESS_STATIC, 2, 2);
        SDL_UpdateTexture(t, nullptr, pixels.data(), 2 * 4);
        return t;
    }
    /// The top-left width x height pixels of texture.
    static std::vector<Uint32> corner(SDL_Texture* texture, int width, int height) {
        const SDL_Rect part{0, 0, width, height};
        void* pixels = nullptr;
        int pitch = 0;
        std::vector<Uint32> read;
        if (SDL_LockTexture(texture, &part, &pixels, &pitch) != 0) return read;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                read.push_back(
                    static_cast<const Uint32*>(static_cast<const void*>(static_cast<Uint8*>(pixels) + y * pitch))[x]);
        SDL_UnlockTexture(texture);
        return read;
    }
};

TEST_F(MovingPiecesTest, LaysThePictureMirroredTintedAndFadedInTheCornerOfItsRoom) {
    SDL_Texture* art = picture({0xff102030, 0x80405060, 0xff708090, 0xffa0b0c0});
    // The picture's own colour and alpha mods are not laid in: the caller sets them for each copy.
    SDL_SetTextureAlphaMod(art, 10);
    desktop::MovingPieces pieces(*renderer_);
    // Red halved, at half alpha, mirrored: truncated as the renderer's modulation is.
    const desktop::Fit mirrored{2, 2, true, 0, 0x80ffffff};
    SDL_Texture* laid = pieces.lay("p", art, mirrored, 128, 1);
    ASSERT_TRUE(laid);
    EXPECT_EQ(corner(laid, 2, 2), (std::vector<Uint32>{0x40205060, 0x80082030, 0x8050b0c0, 0x80388090}));
    Uint8 alpha = 0;
    SDL_GetTextureAlphaMod(art, &alpha);
    EXPECT_EQ(alpha, 10);

    // Laid larger, each pixel samples the nearest of the picture's, and it gets more room; laid small again,
    // it keeps that room and lays into its corner.
    SDL_Texture* large = pieces.lay("p", art, {4, 4}, 255, 2);
    ASSERT_TRUE(large);
    const std::vector<Uint32> doubled = corner(large, 4, 4);
    EXPECT_EQ((std::vector<Uint32>{doubled[0], doubled[1], doubled[2], doubled[3], doubled[8], doubled[15]}),
              (std::vector<Uint32>{0xff102030, 0xff102030, 0x80405060, 0x80405060, 0xff708090, 0xffa0b0c0}));
    SDL_Texture* again = pieces.lay("p", art, {2, 2}, 255, 3);
    int w = 0, h = 0;
    SDL_QueryTexture(again, nullptr, nullptr, &w, &h);
    EXPECT_EQ(w, 4);
    EXPECT_EQ(h, 4);
    EXPECT_EQ(corner(again, 2, 2), (std::vector<Uint32>{0xff102030, 0x80405060, 0xff708090, 0xffa0b0c0}));

    // Its pixels were read once: painted anew, the picture is read again once forgotten.
    SDL_Texture* repainted = picture({0xff000000, 0xff000000, 0xff000000, 0xff000000});
    EXPECT_EQ(corner(pieces.lay("p", repainted, {2, 2}, 255, 4), 2, 2)[0], 0xff102030u);
    pieces.forget("p");
    EXPECT_EQ(corner(pieces.lay("p", repainted, {2, 2}, 255, 5), 2, 2)[0], 0xff000000u);
    EXPECT_TRUE(pieces.holds("p"));
    pieces.dropLaidBefore(6);
    EXPECT_FALSE(pieces.holds("p"));
    SDL_DestroyTexture(art);
    SDL_DestroyTexture(repainted);
}

} // namespace
