/*
 * Decodes a PNG file into tightly packed RGB bytes, using an stb_image compiled privately into
 * this unit.
 */
#include "support/PngImage.h"

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

namespace testsupport {

PngImage ReadPng(const std::filesystem::path& file) {
  PngImage png;
  int channels = 0;
  // The final 3 asks for RGB whatever channels the file holds.
  unsigned char* data = stbi_load(file.c_str(), &png.width, &png.height, &channels, 3);
  // A failed load leaves rgb empty, which empty() reports.
  if (!data) return png;
  // Copied before the decoder's buffer is freed; 4 × 2 pixels give 24 bytes.
  png.rgb.assign(data, data + static_cast<std::size_t>(png.width) * png.height * 3);
  stbi_image_free(data);
  return png;
}

}  // namespace testsupport
