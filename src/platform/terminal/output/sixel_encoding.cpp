// Sixel encoding of two-colour pictures.
#include "platform/terminal/output/sixel_encoding.h"

namespace vlx {
namespace {

constexpr int kBandRows = 6;
constexpr char kSixelBase = 63;   // '?': a column with no dot set
constexpr int kShortestRun = 4;   // shorter runs are cheaper written out

// Appends count copies of sixel, as a repeat when that is shorter.
void AppendRun(std::string& out, char sixel, int count) {
  if (count >= kShortestRun) {
    out += '!';
    out += std::to_string(count);
    out += sixel;
  } else {
    out.append(static_cast<std::size_t>(count), sixel);
  }
}

// The sixel of the lit pixels of column x in the band starting at row top.
char SixelAt(const Bitmap& picture, int x, int top) {
  int bits = 0;
  for (int row = 0; row < kBandRows && top + row < picture.height; ++row) {
    if (picture.Lit(x, top + row)) bits |= 1 << row;
  }
  return static_cast<char>(kSixelBase + bits);
}

// Appends the lit pixels of a band, runs compressed.
void AppendBand(std::string& out, const Bitmap& picture, int top) {
  char run_sixel = SixelAt(picture, 0, top);
  int run_length = 0;
  for (int x = 0; x < picture.width; ++x) {
    const char sixel = SixelAt(picture, x, top);
    if (sixel == run_sixel) {
      ++run_length;
      continue;
    }
    AppendRun(out, run_sixel, run_length);
    run_sixel = sixel;
    run_length = 1;
  }
  // A trailing run of empty columns need not be written.
  if (run_sixel != kSixelBase) AppendRun(out, run_sixel, run_length);
}

}  // namespace

std::string EncodeSixel(const Bitmap& picture) {
  // Square pixels (9), so that a terminal ignoring the size block below
  // still keeps the picture's shape; dark pixels left as they are (1),
  // over cells cleared to black beforehand.
  std::string out = "\x1bP9;1;0q";
  out += "\"1;1;" + std::to_string(picture.width) + ";" + std::to_string(picture.height);
  out += "#1;2;100;100;100#1";
  for (int top = 0; top < picture.height; top += kBandRows) {
    if (top > 0) out += '-';  // next band
    AppendBand(out, picture, top);
  }
  out += "\x1b\\";
  return out;
}

}  // namespace vlx
