#pragma once
#include "draw/Image.h"

#include <optional>
#include <string>

namespace drawtest {

/// The pixels of a PNG file as 8-bit straight RGBA, read through libpng; nothing when it is not a PNG
/// that libpng can read whole.
std::optional<draw::Image> readPng(const std::string& path);

} // namespace drawtest
