// A long soak: a million random keys across both menus and every topic,
// run through the headless front end, printing the resident memory as it
// goes so that growth shows. Usage: voltarix_soak [keys] [seed]
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "app/topics.h"
#include "fuzz/screen_checks.h"
#include "platform/headless/headless_run.h"

namespace {

long ResidentKilobytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  }
  return -1;
}

// Keys a user would press, weighted toward menu letters, digits and Enter;
// lower-case f and a only as capitals (see Typeable).
std::vector<vlx::Key> RandomKeys(std::size_t count, unsigned seed) {
  static const std::string kTyped = "ABCDEFGHIJKLMNOPQRSbcdeghijklmnopqrs0123456789.-eE ,";
  std::mt19937 random(seed);
  std::vector<vlx::Key> keys;
  keys.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    const unsigned pick = random() % 100;
    if (pick < 60) {
      keys.push_back({static_cast<std::uint8_t>(kTyped[random() % kTyped.size()]), 0});
    } else if (pick < 80) {
      keys.push_back({13, 0});
    } else if (pick < 88) {
      keys.push_back({27, 0});
    } else if (pick < 92) {
      keys.push_back({8, 0});
    } else if (pick < 97) {
      static const std::uint8_t kScans[] = {59, 60, 61, 62, 72, 75, 77, 80};
      keys.push_back({0, kScans[random() % 8]});
    } else {
      keys.push_back({vlx::fuzz::Typeable(static_cast<std::uint8_t>(random() % 256)), 0});
    }
  }
  return keys;
}

}  // namespace

int main(int argc, char** argv) {
  const std::size_t total = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 1000000;
  const unsigned seed = argc > 2 ? static_cast<unsigned>(std::strtoul(argv[2], nullptr, 10)) : 1;
  std::vector<vlx::Key> keys = RandomKeys(total, seed);
  std::size_t taken = 0;
  std::size_t next_report = 0;
  int runs = 0;
  while (taken < total) {
    vlx::HeadlessOptions options;
    options.keys.assign(keys.begin() + static_cast<long>(taken), keys.end());
    options.session.show_intro = false;
    options.session.color_file = "soak-VLXCOLOR.DAT";
    const std::size_t offered = options.keys.size();
    vlx::HeadlessRun* current = nullptr;
    options.on_present = [&](const vlx::Frame& frame) {
      vlx::fuzz::AbortOnNonNumber(frame);
      const std::size_t done = taken + offered - current->KeysLeft();
      if (done >= next_report) {
        std::printf("keys %zu rss_kb %ld\n", done, ResidentKilobytes());
        std::fflush(stdout);
        next_report += total / 20;
      }
    };
    vlx::HeadlessRun run(vlx::AllTopics(), std::move(options));
    current = &run;
    run.Run();
    taken += offered - run.KeysLeft();
    ++runs;
    if (run.KeysLeft() == offered) break;  // took no key at all
  }
  std::printf("done keys %zu runs %d rss_kb %ld\n", taken, runs, ResidentKilobytes());
  std::remove("soak-VLXCOLOR.DAT");
  return 0;
}
