// How the input fuzzers report a broken invariant: a line naming it, then
// abort, which libFuzzer and the seed driver both take as a finding.
#pragma once

#include <cstdio>
#include <cstdlib>

namespace vlx::fuzz {

[[noreturn]] inline void Fail(const char* what) {
  std::fprintf(stderr, "invariant broken: %s\n", what);
  std::abort();
}

inline void Require(bool holds, const char* what) {
  if (!holds) Fail(what);
}

}  // namespace vlx::fuzz
