/*
 * Builds a zlib stream in one growing byte vector: a two-byte header, the deflate data, then the
 * Adler-32 of the uncompressed input, high byte first. The data is either copied into stored
 * blocks or packed by a greedy search that replaces repeats with length and distance pairs. In the
 * packed form every symbol goes through one BitWriter, which holds back incomplete bytes, so it
 * must be flushed before the checksum is appended.
 */
#include "draw/Deflate.h"

#include "draw/Checksum.h"

#include <algorithm>
#include <array>

namespace draw {

namespace {

constexpr int kWindow = 32768;
constexpr int kMinMatch = 3;
constexpr int kMaxMatch = 258;
constexpr int kHashBits = 15;
// How many earlier places with the same three bytes are tried: beyond this, longer searches buy little.
constexpr int kChainLimit = 24;
constexpr std::size_t kMaxStored = 65535;

/// Writes bits least significant first, as deflate packs them.
class BitWriter {
public:
    explicit BitWriter(std::vector<std::uint8_t>& out)
        : m_out(out)
    {
    }

    // Bits of the value at or above count must be zero, since they would be ORed into whatever is
    // written next. At most 7 bits wait between calls, so the 64-bit buffer has ample room for a
    // 32-bit value.
    void put(std::uint32_t bits, int count)
    {
        m_buffer |= static_cast<std::uint64_t>(bits) << m_count;
        m_count += count;
        while (m_count >= 8) {
            m_out.push_back(static_cast<std::uint8_t>(m_buffer));
            m_buffer >>= 8;
            m_count -= 8;
        }
    }

