#pragma once
// Writes pictures as PNG files.

#include <span>
#include <string>

namespace engine {

// Writes RGBA pixels (width x height, rows bottom first as OpenGL reads them) as an RGB PNG, top
// row first. Returns an empty string, or why the file could not be written.
std::string WritePng(const std::string& path, int width, int height, std::span<const unsigned char> rgbaBottomUp);

}  // namespace engine
