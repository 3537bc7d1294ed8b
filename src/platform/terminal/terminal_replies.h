// Reading the terminal's answers to the start-up graphics questions out of
// its input. The questions are a kitty graphics query, a request for the
// cell size in pixels and the primary device attributes, which every
// terminal answers last. Bytes that belong to no answer were typed by the
// user and are kept, in order, for the key queue.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vlx {

// The bytes that ask the three questions.
std::string GraphicsQuestions();

class TerminalReplies {
 public:
  // Takes more input bytes.
  void Feed(std::string_view bytes);
  // Ends the reading: an unfinished sequence counts as typed.
  void Finish();

  // The device attributes have arrived: nothing more is coming.
  bool complete() const { return attributes_seen_; }
  bool kitty() const { return kitty_; }
  bool sixel() const { return sixel_; }
  // Cell width and height in pixels, when the terminal told them.
  std::optional<std::pair<int, int>> cell_size() const { return cell_size_; }
  // What the user typed meanwhile.
  const std::string& typed() const { return typed_; }

 private:
  // Consumes one answer at the start of pending_; false if unfinished.
  bool TakeAnswer();
  void TakeDeviceAttributes(std::string_view params);
  void TakeWindowReport(std::string_view params);

  std::string pending_;
  std::string typed_;
  bool attributes_seen_ = false;
  bool kitty_ = false;
  bool sixel_ = false;
  std::optional<std::pair<int, int>> cell_size_;
};

}  // namespace vlx
