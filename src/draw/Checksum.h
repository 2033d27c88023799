#pragma once
#include <cstdint>
#include <span>

namespace draw {

/// The CRC-32 of PNG chunks and zip (reflected polynomial 0xEDB88320). Pass the previous result as crc to
/// continue over more bytes.
std::uint32_t crc32(std::span<const std::uint8_t> bytes, std::uint32_t crc = 0);

/// The Adler-32 that ends a zlib stream. Pass the previous result as adler to continue over more bytes.
std::uint32_t adler32(std::span<const std::uint8_t> bytes, std::uint32_t adler = 1);

} // namespace draw
