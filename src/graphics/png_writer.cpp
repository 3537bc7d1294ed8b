// Encoding goes through libpng, which reports errors by longjmp. Everything
// with a destructor is therefore created before setjmp in EncodeRows, and
// the C callbacks below never let a C++ exception escape.
#include "graphics/png_writer.h"

#include <png.h>

#include <csetjmp>
#include <new>
#include <string_view>

#include "toolkit/regular_file.h"

namespace vlx {
namespace {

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

int RowBytes(int width) { return (width + 7) / 8; }  // one bit per pixel

// Packs one row of width pixels into 1-bit grey, leftmost in the top bit.
void PackRow(const std::uint8_t* pixels, int width, png_byte* packed) {
  for (int byte = 0; byte < RowBytes(width); ++byte) {
    png_byte bits = 0;
    for (int bit = 0; bit < 8 && byte * 8 + bit < width; ++bit) {
      if (pixels[byte * 8 + bit] != 0) bits = static_cast<png_byte>(bits | (0x80 >> bit));
    }
    packed[byte] = bits;
  }
}

// The prepared picture: each source row packed once, and each picture row
// pointing at the source row it shows.
struct PackedPicture {
  int width = 0;
  std::vector<png_byte> source_rows;
  std::vector<png_bytep> picture_rows;
};

// Source rows of width pixels, each shown by the picture rows that map to it.
PackedPicture Pack(const std::vector<std::uint8_t>& pixels, int width, int source_height,
                   int picture_height) {
  const int row_bytes = RowBytes(width);
  PackedPicture picture{width, {}, {}};
  picture.source_rows.resize(static_cast<std::size_t>(source_height) * row_bytes);
  for (int y = 0; y < source_height; ++y) {
    PackRow(&pixels[static_cast<std::size_t>(y) * width], width, &picture.source_rows[y * row_bytes]);
  }
  for (int y = 0; y < picture_height; ++y) {
    const int source = static_cast<int>(static_cast<long>(y) * source_height / picture_height);
    picture.picture_rows.push_back(&picture.source_rows[source * row_bytes]);
  }
  return picture;
}

// Runs libpng over the prepared rows; false on any libpng error.
bool EncodeRows(png_structp png, png_infop info, PackedPicture& picture, Output* output) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_write_fn(png, output, AppendBytes, FlushNothing);
  png_set_IHDR(png, info, picture.width, static_cast<png_uint_32>(picture.picture_rows.size()), 1,
               PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_set_rows(png, info, picture.picture_rows.data());
  png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
  return true;
}

// The PNG of pixels (width x source_height), stretched to picture_height.
std::optional<std::vector<std::uint8_t>> Encode(const std::vector<std::uint8_t>& pixels, int width,
                                                int source_height, int picture_height) {
  if (width <= 0 || source_height <= 0 ||
      pixels.size() != static_cast<std::size_t>(width) * source_height) {
    return std::nullopt;
  }
  try {
    PackedPicture picture = Pack(pixels, width, source_height, picture_height);
    std::vector<std::uint8_t> bytes;
    Output output{&bytes};
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, OnPngError, OnPngWarning);
    if (png == nullptr) return std::nullopt;
    png_infop info = png_create_info_struct(png);
    const bool encoded = info != nullptr && EncodeRows(png, info, picture, &output);
    png_destroy_write_struct(&png, info != nullptr ? &info : nullptr);
    if (!encoded || output.failed) return std::nullopt;
    return bytes;
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  }
}

}  // namespace

std::optional<std::vector<std::uint8_t>> EncodePng(const PixelPlane& pixels) {
  return Encode(pixels, kPixelWidth, kPixelHeight, kPictureHeight);
}

std::optional<std::vector<std::uint8_t>> EncodeTwoColorPng(int width, int height,
                                                          const std::vector<std::uint8_t>& pixels) {
  return Encode(pixels, width, height, height);
}

bool WritePng(const PixelPlane& pixels, const std::filesystem::path& path) {
  const std::optional<std::vector<std::uint8_t>> bytes = EncodePng(pixels);
  if (!bytes) return false;
  const std::string_view contents(reinterpret_cast<const char*>(bytes->data()), bytes->size());
  return ReplaceRegularFile(path, contents, OtherEntry::StreamWritten);
}

}  // namespace vlx
