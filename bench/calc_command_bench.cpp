// A one-shot calculation from the shell against the cheapest thing the
// program does, printing its version: the whole process, start to exit,
// in wall time. The calculation should cost little beyond starting. And
// a batch of 10,000 calculations on standard input, which should take
// well under a second.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "commands/calculator_help.h"
#include "commands/calculators.h"
#include "commands/command_result.h"

extern char** environ;

namespace {

// Runs the program with the arguments and standard input from the file,
// its output thrown away; false if it could not be started or did not end
// with the status expected.
bool RunOnce(const std::vector<const char*>& args, const char* input = "/dev/null",
             int expected_status = 0) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, input, O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<char*> argv;
  for (const char* arg : args) argv.push_back(const_cast<char*>(arg));
  argv.push_back(nullptr);
  pid_t child = 0;
  const bool started =
      posix_spawn(&child, VLX_BINARY, &actions, nullptr, argv.data(), environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  return started && waitpid(child, &status, 0) == child && WIFEXITED(status) &&
         WEXITSTATUS(status) == expected_status;
}

void RunProgram(benchmark::State& state, const std::vector<const char*>& args) {
  for (auto _ : state) {
    if (!RunOnce(args)) {
      state.SkipWithError("the program failed");
      return;
    }
  }
}

void BM_Version(benchmark::State& state) { RunProgram(state, {"voltarix", "--version"}); }
BENCHMARK(BM_Version)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_CalcOhms(benchmark::State& state) {
  RunProgram(state, {"voltarix", "calc", "ohms", "volts=12", "amps=2"});
}
BENCHMARK(BM_CalcOhms)->UseRealTime()->Unit(benchmark::kMillisecond);

// Both in turn, so that the load of the machine falls on both alike; the
// counters give each one's mean wall time and calc's time over version's.
void BM_CalcAgainstVersion(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  const std::vector<const char*> version = {"voltarix", "--version"};
  const std::vector<const char*> calc = {"voltarix", "calc", "ohms", "volts=12", "amps=2"};
  Clock::duration version_time{}, calc_time{};
  for (auto _ : state) {
    const auto start = Clock::now();
    const bool version_ran = RunOnce(version);
    const auto middle = Clock::now();
    const bool calc_ran = RunOnce(calc);
    calc_time += Clock::now() - middle;
    version_time += middle - start;
    if (!version_ran || !calc_ran) {
      state.SkipWithError("the program failed");
      return;
    }
  }
  const auto mean_ms = [&](Clock::duration total) {
    return std::chrono::duration<double, std::milli>(total).count() / state.iterations();
  };
  state.counters["version_ms"] = mean_ms(version_time);
  state.counters["calc_ms"] = mean_ms(calc_time);
  state.counters["calc_over_version"] = mean_ms(calc_time) / mean_ms(version_time);
}
BENCHMARK(BM_CalcAgainstVersion)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_CalcOhmsJson(benchmark::State& state) {
  RunProgram(state, {"voltarix", "calc", "ohms", "volts=12", "amps=2", "--json"});
}
BENCHMARK(BM_CalcOhmsJson)->UseRealTime()->Unit(benchmark::kMillisecond);

// 10,000 lines: every calculator's example in turn, and every tenth line
// one that is refused, so that the batch ends with status 2.
std::string BatchFile() {
  const std::string path = std::filesystem::temp_directory_path() /
                           ("voltarix-batch-bench-" + std::to_string(getpid()) + ".txt");
  std::ofstream file(path);
  const std::vector<vlx::Calculator>& calculators = vlx::AllCalculators();
  for (std::size_t line = 0; line < 10000; ++line) {
    if (line % 10 == 9) {
      file << "ohms volts=twelve amps=2\n";
      continue;
    }
    const vlx::Calculator& calculator = calculators[line % calculators.size()];
    file << calculator.name;
    for (const std::string& argument : vlx::ExampleArguments(calculator)) file << ' ' << argument;
    file << '\n';
  }
  return path;
}

void RunBatch(benchmark::State& state, const std::vector<const char*>& args) {
  const std::string input = BatchFile();
  for (auto _ : state) {
    if (!RunOnce(args, input.c_str(), vlx::kCommandFailure)) {
      state.SkipWithError("the batch did not end with status 2");
      break;
    }
  }
  std::filesystem::remove(input);
  state.counters["lines_per_second"] =
      benchmark::Counter(10000.0 * state.iterations(), benchmark::Counter::kIsRate);
}

void BM_CalcBatchTenThousandLines(benchmark::State& state) {
  RunBatch(state, {"voltarix", "calc", "--batch"});
}
BENCHMARK(BM_CalcBatchTenThousandLines)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_CalcBatchTenThousandJsonLines(benchmark::State& state) {
  RunBatch(state, {"voltarix", "calc", "--batch", "--json"});
}
BENCHMARK(BM_CalcBatchTenThousandJsonLines)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
