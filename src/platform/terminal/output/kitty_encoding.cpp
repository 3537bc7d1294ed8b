// Kitty graphics protocol commands for two-colour pictures.
#include "platform/terminal/output/kitty_encoding.h"

#include <algorithm>
#include <vector>

#include "graphics/png_writer.h"

namespace vlx {
namespace {

constexpr std::size_t kChunk = 4096;
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The picture as PNG bytes; empty if it cannot be encoded.
std::string PngBytes(const Bitmap& picture) {
  const auto png = EncodeTwoColorPng(picture.width, picture.height, picture.pixels);
  return png ? std::string(png->begin(), png->end()) : std::string();
}

}  // namespace

std::string Base64(std::string_view bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    const std::size_t left = std::min<std::size_t>(3, bytes.size() - i);
    unsigned group = 0;
    for (std::size_t k = 0; k < 3; ++k) {
      // Missing bytes count as zero, so the group always has its 24 bits.
      group = (group << 8) | (k < left ? static_cast<unsigned char>(bytes[i + k]) : 0u);
    }
    for (std::size_t k = 0; k < 4; ++k) {
      // With left bytes present, left + 1 letters carry data and the rest is padding: the single
      // byte 0x4D splits into 19 and 16, giving "TQ==".
      out += k <= left ? kAlphabet[(group >> (18 - 6 * k)) & 63] : '=';
    }
  }
  return out;
}

std::string EncodeKitty(const Bitmap& picture) {
  const std::string payload = Base64(PngBytes(picture));
  const std::string id = std::to_string(kKittyImageId);
  std::string out;
  // The at == 0 test sends one command even for an empty payload. kChunk is a multiple of 4, so no
  // base64 group is split between chunks.
  for (std::size_t at = 0; at < payload.size() || at == 0; at += kChunk) {
    const bool last = at + kChunk >= payload.size();
    out += "\x1b_G";
    if (at == 0) {
      out += "a=T,f=100,i=" + id + ",C=1,";
    }
    // m=1 announces another chunk and m=0 ends the picture; q=2 keeps replies from arriving among
    // the user's input.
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
