// Pictures for pixel terminals: size, scaling, sixel and kitty encoding.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "platform/terminal/output/kitty_encoding.h"
#include "platform/terminal/output/pixel_picture.h"
#include "platform/terminal/output/sixel_encoding.h"
#include "png_reader.h"

namespace vlx {
namespace {

// Starts all dark and lights the listed (x, y) points in a row-major plane. Nothing checks bounds,
// so every point must lie inside width by height.
Bitmap Picture(int width, int height, std::initializer_list<std::pair<int, int>> lit) {
  Bitmap picture{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height, 0)};
  for (auto [x, y] : lit) picture.pixels[static_cast<std::size_t>(y) * width + x] = 1;
  return picture;
}

TEST(FitFourByThreeTest, LargestFourByThreeInsideTheArea) {
  // The height limits here: 400 * 4 / 3 gives 533, then 533 * 3 / 4 = 399.75 gives 399, as both
  // sides round down.
  EXPECT_EQ(FitFourByThree(640, 400), (PictureSize{533, 399}));
  EXPECT_EQ(FitFourByThree(800, 600), (PictureSize{800, 600}));
  EXPECT_EQ(FitFourByThree(400, 600), (PictureSize{400, 300}));
  EXPECT_EQ(FitFourByThree(0, 0), (PictureSize{0, 0}));
}

TEST(ScaleSurfaceTest, EachSurfacePixelCoversItsScaledBlock) {
  PixelPlane surface(kPixelWidth * kPixelHeight, 0);
  surface[5 * kPixelWidth + 10] = 1;
  // 1280 by 400 doubles both directions, so pixel (10, 5) must fill exactly x 20-21 and y 10-11;
  // the dark checks probe just outside that block.
  const Bitmap picture = ScaleSurface(surface, {1280, 400});
  EXPECT_TRUE(picture.Lit(20, 10));
  EXPECT_TRUE(picture.Lit(21, 11));
  EXPECT_FALSE(picture.Lit(22, 10));
  EXPECT_FALSE(picture.Lit(20, 12));
  EXPECT_FALSE(picture.Lit(19, 10));
}

TEST(ScaleSurfaceTest, ThinLinesSurviveASmallerPicture) {
  PixelPlane surface(kPixelWidth * kPixelHeight, 0);
  for (int y = 0; y < kPixelHeight; ++y) surface[y * kPixelWidth + kPixelWidth - 1] = 1;
  for (int x = 0; x < kPixelWidth; ++x) surface[7 * kPixelWidth + x] = 1;
  // Shrinking must light a target pixel if any surface pixel under it is lit. Target column 511
  // begins at 511 * 640 / 512 = 638.75, so sampling only column 638 would lose the line at 639.
  // Likewise target row 5 begins at 6.67 and must still pick up row 7.
  const Bitmap picture = ScaleSurface(surface, {512, 150});
  for (int y = 0; y < 150; ++y) ASSERT_TRUE(picture.Lit(511, y)) << "right edge, row " << y;
  for (int x = 0; x < 512; ++x) ASSERT_TRUE(picture.Lit(x, 5)) << "row 7 as row 5, column " << x;
  EXPECT_FALSE(picture.Lit(510, 20));
}

TEST(ScaleSurfaceTest, WrongSizedSurfaceGivesDarkPicture) {
  // A plane of the wrong size is not read as a picture: the result keeps the requested 16 by 12
  // but stays dark, though all 7 given pixels are lit.
  const Bitmap picture = ScaleSurface(PixelPlane(7, 1), {16, 12});
  EXPECT_EQ(picture.pixels, std::vector<std::uint8_t>(16 * 12, 0));
}

constexpr std::string_view kSixelStart = "\x1bP9;1;0q";
constexpr std::string_view kSixelPalette = "#1;2;100;100;100#1";

TEST(EncodeSixelTest, OneBandOnlyTheLitPixels) {
  // Column 0 fully lit, column 1 lit at the top only, column 2 dark.
  const Bitmap picture = Picture(3, 6, {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {1, 0}});
  // Each character is 63 plus six vertical pixels, the top one in the lowest bit: column 0 is 63 +
  // 63 = '~', column 1 is 63 + 1 = '@'. The dark column 2 at the end is not written.
  EXPECT_EQ(EncodeSixel(picture), std::string(kSixelStart) + "\"1;1;3;6" + std::string(kSixelPalette) +
                                      "~@\x1b\\");
}

TEST(EncodeSixelTest, RunsAreCompressedAndBandsSeparated) {
  Bitmap picture = Picture(10, 7, {});
  for (int x = 0; x < 10; ++x) picture.pixels[x] = 1;  // top row lit
  const std::string out = EncodeSixel(picture);
  EXPECT_NE(out.find("#1!10@"), std::string::npos) << out;
  // The second band holds only row 6, dark: nothing to paint.
  const std::string second_band = out.substr(out.find('-') + 1);
  EXPECT_EQ(second_band, "\x1b\\");
  EXPECT_EQ(std::count(out.begin(), out.end(), '-'), 1);
}

TEST(Base64Test, StandardVectors) {
  EXPECT_EQ(Base64(""), "");
  EXPECT_EQ(Base64("f"), "Zg==");
  EXPECT_EQ(Base64("fo"), "Zm8=");
  EXPECT_EQ(Base64("foo"), "Zm9v");
  EXPECT_EQ(Base64("foobar"), "Zm9vYmFy");
  // The explicit length keeps the zero byte, which would otherwise end the string.
  EXPECT_EQ(Base64(std::string("\xff\x00\x80", 3)), "/wCA");
}

// Decodes standard base64 (test helper).
std::string FromBase64(const std::string& text) {
  const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  unsigned bits = 0;
  int count = 0;
  for (char c : text) {
    if (c == '=') break;
    // Expects only alphabet characters before the padding. For "Zg==", 25 and 32 make 12 bits,
    // 1632; shifting out the 4 spare bits gives 102, 'f', and the leftover bits are dropped at
    // '='.
    bits = (bits << 6) | static_cast<unsigned>(alphabet.find(c));
    count += 6;
    if (count >= 8) {
      count -= 8;
      out += static_cast<char>((bits >> count) & 0xff);
    }
  }
  return out;
}

// The payloads of all chunks of a kitty command sequence, joined.
std::string KittyPayload(const std::string& commands, int& chunks, bool& last_ends) {
  std::string payload;
  chunks = 0;
  std::size_t at = 0;
  while ((at = commands.find("\x1b_G", at)) != std::string::npos) {
    const std::size_t semicolon = commands.find(';', at);
    const std::size_t end = commands.find("\x1b\\", at);
    const std::string keys = commands.substr(at + 3, semicolon - at - 3);
    const std::string chunk = commands.substr(semicolon + 1, end - semicolon - 1);
    EXPECT_LE(chunk.size(), 4096u);
    EXPECT_NE(keys.find("q=2"), std::string::npos) << "every chunk keeps the terminal quiet";
    // Overwritten for each chunk, so after the loop it tells about the last one; with no chunks
    // the caller's value stays.
    last_ends = keys.find("m=0") != std::string::npos;
    payload += chunk;
    ++chunks;
    at = end;
  }
  return payload;
}

TEST(EncodeKittyTest, CarriesThePictureAsPng) {
  Bitmap picture = Picture(300, 200, {{0, 0}, {299, 199}});
  std::minstd_rand noise(7);
  // Noise replaces the two lit corners and hardly compresses: 60000 random pixels need about 7500
  // bytes, or 10000 base64 characters, which forces several chunks. The fixed seed keeps the
  // picture the same on every run.
  for (auto& pixel : picture.pixels) pixel = noise() % 2;
  const std::string commands = EncodeKitty(picture);
  EXPECT_EQ(commands.rfind("\x1b_Ga=T,f=100,i=4437,C=1,", 0), 0u) << commands.substr(0, 60);
  int chunks = 0;
  bool last_ends = false;
  const testing::Picture png = testing::ReadPngBytes(FromBase64(KittyPayload(commands, chunks, last_ends)));
  EXPECT_GT(chunks, 1);
  EXPECT_TRUE(last_ends);
  ASSERT_EQ(png.width, 300);
  ASSERT_EQ(png.height, 200);
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 300; ++x) {
      ASSERT_EQ(png.At(x, y), picture.Lit(x, y) ? 255 : 0) << x << ", " << y;
    }
  }
}

}  // namespace
}  // namespace vlx
