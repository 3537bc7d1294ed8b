// Presenting graphics frames as pixels.
#include "platform/terminal/output/pixel_presenter.h"

#include <curses.h>

#include "platform/terminal/output/graphics_detection.h"
#include "platform/terminal/output/kitty_encoding.h"
#include "platform/terminal/output/sixel_encoding.h"
#include "platform/terminal/output/terminal_write.h"

namespace vlx {
namespace {

constexpr const char kSaveCursorAndGoHome[] = "\x1b" "7\x1b[1;1H";
constexpr const char kRestoreCursor[] = "\x1b" "8";
// Sixel pixels sit in the cells and the picture paints only its lit ones:
// erasing the screen (in the default colours, as curses' blank cells under
// the picture are) takes the old picture away.
constexpr const char kEraseScreen[] = "\x1b[0m\x1b[2J";

}  // namespace

int KittyProtocol::usable_rows() const { return kRows; }
std::string KittyProtocol::Draw(const Bitmap& picture) const { return EncodeKitty(picture); }
std::string KittyProtocol::Remove() const { return KittyDelete(); }

int SixelProtocol::usable_rows() const { return kRows - 1; }
std::string SixelProtocol::Draw(const Bitmap& picture) const { return EncodeSixel(picture); }
std::string SixelProtocol::Remove() const { return kEraseScreen; }

PixelPresenter::PixelPresenter(int fd, std::unique_ptr<PictureProtocol> protocol,
                               std::optional<std::pair<int, int>> cell_size)
    : fd_(fd), protocol_(std::move(protocol)), cell_size_(cell_size) {}

void PixelPresenter::Paint(const Frame& frame, CellPainter& painter) {
  surface_ = frame.pixels != nullptr ? *frame.pixels : PixelPlane();
  GlyphRow blanks;
  blanks.fill(U' ');
  for (int row = 0; row < kRows; ++row) painter.PaintRow(row, blanks, 0, 0);
}

void PixelPresenter::AfterRefresh(bool full) {
  if (sent_ && !full && surface_ == sent_surface_) return;
  const auto [cell_width, cell_height] = CellPixels(fd_, cell_size_);
  const PictureSize size =
      FitFourByThree(kColumns * cell_width, protocol_->usable_rows() * cell_height);
  std::string out = kSaveCursorAndGoHome;
  if (sent_) out += protocol_->Remove();  // the old picture goes first
  out += protocol_->Draw(ScaleSurface(surface_, size));
  out += kRestoreCursor;
  WriteFully(fd_, out);
  sent_surface_ = surface_;
  sent_ = true;
}

void PixelPresenter::Hide() {
  if (!sent_) return;
  // The cursor (and with it the attributes) saved, so curses' idea holds.
  WriteFully(fd_, kSaveCursorAndGoHome + protocol_->Remove() + kRestoreCursor);
  sent_ = false;
  // Sixel pixels live in the cells: have curses send every cell again.
  clearok(curscr, TRUE);
}

}  // namespace vlx
