// The memory of a headless run over a long script on standard input: the
// program's peak resident size for 10^5, 10^6 and 10^7 keys, which stays
// flat because keys are read as the program asks for them. Each pair
// "1<Enter>1<Enter>" of the telemetry screen is four keys, a beep and two
// virtual seconds.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string>

namespace vlx {
namespace {

// Feeds `keys` keys to a headless run through a pipe; the run's peak
// resident size in kilobytes, or -1 if it failed.
long PeakKilobytesFor(long keys) {
  int pipe_fds[2];
  if (pipe(pipe_fds) != 0) return -1;
  const pid_t child = fork();
  if (child == 0) {
    dup2(pipe_fds[0], STDIN_FILENO);
    close(pipe_fds[0]);
    close(pipe_fds[1]);
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, STDOUT_FILENO);
    execl(VLX_BINARY, VLX_BINARY, "--headless", "--skip-intro", "--keys-file", "/dev/stdin",
          static_cast<char*>(nullptr));
    _exit(127);
  }
  close(pipe_fds[0]);
  const std::string start = "R1100<Enter>";
  std::string block;
  for (int i = 0; i < 4096; ++i) block += "1<Enter>1<Enter>";
  constexpr long kKeysPerBlock = 4096 * 4;
  bool written = write(pipe_fds[1], start.data(), start.size()) > 0;
  for (long sent = 0; written && sent < keys; sent += kKeysPerBlock) {
    written = write(pipe_fds[1], block.data(), block.size()) == static_cast<ssize_t>(block.size());
  }
  close(pipe_fds[1]);
  int status = 0;
  rusage usage{};
  if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) ||
      WEXITSTATUS(status) != 0 || !written) {
    return -1;
  }
  return usage.ru_maxrss;
}

void BM_HeadlessScriptMemory(benchmark::State& state) {
  std::signal(SIGPIPE, SIG_IGN);
  long peak = -1;
  for (auto _ : state) peak = PeakKilobytesFor(state.range(0));
  if (peak < 0) state.SkipWithError("the headless run failed");
  state.counters["peak_rss_kb"] = static_cast<double>(peak);
}
BENCHMARK(BM_HeadlessScriptMemory)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Arg(10'000'000)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
}  // namespace vlx
