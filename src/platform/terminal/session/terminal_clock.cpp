// The terminal front end's clock.
#include "platform/terminal/session/terminal_clock.h"

#include <time.h>

#include <cmath>

namespace vlx {
namespace {

constexpr double kLongestSleep = 86400;  // a day; longer asks are cut

}  // namespace

double TerminalClock::TimeOfDay() {
  timespec now;
  clock_gettime(CLOCK_REALTIME, &now);
  tm local{};
  localtime_r(&now.tv_sec, &local);
  return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + now.tv_nsec / 1e9;
}

void TerminalClock::Sleep(double seconds) {
  // Negated so that NaN, which fails every comparison, lands here too.
  if (!(seconds > 0)) {
    events_.Pump();
    return;
  }
  // Cuts infinity to a day as well, which keeps the cast to time_t in range.
  seconds = std::fmin(seconds, kLongestSleep);
  timespec deadline;
  // The same clock WaitUntil reads, so setting the wall clock does not change the sleep.
  clock_gettime(CLOCK_MONOTONIC, &deadline);
  double whole = 0;
  const double fraction = std::modf(seconds, &whole);
  deadline.tv_sec += static_cast<time_t>(whole);
  deadline.tv_nsec += static_cast<long>(fraction * 1e9);
  // At 0.7 s, a sleep of 1.5 s gives 1 s and 1,200,000,000 ns, carried over to 2.2 s.
  if (deadline.tv_nsec >= 1'000'000'000) {
    deadline.tv_nsec -= 1'000'000'000;
    ++deadline.tv_sec;
  }
  events_.WaitUntil(deadline);
}

}  // namespace vlx
