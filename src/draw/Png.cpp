/*
 * Turns an image into the bytes of a PNG file, and can write them to disk. encodePng builds the
 * whole file in one growing buffer: the signature, then the header, pixel data and end chunks, in
 * that order. The pixel data passes through scanlines, which picks a filter for each row unless
 * the data is to be stored, and then through zlibCompress. putChunk frames each result with its
 * length and checksum. Nothing is shared between calls.
 */
#include "draw/Png.h"

#include "draw/Checksum.h"

#include <array>
#include <cstdlib>
#include <fstream>
#include <string_view>

namespace draw {

namespace {

constexpr int kChannels = 4;

// These values go into the file as each row's filter byte, so they must keep PNG's numbering.
enum Filter : std::uint8_t { kNone = 0, kSub = 1, kUp = 2, kAverage = 3, kPaeth = 4 };

void putBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<std::uint8_t>(value >> shift));
    }
}

void putChunk(std::vector<std::uint8_t>& out, std::string_view type, std::span<const std::uint8_t> body)
{
    putBigEndian(out, static_cast<std::uint32_t>(body.size()));
    // An index rather than an iterator, because the inserts below may reallocate the buffer. It
    // also keeps earlier chunks out of this chunk's CRC.
    const std::size_t typeAt = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), body.begin(), body.end());
    // The CRC covers the type and the body, not the length.
    putBigEndian(out, crc32(std::span(out).subspan(typeAt)));
}

// Picks the neighbour closest to left + up - upLeft. With left 10, up 20 and upLeft 12 the
// estimate is 18, the gaps are 8, 2 and 6, and up wins. Ties go to left, then up; a decoder
// repeats this choice, so the order is fixed.
std::uint8_t paeth(int left, int up, int upLeft)
{
    const int estimate = left + up - upLeft;
    const int toLeft = std::abs(estimate - left);
    const int toUp = std::abs(estimate - up);
    const int toUpLeft = std::abs(estimate - upLeft);
    if (toLeft <= toUp && toLeft <= toUpLeft) {
        return static_cast<std::uint8_t>(left);
    }
    return static_cast<std::uint8_t>(toUp <= toUpLeft ? up : upLeft);
}

/// Row bytes after filter: each byte minus its prediction from the left, upper and upper-left bytes.
void applyFilter(Filter filter, const std::uint8_t* row, const std::uint8_t* above, std::size_t size, std::uint8_t* out)
{
    for (std::size_t i = 0; i < size; ++i) {
        // The left neighbour is the same channel one pixel back. Neighbours outside the image
        // count as 0.
        const int left = i >= kChannels ? row[i - kChannels] : 0;
        const int up = above != nullptr ? above[i] : 0;
        const int upLeft = above != nullptr && i >= kChannels ? above[i - kChannels] : 0;
        int prediction = 0;
        switch (filter) {
        case kNone: prediction = 0; break;
        case kSub: prediction = left; break;
        case kUp: prediction = up; break;
        case kAverage: prediction = (left + up) / 2; break;
        case kPaeth: prediction = paeth(left, up, upLeft); break;
        }
        // The difference wraps modulo 256: 3 - 5 is stored as 254, and a decoder adding 5 back
        // gets 3. Predictions read the unfiltered rows, never out.
        out[i] = static_cast<std::uint8_t>(row[i] - prediction);
    }
}

/// The usual heuristic: small signed differences compress best.
std::uint32_t costOf(const std::uint8_t* filtered, std::size_t size)
{
    std::uint32_t cost = 0;
    for (std::size_t i = 0; i < size; ++i) {
        // Read as signed, a wrapped 254 is -2 and costs 2, not 254.
        cost += static_cast<std::uint32_t>(std::abs(static_cast<int>(static_cast<std::int8_t>(filtered[i]))));
    }
    return cost;
}

/// The scanlines as PNG stores them: a filter byte, then the row's filtered bytes.
std::vector<std::uint8_t> scanlines(const Image& image, bool chooseFilters)
{
    const std::size_t rowSize = static_cast<std::size_t>(image.pitch());
    std::vector<std::uint8_t> out;
    out.reserve((rowSize + 1) * static_cast<std::size_t>(image.height()));
    std::vector<std::uint8_t> trial(rowSize);
    std::vector<std::uint8_t> best(rowSize);
    for (int y = 0; y < image.height(); ++y) {
        const std::uint8_t* row = image.at(0, y);
        const std::uint8_t* above = y > 0 ? image.at(0, y - 1) : nullptr;
        Filter chosen = kNone;
        best.assign(row, row + rowSize);
        if (chooseFilters) {
            std::uint32_t bestCost = costOf(best.data(), rowSize);
            for (const Filter filter : {kSub, kUp, kAverage, kPaeth}) {
                applyFilter(filter, row, above, rowSize, trial.data());
                const std::uint32_t cost = costOf(trial.data(), rowSize);
                // Strictly less, so a tie keeps the earlier filter, with the unfiltered row first
                // of all.
                if (cost < bestCost) {
                    bestCost = cost;
                    chosen = filter;
                    // Swapping avoids a copy; both buffers stay rowSize long, and the next filter
                    // overwrites all of trial.
                    best.swap(trial);
                }
            }
        }
        out.push_back(chosen);
        out.insert(out.end(), best.begin(), best.end());
    }
    return out;
}

} // namespace

std::vector<std::uint8_t> encodePng(const Image& image, Compression compression)
{
    static constexpr std::array<std::uint8_t, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> out(kSignature.begin(), kSignature.end());

    std::vector<std::uint8_t> header;
    putBigEndian(header, static_cast<std::uint32_t>(image.width()));
    putBigEndian(header, static_cast<std::uint32_t>(image.height()));
    // 8 bits per channel, colour type 6 (RGBA), deflate, adaptive filtering, no interlace.
    header.insert(header.end(), {8, 6, 0, 0, 0});
    putChunk(out, "IHDR", header);

    const std::vector<std::uint8_t> rows = scanlines(image, compression != Compression::Stored);
    putChunk(out, "IDAT", zlibCompress(rows, compression));
    putChunk(out, "IEND", {});
    return out;
}

bool writePng(const Image& image, const std::string& path)
{
    // Encoding finishes before the file is opened, so an exception here leaves an existing file
    // untouched.
    const std::vector<std::uint8_t> bytes = encodePng(image);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file);
}

} // namespace draw
