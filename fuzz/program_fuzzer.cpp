// Drives the whole program from arbitrary bytes turned into keys. A byte is
// the key of that character, except 0, which makes the next byte the scan
// code of a key without a character. Fails on a crash or sanitizer report,
// on a screen that shows "inf" or "nan", and on a run that goes on for a long
// stretch of virtual time without taking a key.
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/topics.h"
#include "fuzz/screen_checks.h"
#include "platform/headless/headless_run.h"

namespace {

constexpr std::size_t kMaxKeys = 4096;

char Lower(std::uint8_t c) { return static_cast<char>(std::tolower(c)); }

// The visible text a key leaves behind an echoing prompt: Backspace and the
// left arrow take a character back, Enter and Esc start afresh, other
// control characters show nothing, a key without a character shows two.
void Echo(std::string& visible, const vlx::Key& key) {
  if (key.character == 8 || (key.character == 0 && key.scan == 75)) {
    if (!visible.empty()) visible.pop_back();
  } else if (key.character == 13 || key.character == 27) {
    visible.clear();
  } else if (key.character == 0) {
    visible += '\0';
    visible += Lower(key.scan);
  } else if (key.character >= 32) {
    visible += Lower(key.character);
  }
}

// Whether adding key would make the user type "inf" or "nan" themselves,
// which an echoing prompt rightly shows.
bool SpellsNonNumber(std::string visible, const vlx::Key& key) {
  Echo(visible, key);
  return visible.find("inf") != std::string::npos || visible.find("nan") != std::string::npos;
}

std::vector<vlx::Key> KeysFrom(const std::uint8_t* data, std::size_t size) {
  std::vector<vlx::Key> keys;
  std::string echoed;
  for (std::size_t i = 0; i < size && keys.size() < kMaxKeys; ++i) {
    vlx::Key key{data[i], 0};
    if (data[i] == 0 && i + 1 < size) key = {0, data[++i]};
    if (SpellsNonNumber(echoed, key)) continue;
    keys.push_back(key);
    Echo(echoed, key);
  }
  return keys;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vlx::HeadlessOptions options;
  options.keys = KeysFrom(data, size);
  options.session.show_intro = false;
  options.session.color_file = "fuzz-VLXCOLOR.DAT";
  vlx::fuzz::HangWatch watch;
  vlx::HeadlessRun* current = nullptr;
  options.on_present = [&](const vlx::Frame& frame) {
    if (const auto bad = vlx::fuzz::NonNumberOnScreen(frame)) {
      std::fprintf(stderr, "screen shows \"%s\"\n", bad->c_str());
      std::abort();
    }
    if (current != nullptr && watch.Stuck(current->Elapsed(), current->KeysLeft())) {
      std::fprintf(stderr, "no key taken for %.0f virtual seconds\n", watch.Limit());
      std::abort();
    }
  };
  vlx::HeadlessRun run(vlx::AllTopics(), std::move(options));
  current = &run;
  run.Run();
  return 0;
}
