// The whole program on the terminal front end, in a child process on a
// pseudo-terminal, while keys are typed at it: CPU time and bytes written
// per typed key at an entry prompt, bytes per menu switch, and a 1 MB
// paste into the "Enter Volts:" prompt of Ohm's law (CPU time and bells).
// CPU time is the child's own clock, so the typing side does not count.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fstream>
#include <cstdlib>
#include <string>
#include <string_view>
#include <thread>

#include "../tests/pty_harness.h"
#include "app/topics.h"
#include "places/program.h"
#include "platform/terminal/terminal_front_end.h"

namespace vlx {
namespace {

// The real program, skipping the title screens, until it is ended.
[[noreturn]] void RunProgramOn(PtyHarness& pty) {
  setenv("LC_ALL", "C.UTF-8", 1);
  std::string error;
  auto session = TerminalSession::OpenOn(pty.slave(), "xterm-256color", error);
  if (!session) std::_Exit(90);
  TerminalFrontEnd front_end(std::move(session));
  Platform platform = front_end.platform();
  SessionOptions options;
  options.show_intro = false;
  options.color_file = "/nonexistent/VLXCOLOR.DAT";
  Session s(platform, AllTopics(), options);
  RunProgram(s);
  std::_Exit(0);
}

// A running program and the pseudo-terminal it draws on.
class ProgramOnPty {
 public:
  ProgramOnPty() {
    child_ = pty_.Fork();
    if (child_ == 0) RunProgramOn(pty_);
    clock_getcpuclockid(child_, &cpu_clock_);
  }
  ~ProgramOnPty() {
    kill(child_, SIGTERM);
    waitpid(child_, nullptr, 0);
  }
  bool started() { return child_ > 0 && pty_.WaitFor("ELECTRONICS MENU"); }
  // Opens Ohm's law (item H) from the menu; true once it asks for volts.
  bool AtVoltsPrompt() {
    if (!started()) return false;
    pty_.Type("H");
    return pty_.WaitFor("Enter Volts");
  }
  PtyHarness& pty() { return pty_; }

  // The child's CPU time so far, in seconds.
  double CpuSeconds() const {
    timespec now{};
    clock_gettime(cpu_clock_, &now);
    return static_cast<double>(now.tv_sec) + now.tv_nsec / 1e9;
  }
  // Types key and waits until the program answered (with answer, when
  // given, else with anything) and is asleep again with all its output
  // drained, so that the next key comes after the whole frame and is not
  // worked through together with this one.
  void TypeAndWaitForOutput(std::string_view key, std::string_view answer) {
    std::size_t seen = pty_.total_bytes();
    pty_.Forget();
    pty_.Type(key);
    if (!answer.empty()) {
      pty_.WaitFor(answer);
    } else {
      const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(1);
      while (pty_.total_bytes() == seen && std::chrono::steady_clock::now() < give_up) {
        std::this_thread::sleep_for(std::chrono::microseconds(50));
      }
    }
    // Quiet twice over, since the last bytes may still be on their way.
    for (int quiet = 0; quiet < 2;) {
      seen = pty_.total_bytes();
      std::this_thread::sleep_for(std::chrono::microseconds(500));
      quiet = pty_.total_bytes() == seen && ChildAsleep() ? quiet + 1 : 0;
    }
  }
  // Whether the program is waiting (state S in /proc).
  bool ChildAsleep() const {
    std::ifstream stat("/proc/" + std::to_string(child_) + "/stat");
    std::string pid, name, state;
    stat >> pid >> name >> state;
    return state == "S";
  }
  // Waits up to limit for text to be written.
  bool WaitLong(std::string_view text, std::chrono::seconds limit) {
    const auto give_up = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < give_up) {
      if (pty_.WaitFor(text)) return true;
    }
    return false;
  }

 private:
  PtyHarness pty_{kRows, kColumns};
  pid_t child_ = -1;
  clockid_t cpu_clock_{};
};

// A key and the text its answer holds ("": any answer).
struct KeyAndAnswer {
  std::string_view key;
  std::string_view answer;
};

// Types the two keys in turn, count times, waiting for each answer;
// reports CPU time and bytes per key.
void TypeEach(benchmark::State& state, ProgramOnPty& program, const KeyAndAnswer (&keys)[2],
              int count) {
  program.pty().Settle();
  const std::size_t bytes_before = program.pty().total_bytes();
  const double cpu_before = program.CpuSeconds();
  for (int i = 0; i < count; ++i) program.TypeAndWaitForOutput(keys[i % 2].key, keys[i % 2].answer);
  program.pty().Settle();
  state.counters["cpu_us_per_key"] = (program.CpuSeconds() - cpu_before) * 1e6 / count;
  state.counters["bytes_per_key"] =
      static_cast<double>(program.pty().total_bytes() - bytes_before) / count;
}

constexpr int kTypedKeys = 2000;

// A digit and Backspace in turn at "Enter Volts:".
void BM_TypedKeyAtPrompt(benchmark::State& state) {
  for (auto _ : state) {
    ProgramOnPty program;
    if (!program.AtVoltsPrompt()) return state.SkipWithError("no \"Enter Volts\" prompt");
    const KeyAndAnswer keys[2] = {{"5", ""}, {"\x7f", ""}};
    TypeEach(state, program, keys, kTypedKeys);
  }
}
BENCHMARK(BM_TypedKeyAtPrompt)->Iterations(1)->Unit(benchmark::kMillisecond);

// Esc switches between the electronics and the electrical menu.
void BM_MenuSwitchInProgram(benchmark::State& state) {
  for (auto _ : state) {
    ProgramOnPty program;
    if (!program.started()) return state.SkipWithError("the program did not start");
    const KeyAndAnswer keys[2] = {{"\x1b", "ELECTRICAL CALCULATIONS"}, {"\x1b", "ELECTRONICS MENU"}};
    TypeEach(state, program, keys, 200);
  }
}
BENCHMARK(BM_MenuSwitchInProgram)->Iterations(1)->Unit(benchmark::kMillisecond);

// A megabyte of digits pasted at "Enter Volts:", then Enter twice (the
// first may be taken by the full line); done when "Enter Amps" shows.
void BM_PasteMegabyteAtPrompt(benchmark::State& state) {
  for (auto _ : state) {
    ProgramOnPty program;
    if (!program.AtVoltsPrompt()) return state.SkipWithError("no \"Enter Volts\" prompt");
    program.pty().Settle();
    program.pty().Forget();
    const double cpu_before = program.CpuSeconds();
    std::thread paster([&] {
      const std::string chunk(4096, '7');
      for (int i = 0; i < 256; ++i) program.pty().Type(chunk);
      program.pty().Type("\r\r");
    });
    const bool done = program.WaitLong("Enter Amps", std::chrono::seconds(300));
    const double cpu = program.CpuSeconds() - cpu_before;
    paster.join();
    if (!done) return state.SkipWithError("the paste was not worked through");
    program.pty().Settle();
    const std::string out = program.pty().Output();
    state.counters["cpu_seconds"] = cpu;
    state.counters["bells"] = static_cast<double>(std::count(out.begin(), out.end(), '\a'));
    state.counters["bytes_out"] = static_cast<double>(out.size());
  }
}
BENCHMARK(BM_PasteMegabyteAtPrompt)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vlx
