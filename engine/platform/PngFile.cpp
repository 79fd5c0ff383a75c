#include "engine/platform/PngFile.h"

#include <cerrno>
#include <cstring>
#include <vector>

// The one place the PNG writer's code is compiled; static, so it cannot clash with another copy.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#endif
#include <stb/stb_image_write.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace engine {

std::string WritePng(const std::string& path, int width, int height, std::span<const unsigned char> rgbaBottomUp) {
  if (width <= 0 || height <= 0) return "the picture is empty";
  const auto w = static_cast<std::size_t>(width);
  const auto h = static_cast<std::size_t>(height);
  if (rgbaBottomUp.size() < w * h * 4) return "the picture has fewer pixels than its size";
  // OpenGL reads the bottom row first; PNG wants the top row first. Alpha is dropped: the
  // framebuffer's alpha is whatever blending left there, not transparency.
  std::vector<unsigned char> rgb(w * h * 3);
  for (std::size_t y = 0; y < h; ++y) {
    const unsigned char* src = rgbaBottomUp.data() + (h - 1 - y) * w * 4;
    unsigned char* dst = rgb.data() + y * w * 3;
    for (std::size_t x = 0; x < w; ++x) {
      dst[x * 3 + 0] = src[x * 4 + 0];
      dst[x * 3 + 1] = src[x * 4 + 1];
      dst[x * 3 + 2] = src[x * 4 + 2];
    }
  }
  errno = 0;
  if (stbi_write_png(path.c_str(), width, height, 3, rgb.data(), width * 3) == 0)
    return "cannot write " + path + (errno ? std::string(": ") + std::strerror(errno) : std::string());
  return {};
}

}  // namespace engine
