// Kitty graphics protocol commands for two-colour pictures.
#include "platform/terminal/kitty_encoding.h"

#include <zlib.h>

#include <algorithm>
#include <vector>

namespace vlx {
namespace {

// A picture becomes a string of escape sequences: its pixels are widened to RGB, compressed with
// zlib, written as base64 and cut into chunks. EncodeKitty runs that chain and labels the image
// with the id that KittyDelete names, so both must use the same constant.
constexpr std::size_t kChunk = 4096;
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The picture as RGB bytes, white for lit pixels and black for dark.
std::string RgbBytes(const Bitmap& picture) {
  std::string rgb;
  rgb.reserve(picture.pixels.size() * 3);
  for (std::uint8_t pixel : picture.pixels) rgb.append(3, pixel != 0 ? '\xff' : '\0');
  return rgb;
}

std::string Compress(const std::string& bytes) {
  // Room for the worst case; compress2 then overwrites size with the real length, to which out is
  // cut.
  uLongf size = compressBound(bytes.size());
  std::string out(size, '\0');
  if (compress2(reinterpret_cast<Bytef*>(out.data()), &size,
                reinterpret_cast<const Bytef*>(bytes.data()), bytes.size(), Z_BEST_SPEED) != Z_OK) {
    return {};
  }
  out.resize(size);
  return out;
}

}  // namespace

std::string Base64(std::string_view bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    const std::size_t left = std::min<std::size_t>(3, bytes.size() - i);
    unsigned group = 0;
    for (std::size_t k = 0; k < 3; ++k) {
      group = (group << 8) | (k < left ? static_cast<unsigned char>(bytes[i + k]) : 0u);
    }
    for (std::size_t k = 0; k < 4; ++k) {
      // With left bytes in the group, left + 1 characters carry data and the rest are padding: the
      // single byte "A" gives "QQ==".
      out += k <= left ? kAlphabet[(group >> (18 - 6 * k)) & 63] : '=';
    }
  }
  return out;
}

std::string EncodeKitty(const Bitmap& picture) {
  const std::string payload = Base64(Compress(RgbBytes(picture)));
  const std::string id = std::to_string(kKittyImageId);
  std::string out;
  // The test for 0 sends one command even for an empty payload. 10000 characters go out as 4096,
  // 4096 and 1808, with m=1, 1 and 0.
  for (std::size_t at = 0; at < payload.size() || at == 0; at += kChunk) {
    const bool last = at + kChunk >= payload.size();
    out += "\x1b_G";
    if (at == 0) {
      out += "a=T,f=24,o=z,s=" + std::to_string(picture.width) + ",v=" +
             std::to_string(picture.height) + ",i=" + id + ",C=1,";
    }
    out += last ? "q=2,m=0;" : "q=2,m=1;";
    out += payload.substr(at, kChunk);
    out += "\x1b\\";
  }
  return out;
}

std::string KittyDelete() {
  return "\x1b_Ga=d,d=I,i=" + std::to_string(kKittyImageId) + ",q=2\x1b\\";
}

}  // namespace vlx
