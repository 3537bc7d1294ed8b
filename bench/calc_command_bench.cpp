// A one-shot calculation from the shell against the cheapest thing the
// program does, printing its version: the whole process, start to exit,
// in wall time. The calculation should cost little beyond starting.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <vector>

extern char** environ;

namespace {

// Runs the program with the arguments, its output thrown away; false if
// it could not be started or did not end with status 0.
bool RunOnce(const std::vector<const char*>& args) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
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
         WEXITSTATUS(status) == 0;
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

}  // namespace
