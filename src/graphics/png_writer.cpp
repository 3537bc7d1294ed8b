// Encoding goes through libpng, which reports errors by longjmp. Everything
// with a destructor is therefore created before setjmp in EncodeRows, and
// the C callbacks below never let a C++ exception escape.
#include "graphics/png_writer.h"

#include <png.h>

#include <csetjmp>
#include <fstream>
#include <new>

namespace vlx {
namespace {

constexpr int kRowBytes = kPictureWidth / 8;  // one bit per pixel

struct Output {
  std::vector<std::uint8_t>* bytes;
  bool failed = false;
};

// libpng's error handler: go back to the setjmp in EncodeRows, quietly.
[[noreturn]] void OnPngError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void OnPngWarning(png_structp, png_const_charp) {}

// libpng's write callback: append to the output, reporting an allocation
// failure to libpng instead of throwing through it.
void AppendBytes(png_structp png, png_bytep data, png_size_t length) {
  auto* output = static_cast<Output*>(png_get_io_ptr(png));
  try {
    output->bytes->insert(output->bytes->end(), data, data + length);
  } catch (...) {
    output->failed = true;
  }
  if (output->failed) png_error(png, "out of memory");
}

void FlushNothing(png_structp) {}

// Packs one surface row into 1-bit grey, leftmost pixel in the top bit.
void PackRow(const PixelPlane& pixels, int y, png_byte* packed) {
  for (int byte = 0; byte < kRowBytes; ++byte) {
    png_byte bits = 0;
    for (int bit = 0; bit < 8; ++bit) {
      if (pixels[static_cast<std::size_t>(y) * kPixelWidth + byte * 8 + bit] != 0) {
        bits = static_cast<png_byte>(bits | (0x80 >> bit));
      }
    }
    packed[byte] = bits;
  }
}

// Runs libpng over the prepared rows; false on any libpng error.
bool EncodeRows(png_structp png, png_infop info, png_bytepp rows, Output* output) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_write_fn(png, output, AppendBytes, FlushNothing);
  png_set_IHDR(png, info, kPictureWidth, kPictureHeight, 1, PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_rows(png, info, rows);
  png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
  return true;
}

// The prepared picture: each surface row packed once, and each output row
// pointing at the surface row it repeats.
struct PackedPicture {
  std::vector<png_byte> surface_rows;
  std::vector<png_bytep> picture_rows;
};

PackedPicture Pack(const PixelPlane& pixels) {
  PackedPicture picture;
  picture.surface_rows.resize(static_cast<std::size_t>(kPixelHeight) * kRowBytes);
  for (int y = 0; y < kPixelHeight; ++y) PackRow(pixels, y, &picture.surface_rows[y * kRowBytes]);
  for (int y = 0; y < kPictureHeight; ++y) {
    const int source = y * kPixelHeight / kPictureHeight;
    picture.picture_rows.push_back(&picture.surface_rows[source * kRowBytes]);
  }
  return picture;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> EncodePng(const PixelPlane& pixels) {
  if (pixels.size() != static_cast<std::size_t>(kPixelWidth) * kPixelHeight) return std::nullopt;
  try {
    PackedPicture picture = Pack(pixels);
    std::vector<std::uint8_t> bytes;
    Output output{&bytes};
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, OnPngError, OnPngWarning);
    if (png == nullptr) return std::nullopt;
    png_infop info = png_create_info_struct(png);
    const bool encoded = info != nullptr && EncodeRows(png, info, picture.picture_rows.data(), &output);
    png_destroy_write_struct(&png, info != nullptr ? &info : nullptr);
    if (!encoded || output.failed) return std::nullopt;
    return bytes;
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  }
}

bool WritePng(const PixelPlane& pixels, const std::filesystem::path& path) {
  const std::optional<std::vector<std::uint8_t>> bytes = EncodePng(pixels);
  if (!bytes) return false;
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()));
  file.close();
  return !file.fail();
}

}  // namespace vlx
