// Pixel graphics on a pseudo-terminal: the kitty and sixel presenters
// sending the picture once and taking it away for text.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/terminal/output/kitty_encoding.h"
#include "platform/terminal/output/pixel_presenter.h"
#include "platform/terminal/terminal_front_end.h"
#include "pty_harness.h"
#include "terminal_frames.h"

namespace vlx {
namespace {

class PixelPtyTest : public ::testing::Test {
 protected:
  // A front end on the pseudo-terminal; graphics through protocol.
  void Open(std::unique_ptr<PictureProtocol> protocol) {
    ASSERT_TRUE(pty_.ok());
    std::string error;
    auto session = TerminalSession::OpenOn(pty_.slave(), "xterm-256color", error);
    ASSERT_NE(session, nullptr) << error;
    std::unique_ptr<GraphicsPresenter> presenter;
    if (protocol) {
      presenter = std::make_unique<PixelPresenter>(pty_.slave(), std::move(protocol),
                                                   std::make_pair(8, 16));
    }
    front_end_ = std::make_unique<TerminalFrontEnd>(std::move(session), std::move(presenter));
  }
  Frame GraphicsFrame() {
    Frame frame;
    frame.graphics = true;
    frame.pixels = &surface_;
    return frame;
  }
  // Shows a text marker and waits for it, so all earlier output is in.
  std::string OutputUpToMarker(std::string_view marker) {
    Show(TextFrame(marker));
    EXPECT_TRUE(pty_.WaitFor(marker));
    const std::string out = pty_.Output();
    pty_.Forget();
    return out;
  }
  void Show(const Frame& frame) { ShowNow(*front_end_, frame); }

  PtyHarness pty_{25, 80};
  PixelPlane surface_ = PixelPlane(kPixelWidth * kPixelHeight, 0);
  std::unique_ptr<TerminalFrontEnd> front_end_;
};

TEST_F(PixelPtyTest, KittyPictureIsSentOnceAndDeletedForText) {
  Open(std::make_unique<KittyProtocol>());
  surface_[0] = 1;
  Show(GraphicsFrame());
  std::string out = OutputUpToMarker("FIRST");
  // 80 x 25 cells of 8 x 16 pixels hold a 533 x 399 picture at 4:3: a
  // PNG whose header (signature, IHDR length and name, 533, 399) begins
  // the payload.
  const std::string png_start("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x02\x15\0\0\x01\x8f", 24);
  EXPECT_NE(out.find("\x1b_Ga=T,f=100,"), std::string::npos);
  EXPECT_NE(out.find(Base64(png_start)), std::string::npos) << "a 533 x 399 PNG";
  EXPECT_NE(out.find(KittyDelete()), std::string::npos) << "removed for the text frame";

  Show(GraphicsFrame());
  Show(GraphicsFrame());
  out = OutputUpToMarker("SECOND");
  EXPECT_EQ(out.find("a=T"), out.rfind("a=T")) << "an unchanged surface is sent once";
}

TEST_F(PixelPtyTest, SixelPictureKeepsOffTheLastRowAndTextRepaintsInFull) {
  Open(std::make_unique<SixelProtocol>());
  Show(TextFrame("BEFORE"));
  ASSERT_TRUE(pty_.WaitFor("BEFORE"));
  pty_.Forget();
  Show(GraphicsFrame());
  const std::string out = OutputUpToMarker("AFTER");
  // 24 rows of 16 pixels: 384 high, 512 wide.
  const std::size_t picture = out.find("\x1bP9;1;0q\"1;1;512;384");
  ASSERT_NE(picture, std::string::npos);
  // The sixel pixels sit in the cells: the text after clears the screen.
  EXPECT_NE(out.find("\x1b[2J", picture), std::string::npos);
}

}  // namespace
}  // namespace vlx
