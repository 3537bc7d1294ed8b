/*
 * Sets both signals to ignored for the process, leaving a failed write to return with errno EPIPE
 * or EFBIG.
 */
#include "app/write_failure_signals.h"

#include <csignal>

namespace vlx {

void IgnoreWriteFailureSignals() {
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace vlx
