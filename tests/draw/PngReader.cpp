/*
 * Decodes PNG bytes back into RGBA pixels so that tests can compare them with what was encoded.
 * decodePng has chunksOf split the file, joins the IDAT bodies, has inflateZlib unpack them and
 * undoes the row filters with unfilter. Inflation reads through one BitReader whose position
 * carries over from block to block, and the growing output is also the window that matches copy
 * from. Malformed input travels up as false or an empty optional.
 */
#include "PngReader.h"

#include "draw/Checksum.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace drawtest {

namespace {

// Needs four bytes from at onwards; callers check that first. 00 00 01 02 gives 258.
std::uint32_t bigEndian(std::span<const std::uint8_t> bytes, std::size_t at)
{
    return (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) | (std::uint32_t{bytes[at + 2]} << 8)
        | bytes[at + 3];
}

class BitReader {
public:
    explicit BitReader(std::span<const std::uint8_t> bytes)
        : m_bytes(bytes)
    {
    }

    bool failed() const { return m_failed; }
    std::size_t bytePosition() const { return (m_bit + 7) / 8; }
    void skipToByte() { m_bit = bytePosition() * 8; }
    void skipBytes(std::size_t count) { m_bit += count * 8; }

    /// count bits, least significant first.
    std::uint32_t bits(int count)
    {
        // From a byte 0x03, three bits read here give 3, while extend gives 6 from the same bits,
        // because Huffman codes are packed the other way round from plain numbers.
        std::uint32_t value = 0;
        for (int i = 0; i < count; ++i) {
            value |= static_cast<std::uint32_t>(bit()) << i;
        }
        return value;
    }
    /// One Huffman code bit after another, most significant first, appended to code.
    std::uint32_t extend(std::uint32_t code, int count)
    {
        for (int i = 0; i < count; ++i) {
            code = (code << 1) | static_cast<std::uint32_t>(bit());
        }
        return code;
    }

private:
    int bit()
    {
        // Past the end the reader yields zeros and stays failed, so a caller can read several
        // fields and ask failed() once afterwards.
        if (m_bit / 8 >= m_bytes.size()) {
            m_failed = true;
            return 0;
        }
        const int value = (m_bytes[m_bit / 8] >> (m_bit % 8)) & 1;
        ++m_bit;
        return value;
    }

