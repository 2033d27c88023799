#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// Just enough of a PNG reader to check what the encoder writes: stored and fixed-Huffman deflate blocks
// (the two kinds it makes), 8-bit RGBA, no interlace.
namespace drawtest {

struct Chunk {
    std::string type;
    std::vector<std::uint8_t> body;
    std::uint32_t crc = 0; ///< As written in the file.
};

/// The chunks after the signature, or nothing when the signature or the chunk framing is wrong.
std::optional<std::vector<Chunk>> chunksOf(std::span<const std::uint8_t> file);

/// The data of a zlib stream, or nothing when it is malformed, uses dynamic Huffman blocks or fails its
/// Adler-32.
std::optional<std::vector<std::uint8_t>> inflateZlib(std::span<const std::uint8_t> stream);

struct DecodedPng {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

/// The pixels of an 8-bit RGBA PNG, unfiltered.
std::optional<DecodedPng> decodePng(std::span<const std::uint8_t> file);

} // namespace drawtest
