/*
 * Writes pixel planes as PNG and reads them back through ReadPng to check size, stretching and
 * failure results. The fixture supplies a blank plane and a temporary path, which it removes after
 * each test.
 */
#include "graphics/png_writer.h"

#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "png_reader.h"

namespace vlx {
namespace {

using testing::Picture;
using testing::ReadPng;

class PngWriterTest : public ::testing::Test {
 protected:
  void TearDown() override { std::filesystem::remove(path_); }
  PixelPlane plane_ = PixelPlane(kPixelWidth * kPixelHeight, 0);
  // The process id keeps test processes running at the same time from sharing a file.
  std::filesystem::path path_ =
      std::filesystem::temp_directory_path() / ("vlx_png_test_" + std::to_string(getpid()) + ".png");
};

TEST_F(PngWriterTest, SurfaceRowsAreStretchedToA640By480Picture) {
  plane_[1 * kPixelWidth + 10] = 1;     // (10, 1)
  plane_[199 * kPixelWidth + 639] = 1;  // bottom-right corner
  ASSERT_TRUE(WritePng(plane_, path_));
  const Picture picture = ReadPng(path_);
  ASSERT_EQ(picture.width, 640);
  ASSERT_EQ(picture.height, 480);
  for (int y = 0; y < 480; ++y) {
    // Picture row y shows surface row y * 200 / 480, rounded down, so surface row 1 fills picture
    // rows 3 and 4.
    EXPECT_EQ(picture.At(10, y), y * 200 / 480 == 1 ? 255 : 0) << y;
  }
  EXPECT_EQ(picture.At(639, 479), 255);
  // 478 * 200 / 480 gives 199, but 477 gives 198, so the corner pixel covers just two rows.
  EXPECT_EQ(picture.At(639, 478), 255);
  EXPECT_EQ(picture.At(639, 477), 0);
  EXPECT_EQ(picture.At(11, 3), 0);
  EXPECT_EQ(picture.At(9, 3), 0);
}

TEST_F(PngWriterTest, WrongSizedPlaneIsRefused) {
  EXPECT_FALSE(EncodePng(PixelPlane(100, 1)));
  EXPECT_FALSE(WritePng(PixelPlane{}, path_));
  EXPECT_FALSE(std::filesystem::exists(path_));
}

TEST_F(PngWriterTest, UnwritablePathReportsFailure) {
  EXPECT_FALSE(WritePng(plane_, path_ / "no_such_directory" / "picture.png"));
}

TEST_F(PngWriterTest, EncodedBytesAreAPngFile) {
  const auto bytes = EncodePng(plane_);
  ASSERT_TRUE(bytes);
  ASSERT_GT(bytes->size(), 8u);
  // png_sig_cmp returns 0 when the eight signature bytes match.
  EXPECT_EQ(png_sig_cmp(bytes->data(), 0, 8), 0);
}

}  // namespace
}  // namespace vlx
