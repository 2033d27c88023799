/*
 * Writes a small sample image with writePng, reads it back through the test reader and compares
 * size and bytes, so an error in encoding shows up as a differing pixel. Further cases cover a
 * longer file already lying at the path and a folder that does not exist. The fixture supplies the
 * image and the path, and clears the file away afterwards.
 */
#include "draw/Png.h"

#include "PngReader.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <unistd.h>

namespace {

using namespace draw;

class PngFile : public ::testing::Test {
protected:
    // Odd sizes, every channel varying, some transparency.
    static Image sampleImage() {
        Image image(13, 7);
        // The fixed seed gives the same pixels on every run, so a failure can be repeated.
        std::mt19937 random(5);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                std::uint8_t* p = image.at(x, y);
                p[0] = static_cast<std::uint8_t>(x * 19);
                p[1] = static_cast<std::uint8_t>(y * 37);
                // Columns 0 to 6 hold a constant and columns 7 to 12 noise, so each row has both a
                // repetitive and an irregular stretch.
                p[2] = x > 6 ? static_cast<std::uint8_t>(random()) : 90;
                // The product reaches 12 * 6 = 72 at most, so alpha runs from 255 down to 183
                // without wrapping.
                p[3] = static_cast<std::uint8_t>(255 - x * y);
            }
        }
        return image;
    }

    // A name of this test's and this process's own: ctest runs the tests side by side, and other builds'
    // tests may run in the same temporary folder.
    const std::string path_ = ::testing::TempDir() + "draw-test-" +
                              ::testing::UnitTest::GetInstance()->current_test_info()->name() + "-" +
                              std::to_string(getpid()) + ".png";
    // Removing a path where nothing was written only returns false, as in the test that writes
    // elsewhere.
    ~PngFile() override { std::filesystem::remove(path_); }
};

TEST_F(PngFile, ReadsBackToTheSamePixels) {
    const Image image = sampleImage();
    ASSERT_TRUE(writePng(image, path_));
    const std::optional<Image> back = drawtest::readPng(path_);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->width(), 13);
    EXPECT_EQ(back->height(), 7);
    EXPECT_TRUE(back->bytes() == image.bytes());
}

TEST_F(PngFile, ReplacesAnOlderFile) {
    {
        // The inner block closes the stream, so all 100000 bytes are on disk before writePng opens
        // the same path.
        std::ofstream old(path_, std::ios::binary);
        old << std::string(100000, 'x');
    }
    const Image image = sampleImage();
    ASSERT_TRUE(writePng(image, path_));
    // The raw pixels are only 13 * 7 * 4 = 364 bytes; a tail left from the old file would keep the
    // size at 100000.
    EXPECT_LT(std::filesystem::file_size(path_), 10000u);
    const std::optional<Image> back = drawtest::readPng(path_);
    ASSERT_TRUE(back.has_value());
    EXPECT_TRUE(back->bytes() == image.bytes());
}

TEST_F(PngFile, FailsWhereNoFileCanBeWritten) {
    EXPECT_FALSE(writePng(sampleImage(), "/nonexistent-folder/draw-test.png"));
}

} // namespace