    /// Pads to the next byte boundary with zero bits.
    void flush()
    {
        if (m_count > 0) {
            put(0, 8 - m_count);
        }
    }

private:
    std::vector<std::uint8_t>& m_out;
    std::uint64_t m_buffer = 0;
    int m_count = 0;
};

/// A Huffman code ready to write: bit-reversed, since deflate sends codes most significant bit first.
struct Code {
    std::uint16_t bits = 0;
    std::uint8_t length = 0;
};

// BitWriter sends the lowest bit first, so a code has to be mirrored for its top bit to lead.
// Literal 65 has the 8-bit code 0x71 (01110001), stored as 0x8E (10001110). Extra bits are plain
// numbers and are not mirrored.
constexpr std::uint16_t reversed(std::uint32_t code, int length)
{
    std::uint32_t out = 0;
    for (int i = 0; i < length; ++i) {
        out = (out << 1) | ((code >> i) & 1);
    }
    return static_cast<std::uint16_t>(out);
}

// The fixed code has four ranges with lengths 8, 9, 7 and 8 bits. A decoder derives the same table
// from the format, so none is written to the stream.
constexpr std::array<Code, 288> makeLiteralCodes()
{
    std::array<Code, 288> codes{};
    for (std::uint32_t symbol = 0; symbol < 288; ++symbol) {
        if (symbol < 144) {
            codes[symbol] = {reversed(0x30 + symbol, 8), 8};
        } else if (symbol < 256) {
            codes[symbol] = {reversed(0x190 + symbol - 144, 9), 9};
        } else if (symbol < 280) {
            codes[symbol] = {reversed(symbol - 256, 7), 7};
        } else {
            codes[symbol] = {reversed(0xC0 + symbol - 280, 8), 8};
        }
    }
    return codes;
}

constexpr std::array<Code, 288> kLiteralCodes = makeLiteralCodes();

constexpr std::array<std::uint16_t, 29> kLengthBase{3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 15, 17, 19, 23, 27, 31, 35,
    43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<std::uint8_t, 29> kLengthExtra{
    0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<std::uint16_t, 30> kDistanceBase{1, 2, 3, 4, 5, 7, 9, 13, 17, 25, 33, 49, 65, 97, 129, 193,
    257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<std::uint8_t, 30> kDistanceExtra{
    0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

/// The index of the last base not above value.
template <std::size_t N>
std::size_t slotOf(const std::array<std::uint16_t, N>& bases, int value)
{
    const auto after = std::upper_bound(bases.begin(), bases.end(), static_cast<std::uint16_t>(value));
    return static_cast<std::size_t>(after - bases.begin()) - 1;
}

void putLiteral(BitWriter& bits, int symbol)
{
    const Code code = kLiteralCodes[static_cast<std::size_t>(symbol)];
    bits.put(code.bits, code.length);
}

// Length 20 falls in slot 12 (base 19), so symbol 269 goes out, then 1 in two extra bits. Distance
// 100 falls in slot 13 (base 97), so 13 goes out as a mirrored 5-bit code, then 3 in five extra
// bits. Length 258 has its own last slot with no extra bits.
void putMatch(BitWriter& bits, int length, int distance)
{
    const std::size_t lengthSlot = slotOf(kLengthBase, length);
    putLiteral(bits, 257 + static_cast<int>(lengthSlot));
    bits.put(static_cast<std::uint32_t>(length - kLengthBase[lengthSlot]), kLengthExtra[lengthSlot]);
    const std::size_t distanceSlot = slotOf(kDistanceBase, distance);
    bits.put(reversed(static_cast<std::uint32_t>(distanceSlot), 5), 5);
    bits.put(static_cast<std::uint32_t>(distance - kDistanceBase[distanceSlot]), kDistanceExtra[distanceSlot]);
}

// Reads three bytes, so callers check that pos + 3 does not pass the end. Different triples may
// share a hash; the byte comparison in the search sorts those out.
std::uint32_t hashAt(std::span<const std::uint8_t> data, std::size_t pos)
{
    const std::uint32_t key = (static_cast<std::uint32_t>(data[pos]) << 16)
        | (static_cast<std::uint32_t>(data[pos + 1]) << 8) | data[pos + 2];
    return (key * 2654435761u) >> (32 - kHashBits);
}

/// Greedy LZ77 over hash chains, all in one fixed-Huffman block.
void writeFixedBlock(std::span<const std::uint8_t> data, std::vector<std::uint8_t>& out)
{
    BitWriter bits(out);
    bits.put(1, 1); // last block
    bits.put(1, 2); // fixed Huffman codes
    // head holds the newest position for each hash and previous links each position to the one
    // before it with the same hash; -1 ends a chain. previous is a ring, so a position's link
    // survives until the position 32768 later is inserted.
    std::vector<int> head(std::size_t{1} << kHashBits, -1);
    std::vector<int> previous(kWindow, -1);
    const std::size_t size = data.size();
    const auto insert = [&](std::size_t pos) {
        if (pos + kMinMatch <= size) {
            const std::uint32_t hash = hashAt(data, pos);
            previous[pos % kWindow] = head[hash];
            head[hash] = static_cast<int>(pos);
        }
    };
    std::size_t pos = 0;
    while (pos < size) {
        int bestLength = 0;
        int bestDistance = 0;
        if (pos + kMinMatch <= size) {
            const int limit = static_cast<int>(std::min<std::size_t>(kMaxMatch, size - pos));
            int candidate = head[hashAt(data, pos)];
            for (int tries = 0; candidate >= 0 && tries < kChainLimit; ++tries) {
                const int distance = static_cast<int>(pos) - candidate;
                // Chains run from newest to oldest, so all further candidates would be too far as
                // well. Stopping here also avoids following links whose ring slots have been
                // reused.
                if (distance > kWindow) {
                    break;
                }
                int length = 0;
                // The candidate may run past pos into the bytes being matched, which deflate
                // allows: ten equal bytes become one literal and a match of length 9 at distance
                // 1.
                while (length < limit && data[static_cast<std::size_t>(candidate + length)] == data[pos + length]) {
                    ++length;
                }
                // Only a strictly longer match wins, so among equal lengths the nearest stays,
                // which never needs more distance bits.
                if (length > bestLength) {
                    bestLength = length;
                    bestDistance = distance;
                    if (length == limit) {
                        break;
                    }
                }
                candidate = previous[static_cast<std::size_t>(candidate) % kWindow];
            }
        }
        if (bestLength >= kMinMatch) {
            putMatch(bits, bestLength, bestDistance);
            // Positions inside the match are indexed too, so later repeats can start in its
            // middle.
            for (int i = 0; i < bestLength; ++i) {
                insert(pos + i);
            }
            pos += bestLength;
        } else {
            putLiteral(bits, data[pos]);
            insert(pos);
            ++pos;
        }
    }
    putLiteral(bits, 256); // end of block
    bits.flush();
}

// Each block is a header byte, the length and its complement, both low byte first, then the raw
// bytes. The loop runs at least once, so empty input still gets the final block a decoder needs.
// 70000 bytes become blocks of 65535 and 4465.
void writeStoredBlocks(std::span<const std::uint8_t> data, std::vector<std::uint8_t>& out)
{
    std::size_t pos = 0;
    do {
        const std::size_t length = std::min(kMaxStored, data.size() - pos);
        const bool last = pos + length == data.size();
        // Three header bits, padded to a byte: stored blocks are byte-aligned.
        out.push_back(last ? 1 : 0);
        out.push_back(static_cast<std::uint8_t>(length));
        out.push_back(static_cast<std::uint8_t>(length >> 8));
        out.push_back(static_cast<std::uint8_t>(~length));
        out.push_back(static_cast<std::uint8_t>(~length >> 8));
        out.insert(out.end(), data.begin() + static_cast<std::ptrdiff_t>(pos),
            data.begin() + static_cast<std::ptrdiff_t>(pos + length));
        pos += length;
    } while (pos < data.size());
}

} // namespace

std::vector<std::uint8_t> zlibCompress(std::span<const std::uint8_t> data, Compression compression)
{
    std::vector<std::uint8_t> out;
    out.reserve(compression == Compression::Stored ? data.size() + data.size() / kMaxStored * 5 + 16
                                                   : data.size() / 4 + 64);
    // CMF: deflate with a 32 KiB window; FLG: no dictionary, check bits making CMF * 256 + FLG a multiple of 31.
    out.push_back(0x78);
    out.push_back(0x01);
    if (compression == Compression::Stored) {
        writeStoredBlocks(data, out);
    } else {
        writeFixedBlock(data, out);
    }
    const std::uint32_t adler = adler32(data);
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<std::uint8_t>(adler >> shift));
    }
    return out;
}

} // namespace draw
