#pragma once
// A PNG picture read back for checks (screenshots, drawn poses): RGB bytes, top row first.

#include <filesystem>
#include <vector>

#include "engine/core/Math.h"

namespace testsupport {

struct PngImage {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> rgb;  // top row first; empty when the file could not be read

  bool empty() const { return rgb.empty(); }
  // The three bytes of the pixel x, y counted from the top-left corner of the picture.
  const unsigned char* PixelTopLeft(int x, int y) const {
    return rgb.data() + (static_cast<std::size_t>(y) * width + x) * 3;
  }
  // The colour (0..1) of the pixel at a screen point, counted from the bottom-left corner.
  engine::Vec3 At(int x, int yFromBottom) const {
    const unsigned char* p = PixelTopLeft(x, height - 1 - yFromBottom);
    return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f};
  }
};

PngImage ReadPng(const std::filesystem::path& file);

}  // namespace testsupport
