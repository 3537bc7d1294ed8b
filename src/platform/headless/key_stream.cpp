/*
 * Feeds a key script to the program one key at a time, from pieces of text fetched only when the
 * last one is used up. ScriptKeys pulls a piece, passes its bytes to the parser and stops at the
 * first finished key, keeping the rest for the next call. The pieces are views into storage owned
 * by the piece function, so a view from a file is good only until the next block is read.
 */
#include "platform/headless/key_stream.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <vector>

namespace vlx {
namespace {

constexpr std::size_t kBlockSize = 64 * 1024;

// An open key file and the block last read from it.
class KeyFile {
 public:
  KeyFile(int fd, std::string path) : fd_(fd), path_(std::move(path)), block_(kBlockSize) {}
  ~KeyFile() { close(fd_); }
  // A copy would close the same descriptor twice.
  KeyFile(const KeyFile&) = delete;
  KeyFile& operator=(const KeyFile&) = delete;

  // The next block, empty at the end; nothing on a read error, with errno.
  std::optional<std::string_view> Read() {
    // A read interrupted by a signal is simply tried again.
    for (;;) {
      const ssize_t n = read(fd_, block_.data(), block_.size());
      if (n >= 0) return std::string_view(block_.data(), static_cast<std::size_t>(n));
      if (errno != EINTR) return std::nullopt;
    }
  }
  std::string Problem(int error) const {
    return "cannot read key file " + path_ + ": " + std::strerror(error);
  }

 private:
  int fd_;
  std::string path_;
  std::vector<char> block_;
};

}  // namespace

std::optional<Key> ScriptKeys::Next() {
  while (!ended_) {
    // Asking only when the piece is empty matters: the next read overwrites the block it points
    // into.
    if (piece_.empty()) {
      piece_ = pieces_();
      if (piece_.empty()) {
        ended_ = true;
        if (auto error = parser_.Finish()) throw std::move(*error);
        break;
      }
    }
    const char byte = piece_.front();
    piece_.remove_prefix(1);
    KeyScriptParser::Step step = parser_.Take(byte);
    if (auto* error = std::get_if<KeyScriptError>(&step)) {
      // After a bad name, later calls return nothing instead of reading on.
      ended_ = true;
      throw std::move(*error);
    }
    if (const auto* key = std::get_if<Key>(&step)) return *key;
  }
  return std::nullopt;
}

ScriptPieces TextPieces(std::string text) {
  // Shared, because std::function needs a copyable callable and the returned view must outlive
  // each call.
  auto held = std::make_shared<std::string>(std::move(text));
  return [held, given = false]() mutable -> std::string_view {
    if (given) return {};
    given = true;
    return *held;
  };
}

std::variant<ScriptPieces, std::string> OpenKeyFile(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return "cannot read key file " + path + ": " + std::strerror(errno);
  auto file = std::make_shared<KeyFile>(fd, path);
  const std::optional<std::string_view> first = file->Read();
  if (!first) return file->Problem(errno);
  // The block already read is handed out first; reading again before that would overwrite it.
  return [file, first = *first, started = false]() mutable -> std::string_view {
    if (!started) {
      started = true;
      return first;
    }
    const std::optional<std::string_view> block = file->Read();
    if (!block) throw KeyScriptError{file->Problem(errno)};
    return *block;
  };
}

}  // namespace vlx
