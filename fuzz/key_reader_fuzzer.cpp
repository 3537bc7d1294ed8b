// The terminal key reader on arbitrary bytes, cut into chunks that arrive
// at arbitrary moments: scanning, the answers to the start-up questions,
// key reports and decoding. No crash; never more keys than bytes; and an
// answer that arrives once the reader has settled gives no key.
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_failure.h"
#include "platform/terminal/input/key_decoding.h"
#include "platform/terminal/input/terminal_input.h"

namespace {

// Every answer the start-up questions can get, one after the other.
constexpr std::string_view kAnswers =
    "\x1b[?1u"                      // the keyboard protocol
    "\x1b_Gi=31;OK\x1b\\"           // kitty graphics
    "\x1b[6;16;8t"                  // the cell size
    "\x1b[?62;4;22c";               // device attributes, always last

// Takes the reader's keys, decoding each; their count.
std::size_t DecodeKeys(vlx::TerminalInput& input) {
  std::size_t count = 0;
  auto& keys = input.keys();
  while (!keys.empty()) {
    vlx::DecodeTerminalInput(keys.front().is_key_code, keys.front().value);
    keys.pop_front();
    ++count;
  }
  return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vlx::TerminalInput input(-1, 25);
  long now = 0;
  std::size_t taken = 0, keys = 0;
  // Each chunk: a byte giving its length (1-16) and the gap before it in
  // milliseconds (0-63, so that some pass the Esc delay), then its bytes.
  for (std::size_t i = 0; i < size;) {
    const std::size_t length = 1 + (data[i] & 15);
    now += data[i] >> 2;
    ++i;
    const std::size_t n = std::min(length, size - i);
    input.Take(std::string_view(reinterpret_cast<const char*>(data + i), n), now);
    i += n;
    taken += n;
    keys += DecodeKeys(input);
    vlx::fuzz::Require(keys <= taken, "more keys than bytes");
  }
  // Whatever is held is given up on, then the answers come.
  now += 10000;
  input.Take({}, now);
  DecodeKeys(input);
  input.Take(kAnswers, now);
  input.Take({}, now + 10000);
  vlx::fuzz::Require(input.keys().empty(), "a key from a terminal's answer");
  return 0;
}
