// The terminal's answers to the start-up questions, told apart from key
// reports. The questions are the keyboard protocol query (CSI ? u), when
// asked for, the graphics questions (a kitty graphics query and the cell
// size in pixels), and last the primary device attributes, which every
// terminal answers, and answers after the others.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace vlx {

// The bytes that ask the questions; graphics adds the graphics ones.
std::string StartQuestions(bool graphics);

class TerminalReplies {
 public:
  // Takes sequence (a complete escape sequence) if it is an answer.
  bool Take(std::string_view sequence);

  // The device attributes have arrived: nothing more is coming.
  bool complete() const { return attributes_seen_; }
  bool kitty() const { return kitty_; }
  bool sixel() const { return sixel_; }
  // The terminal answered the keyboard protocol query.
  bool keyboard_protocol() const { return keyboard_protocol_; }
  // Cell width and height in pixels, when the terminal told them.
  std::optional<std::pair<int, int>> cell_size() const { return cell_size_; }

 private:
  void TakeDeviceAttributes(std::string_view params);
  void TakeWindowReport(std::string_view params);

  bool attributes_seen_ = false;
  bool kitty_ = false;
  bool sixel_ = false;
  bool keyboard_protocol_ = false;
  std::optional<std::pair<int, int>> cell_size_;
};

}  // namespace vlx