    std::span<const std::uint8_t> m_bytes;
    std::size_t m_bit = 0;
    bool m_failed = false;
};

int fixedLiteral(BitReader& in)
{
    // The value tells how long the code is: seven bits up to 23 are complete. With an eighth bit,
    // 0x30 to 0xBF are literals 0 to 143 and 0xC0 to 0xC7 are symbols 280 to 287. What remains
    // needs a ninth bit and runs from 0x190 (144) to 0x1FF (255).
    const std::uint32_t seven = in.extend(0, 7);
    if (seven <= 23) {
        return 256 + static_cast<int>(seven);
    }
    const std::uint32_t eight = in.extend(seven, 1);
    if (eight >= 0x30 && eight <= 0xBF) {
        return static_cast<int>(eight - 0x30);
    }
    if (eight >= 0xC0 && eight <= 0xC7) {
        return 280 + static_cast<int>(eight - 0xC0);
    }
    return 144 + static_cast<int>(in.extend(eight, 1) - 0x190);
}

// Indexed by symbol - 257: symbol 265 is slot 8, base 11 with one extra bit, so a length of 11 or
// 12.
constexpr std::array<int, 29> kLengthBase{3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 15, 17, 19, 23, 27, 31, 35, 43, 51, 59, 67,
    83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<int, 29> kLengthExtra{0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5,
    5, 5, 5, 0};
constexpr std::array<int, 30> kDistanceBase{1, 2, 3, 4, 5, 7, 9, 13, 17, 25, 33, 49, 65, 97, 129, 193, 257, 385, 513,
    769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<int, 30> kDistanceExtra{0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10,
    11, 11, 12, 12, 13, 13};

bool inflateFixed(BitReader& in, std::vector<std::uint8_t>& out)
{
    for (;;) {
        const int symbol = fixedLiteral(in);
        // A stream that is cut off reads as zeros, and seven zeros are the end-of-block code, so
        // failed() must be asked before the symbol is acted on. Symbols 286 and 287 can be decoded
        // but have no slot in the length tables.
        if (in.failed() || symbol > 285) {
            return false;
        }
        if (symbol < 256) {
            out.push_back(static_cast<std::uint8_t>(symbol));
            continue;
        }
        if (symbol == 256) {
            return true;
        }
        const auto lengthSlot = static_cast<std::size_t>(symbol - 257);
        const int length = kLengthBase[lengthSlot] + static_cast<int>(in.bits(kLengthExtra[lengthSlot]));
        // Distance codes are five bits, most significant first, unlike the extra bits that follow.
        // Values 30 and 31 lie beyond the tables.
        const auto distanceSlot = static_cast<std::size_t>(in.extend(0, 5));
        if (distanceSlot >= kDistanceBase.size()) {
            return false;
        }
        const int distance = kDistanceBase[distanceSlot] + static_cast<int>(in.bits(kDistanceExtra[distanceSlot]));
        // out also holds the earlier blocks, so a match may reach back across a block boundary but
        // not before the first byte.
        if (distance > static_cast<int>(out.size())) {
            return false;
        }
        for (int i = 0; i < length; ++i) {
            // Copied byte by byte because a match may overlap its own output: distance 1 and
            // length 5 repeat the last byte five times.
            out.push_back(out[out.size() - static_cast<std::size_t>(distance)]);
        }
    }
}

bool inflateStored(BitReader& in, std::span<const std::uint8_t> deflate, std::vector<std::uint8_t>& out)
{
    in.skipToByte();
    const std::size_t at = in.bytePosition();
    if (at + 4 > deflate.size()) {
        return false;
    }
    const std::size_t length = deflate[at] | (std::size_t{deflate[at + 1]} << 8);
    const std::size_t inverse = deflate[at + 2] | (std::size_t{deflate[at + 3]} << 8);
    // The length is followed by its complement: 05 00 FA FF announces five bytes.
    if ((length ^ 0xFFFF) != inverse || at + 4 + length > deflate.size()) {
        return false;
    }
    out.insert(out.end(), deflate.begin() + static_cast<std::ptrdiff_t>(at + 4),
        deflate.begin() + static_cast<std::ptrdiff_t>(at + 4 + length));
    in.skipBytes(4 + length);
    return true;
}

std::uint8_t paeth(int left, int up, int upLeft)
{
    const int estimate = left + up - upLeft;
    const int toLeft = std::abs(estimate - left);
    const int toUp = std::abs(estimate - up);
    const int toUpLeft = std::abs(estimate - upLeft);
    // Ties go to left, then up, then upLeft, and the encoder must break them the same way. Left
    // 50, up 60 and upLeft 60 estimate 50, so left wins.
    if (toLeft <= toUp && toLeft <= toUpLeft) {
        return static_cast<std::uint8_t>(left);
    }
    return static_cast<std::uint8_t>(toUp <= toUpLeft ? up : upLeft);
}

bool unfilter(std::span<const std::uint8_t> rows, int width, int height, std::vector<std::uint8_t>& out)
{
    const std::size_t rowSize = static_cast<std::size_t>(width) * 4;
    if (rows.size() != (rowSize + 1) * static_cast<std::size_t>(height)) {
        return false;
    }
    out.assign(rowSize * static_cast<std::size_t>(height), 0);
    for (std::size_t y = 0; y < static_cast<std::size_t>(height); ++y) {
        const std::uint8_t filter = rows[y * (rowSize + 1)];
        const std::uint8_t* in = rows.data() + y * (rowSize + 1) + 1;
        std::uint8_t* row = out.data() + y * rowSize;
        const std::uint8_t* above = y > 0 ? row - rowSize : nullptr;
        for (std::size_t i = 0; i < rowSize; ++i) {
            // Neighbours come from the rebuilt output, not the filtered input, and left is four
            // bytes back to stay in the same channel. Outside the image they count as 0.
            const int left = i >= 4 ? row[i - 4] : 0;
            const int up = above != nullptr ? above[i] : 0;
            const int upLeft = above != nullptr && i >= 4 ? above[i - 4] : 0;
            int prediction = 0;
            switch (filter) {
            case 0: break;
            case 1: prediction = left; break;
            case 2: prediction = up; break;
            case 3: prediction = (left + up) / 2; break;
            case 4: prediction = paeth(left, up, upLeft); break;
            default: return false;
            }
            // The sum wraps modulo 256: 200 + 100 becomes 44.
            row[i] = static_cast<std::uint8_t>(in[i] + prediction);
        }
    }
    return true;
}

} // namespace

std::optional<std::vector<Chunk>> chunksOf(std::span<const std::uint8_t> file)
{
    static constexpr std::array<std::uint8_t, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (file.size() < kSignature.size() || !std::equal(kSignature.begin(), kSignature.end(), file.begin())) {
        return std::nullopt;
    }
    std::vector<Chunk> chunks;
    std::size_t at = kSignature.size();
    while (at < file.size()) {
        if (at + 12 > file.size()) {
            return std::nullopt;
        }
        const std::size_t length = bigEndian(file, at);
        if (at + 12 + length > file.size()) {
            return std::nullopt;
        }
        Chunk chunk;
        chunk.type.assign(file.begin() + static_cast<std::ptrdiff_t>(at + 4), file.begin() + static_cast<std::ptrdiff_t>(at + 8));
        chunk.body.assign(file.begin() + static_cast<std::ptrdiff_t>(at + 8),
            file.begin() + static_cast<std::ptrdiff_t>(at + 8 + length));
        chunk.crc = bigEndian(file, at + 8 + length);
        chunks.push_back(std::move(chunk));
        at += 12 + length;
    }
    return chunks;
}

std::optional<std::vector<std::uint8_t>> inflateZlib(std::span<const std::uint8_t> stream)
{
    // 0x78 0x01 passes: the low nibble 8 means deflate, 0x7801 is 31 * 991, and the preset
    // dictionary bit 0x20 is clear. Six bytes are the header plus the Adler-32.
    if (stream.size() < 6 || (stream[0] & 0x0F) != 8 || ((stream[0] << 8) | stream[1]) % 31 != 0 || (stream[1] & 0x20) != 0) {
        return std::nullopt;
    }
    const std::span<const std::uint8_t> deflate = stream.subspan(2, stream.size() - 6);
    BitReader in(deflate);
    std::vector<std::uint8_t> out;
    bool last = false;
    while (!last) {
        last = in.bits(1) == 1;
        const std::uint32_t type = in.bits(2);
        // Types 2 and 3 come out false here.
        const bool ok = type == 0 ? inflateStored(in, deflate, out) : type == 1 && inflateFixed(in, out);
        if (!ok || in.failed()) {
            return std::nullopt;
        }
    }
    // The position rounds up, so spare bits in the last byte are accepted but a whole byte left
    // over is not.
    if (in.bytePosition() != deflate.size() || bigEndian(stream, stream.size() - 4) != draw::adler32(out)) {
        return std::nullopt;
    }
    return out;
}

std::optional<DecodedPng> decodePng(std::span<const std::uint8_t> file)
{
    const auto chunks = chunksOf(file);
    if (!chunks || chunks->empty() || chunks->front().type != "IHDR" || chunks->front().body.size() != 13) {
        return std::nullopt;
    }
    const std::vector<std::uint8_t>& header = chunks->front().body;
    const std::array<std::uint8_t, 5> rgba8{8, 6, 0, 0, 0};
    if (!std::equal(rgba8.begin(), rgba8.end(), header.begin() + 8)) {
        return std::nullopt;
    }
    DecodedPng png;
    png.width = static_cast<int>(bigEndian(header, 0));
    png.height = static_cast<int>(bigEndian(header, 4));
    std::vector<std::uint8_t> stream;
    for (const Chunk& chunk : *chunks) {
        if (chunk.type == "IDAT") {
            stream.insert(stream.end(), chunk.body.begin(), chunk.body.end());
        }
    }
    const auto rows = inflateZlib(stream);
    if (!rows || !unfilter(*rows, png.width, png.height, png.rgba)) {
        return std::nullopt;
    }
    return png;
}

} // namespace drawtest
