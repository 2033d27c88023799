#pragma once
#include <cstdint>
#include <span>
#include <vector>

namespace draw {

/// How a zlib stream packs its data.
enum class Compression {
    Stored, ///< Raw blocks: fastest to write, easiest to read back, as large as the input.
    Fixed,  ///< Repeats found in a 32 KiB window, coded with the fixed Huffman table: small and quick.
};

/// A complete zlib stream (header, deflate blocks, Adler-32) holding data.
std::vector<std::uint8_t> zlibCompress(std::span<const std::uint8_t> data, Compression compression);

} // namespace draw
