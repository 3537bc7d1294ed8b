// Graphics frames as real pixels through a terminal graphics protocol
// (kitty or sixel). Curses keeps blank cells under the picture; the
// picture itself is written straight to the terminal after curses has
// sent its cells, at the top left, with the cursor saved and restored so
// that curses' idea of it stays true. It is sent again only when the
// surface changed or the terminal was cleared.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/terminal/output/graphics_presenter.h"
#include "platform/terminal/output/pixel_picture.h"

namespace vlx {

// One way of turning a picture into terminal output.
class PictureProtocol {
 public:
  virtual ~PictureProtocol() = default;
  // Rows of the 25 the picture may cover (sixel keeps off the last row,
  // whose cursor motion after an image could scroll the screen).
  virtual int usable_rows() const = 0;
  // Bytes that draw picture at the cursor.
  virtual std::string Draw(const Bitmap& picture) const = 0;
  // Bytes that remove the picture (with the cursor saved; it may move).
  virtual std::string Remove() const = 0;
};

class KittyProtocol : public PictureProtocol {
 public:
  int usable_rows() const override;
  std::string Draw(const Bitmap& picture) const override;
  std::string Remove() const override;
};

class SixelProtocol : public PictureProtocol {
 public:
  int usable_rows() const override;
  std::string Draw(const Bitmap& picture) const override;
  std::string Remove() const override;
};

class PixelPresenter : public GraphicsPresenter {
 public:
  // Draws on terminal fd; cell_size is what start-up detection learned.
  PixelPresenter(int fd, std::unique_ptr<PictureProtocol> protocol,
                 std::optional<std::pair<int, int>> cell_size);
  void Paint(const Frame& frame, CellPainter& painter) override;
  void AfterRefresh(bool full) override;
  void Hide() override;

 private:
  int fd_;
  std::unique_ptr<PictureProtocol> protocol_;
  std::optional<std::pair<int, int>> cell_size_;
  PixelPlane surface_;       // the surface of the frame being shown
  PixelPlane sent_surface_;  // the surface last drawn on the terminal
  bool sent_ = false;
};

}  // namespace vlx
