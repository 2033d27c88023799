/*
 * Checks the checksums, the deflate compressor and the PNG writer by feeding their output to the
 * independent reader in drawtest and comparing what comes back. Both compression modes run over
 * the same data, and the PNG tests share one small generated image. Fixed expected bytes and check
 * values cover what a round trip alone would miss, such as an error made alike on both sides.
 */
#include "PngReader.h"

#include "draw/Checksum.h"
#include "draw/Deflate.h"
#include "draw/Png.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

namespace {

using namespace draw;

std::vector<std::uint8_t> bytesOf(std::string_view text) { return {text.begin(), text.end()}; }

std::vector<std::uint8_t> noise(std::size_t count, unsigned seed)
{
    // mt19937 gives the same sequence for a seed with any standard library, so a failure can be
    // repeated.
    std::mt19937 random(seed);
    std::vector<std::uint8_t> out(count);
    for (std::uint8_t& b : out) {
        b = static_cast<std::uint8_t>(random());
    }
    return out;
}

TEST(Checksum, MatchesPublishedCheckValues)
{
    const std::vector<std::uint8_t> digits = bytesOf("123456789");
    EXPECT_EQ(crc32(digits), 0xCBF43926u);
    EXPECT_EQ(adler32(bytesOf("Wikipedia")), 0x11E60398u);
    const std::span<const std::uint8_t> all(digits);
    // The second argument carries on from an earlier result, so a checksum taken in two pieces
    // must equal the one taken in a single pass.
    EXPECT_EQ(crc32(all.subspan(4), crc32(all.first(4))), crc32(all));
    // Long enough for the Adler sums to be reduced many times on the way.
    const std::vector<std::uint8_t> big(100000, 0xFF);
    const std::span<const std::uint8_t> bigSpan(big);
    EXPECT_EQ(adler32(bigSpan.subspan(777), adler32(bigSpan.first(777))), adler32(big));
    EXPECT_EQ(adler32(big), 0x149A302Cu);
}

TEST(Deflate, EveryKindOfDataComesBackUnchanged)
{
    // Noise offers hardly any repeats of its own, so the appended copy is the one long match, and
    // it lies just out of reach.
    std::vector<std::uint8_t> farRepeat = noise(40000, 1);
    farRepeat.insert(farRepeat.end(), farRepeat.begin(), farRepeat.begin() + 300); // distance 40000: too far
    const std::vector<std::uint8_t> window = noise(32768, 2);
    // 32768 is also the largest distance the reader can decode: base 24577 plus 13 extra bits, at
    // most 8191.
    std::vector<std::uint8_t> edgeRepeat = window;
    edgeRepeat.insert(edgeRepeat.end(), window.begin(), window.begin() + 1000); // distance exactly 32768
    struct Case {
        const char* name;
        std::vector<std::uint8_t> data;
    };
    // A stored block's length has 16 bits, so 140000 bytes need at least three blocks. The size
    // check after the loop picks the long run by its index 3, so new cases belong at the end.
    const Case cases[] = {
        {"empty", {}},
        {"one byte", {0x42}},
        {"text", bytesOf("the reaper reaps, the reaper keeps; the souls drift, the souls drift on")},
        {"long run", std::vector<std::uint8_t>(100000, 7)},
        {"noise over several stored blocks", noise(140000, 3)},
        {"repeat beyond the window", farRepeat},
        {"repeat at the window's edge", edgeRepeat},
    };
    for (const Case& c : cases) {
        for (const Compression compression : {Compression::Stored, Compression::Fixed}) {
            SCOPED_TRACE(std::string(c.name) + (compression == Compression::Stored ? " stored" : " fixed"));
            const auto back = drawtest::inflateZlib(zlibCompress(c.data, compression));
            ASSERT_TRUE(back.has_value());
            EXPECT_TRUE(*back == c.data);
        }
    }
    // A round trip would also succeed without any matches; this bound on 100000 equal bytes shows
    // that they are used.
    EXPECT_LT(zlibCompress(cases[3].data, Compression::Fixed).size(), 1000u);
}

class PngFile : public ::testing::Test {
protected:
    // Odd sizes, every channel varying, some transparency: each filter gets used somewhere.
    static Image sampleImage()
    {
        Image image(13, 7);
        std::mt19937 random(5);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                std::uint8_t* p = image.at(x, y);
                p[0] = static_cast<std::uint8_t>(x * 19);
                p[1] = static_cast<std::uint8_t>(y * 37);
                // Columns 0 to 6 keep a flat blue and the rest is noise, so a row holds both
                // predictable and unpredictable bytes.
                p[2] = x > 6 ? static_cast<std::uint8_t>(random()) : 90;
                p[3] = static_cast<std::uint8_t>(255 - x * y);
            }
        }
        return image;
    }
};

TEST_F(PngFile, HasSignatureChunksAndChecksums)
{
    const Image image = sampleImage();
    for (const Compression compression : {Compression::Stored, Compression::Fixed}) {
        const std::vector<std::uint8_t> file = encodePng(image, compression);
        const auto chunks = drawtest::chunksOf(file);
        ASSERT_TRUE(chunks.has_value());
        ASSERT_EQ(chunks->size(), 3u);
        EXPECT_EQ((*chunks)[0].type, "IHDR");
        EXPECT_EQ((*chunks)[1].type, "IDAT");
        EXPECT_EQ((*chunks)[2].type, "IEND");
        EXPECT_TRUE((*chunks)[2].body.empty());
        // Width 13 and height 7 as big-endian words, then depth 8, colour type 6 (RGBA) and zeros
        // for compression, filter and interlace.
        EXPECT_EQ((*chunks)[0].body,
            (std::vector<std::uint8_t>{0, 0, 0, 13, 0, 0, 0, 7, 8, 6, 0, 0, 0}));
        for (const drawtest::Chunk& chunk : *chunks) {
            // The CRC covers type and body but not the length field. chunksOf passes on the stored
            // value without comparing it, so the comparison is made here.
            std::vector<std::uint8_t> covered(chunk.type.begin(), chunk.type.end());
            covered.insert(covered.end(), chunk.body.begin(), chunk.body.end());
            EXPECT_EQ(chunk.crc, crc32(covered)) << chunk.type;
        }
    }
    // The IEND chunk is the same in every PNG file.
    const std::vector<std::uint8_t> file = encodePng(image);
    const std::vector<std::uint8_t> iend{0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82};
    EXPECT_TRUE(std::equal(iend.begin(), iend.end(), file.end() - 12));
}

TEST_F(PngFile, DecodesToTheSamePixels)
{
    const Image image = sampleImage();
    for (const Compression compression : {Compression::Stored, Compression::Fixed}) {
        const auto png = drawtest::decodePng(encodePng(image, compression));
        ASSERT_TRUE(png.has_value());
        EXPECT_EQ(png->width, 13);
        EXPECT_EQ(png->height, 7);
        EXPECT_TRUE(png->rgba == image.bytes());
    }
}

TEST_F(PngFile, WritesTheEncodedBytes)
{
    const Image image = sampleImage();
    const std::string path = ::testing::TempDir() + "draw-test.png";
    ASSERT_TRUE(writePng(image, path));
    std::ifstream in(path, std::ios::binary);
    // Stream buffer iterators skip no whitespace, so bytes that look like spaces or newlines are
    // kept.
    const std::vector<std::uint8_t> written{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_TRUE(written == encodePng(image));
    std::remove(path.c_str());
    // A folder that does not exist must be reported through the result.
    EXPECT_FALSE(writePng(image, "/nonexistent-folder/draw-test.png"));
}

} // namespace
