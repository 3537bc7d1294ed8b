// Test helper: a PNG file read back as grey levels through libpng's simple
// reader.
#pragma once

#include <png.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace vlx::testing {

// A grey picture; width and height are 0 when the file could not be read.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> grey;
  int At(int x, int y) const { return grey[static_cast<std::size_t>(y) * width + x]; }
};

// Finishes reading an image whose header libpng has read.
inline Picture FinishReading(png_image& image) {
  image.format = PNG_FORMAT_GRAY;
  Picture picture{static_cast<int>(image.width), static_cast<int>(image.height),
                  std::vector<std::uint8_t>(PNG_IMAGE_SIZE(image))};
  if (!png_image_finish_read(&image, nullptr, picture.grey.data(), 0, nullptr)) return {};
  return picture;
}

inline Picture ReadPng(const std::filesystem::path& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
  return FinishReading(image);
}

// The same for PNG contents held in memory.
inline Picture ReadPngBytes(const std::string& bytes) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return {};
  return FinishReading(image);
}

}  // namespace vlx::testing
