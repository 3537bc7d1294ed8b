// A write that fails (a closed pipe, a file size limit) must come back as an
// error the program reports, not as a signal that kills it half-way: so
// SIGPIPE and SIGXFSZ are ignored for the whole run.
#pragma once

namespace vlx {

void IgnoreWriteFailureSignals();

}  // namespace vlx
