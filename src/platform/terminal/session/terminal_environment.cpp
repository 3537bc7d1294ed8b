// Reading the terminal's surroundings from the environment.
#include "platform/terminal/session/terminal_environment.h"

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace vlx {
namespace {

constexpr int kLocalEscapeDelayMs = 25;
constexpr int kRemoteEscapeDelayMs = 150;
constexpr int kLongestEscapeDelayMs = 10'000;

bool IsSet(const char* value) { return value != nullptr && *value != '\0'; }

}  // namespace

bool InsideMultiplexer(const char* tmux, const char* sty, const char* term) {
  if (IsSet(tmux) || IsSet(sty)) return true;
  // A string_view must not be built from null, so a missing type becomes empty text, which matches
  // neither prefix.
  const std::string_view type = term != nullptr ? term : "";
  // Prefixes, so that variants such as screen-256color match too.
  return type.starts_with("screen") || type.starts_with("tmux");
}

bool InsideMultiplexer() {
  return InsideMultiplexer(std::getenv("TMUX"), std::getenv("STY"), std::getenv("TERM"));
}

bool InsideScreen(const char* tmux, const char* sty, const char* term) {
  // Tested before TMUX, so STY decides when both are set.
  if (IsSet(sty)) return true;
  return !IsSet(tmux) && term != nullptr && std::string_view(term).starts_with("screen");
}

int EscapeDelayMs(const char* escdelay, bool remote) {
  if (IsSet(escdelay)) {
    int value = -1;
    const char* end = escdelay + std::strlen(escdelay);
    const auto [stop, error] = std::from_chars(escdelay, end, value);
    // The whole text must be a number from 0 up: "50ms" stops at the m, "-5" is negative and a
    // value too big for int sets error, so all three get the default below.
    if (error == std::errc() && stop == end && value >= 0) {
      // 0 is kept as given, while 20000 is cut to 10000.
      return value < kLongestEscapeDelayMs ? value : kLongestEscapeDelayMs;
    }
  }
  return remote ? kRemoteEscapeDelayMs : kLocalEscapeDelayMs;
}

int EscapeDelayMs() {
  // Either variable is enough; one set to empty text counts as unset.
  const bool remote = IsSet(std::getenv("SSH_TTY")) || IsSet(std::getenv("SSH_CONNECTION"));
  return EscapeDelayMs(std::getenv("ESCDELAY"), remote);
}

}  // namespace vlx
