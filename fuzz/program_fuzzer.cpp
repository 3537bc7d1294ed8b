// Drives the whole program from arbitrary bytes turned into keys. A byte is
// the key of that character, except 0, which makes the next byte the scan
// code of a key without a character. Fails on a crash or sanitizer report,
// on a screen that shows "inf" or "nan", and on a run that goes on for a long
// stretch of virtual time without taking a key. Every input starts from the
// same state: no colour file, in a folder of this process's own, so that a
// finding reproduces from its input alone, whatever ran before it.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/topics.h"
#include "fuzz/screen_checks.h"
#include "platform/headless/headless_run.h"

namespace {

constexpr std::size_t kMaxKeys = 4096;

std::vector<vlx::Key> KeysFrom(const std::uint8_t* data, std::size_t size) {
  std::vector<vlx::Key> keys;
  for (std::size_t i = 0; i < size && keys.size() < kMaxKeys; ++i) {
    if (data[i] == 0 && i + 1 < size) {
      keys.push_back({0, vlx::fuzz::Typeable(data[++i])});
    } else {
      keys.push_back({vlx::fuzz::Typeable(data[i]), 0});
    }
  }
  return keys;
}

// A folder of this process's own (parallel workers share the working
// folder), made at the first input and removed at exit.
class WorkFolder {
 public:
  WorkFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vlx-fuzz-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
      std::perror("vlx fuzzer: cannot make a work folder");
      std::abort();
    }
    path_ = pattern;
  }
  ~WorkFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  // The colour file, absent: as on a first start.
  std::filesystem::path FreshColorFile() const {
    const std::filesystem::path file = path_ / "VLXCOLOR.DAT";
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
    return file;
  }

 private:
  std::filesystem::path path_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vlx::HeadlessOptions options;
  options.keys = KeysFrom(data, size);
  options.session.show_intro = false;
  static const WorkFolder folder;
  options.session.color_file = folder.FreshColorFile();
  vlx::fuzz::HangWatch watch;
  vlx::HeadlessRun* current = nullptr;
  options.on_present = [&](const vlx::Frame& frame) {
    vlx::fuzz::AbortOnNonNumber(frame);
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
