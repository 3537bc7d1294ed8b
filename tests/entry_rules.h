// A table of cases for a calculation module's entry rules: which values a
// screen takes at a prompt and which it refuses.
#pragma once

#include <gtest/gtest.h>

#include <span>

namespace vlx::testing {

struct EntryRule {
  const char* what;
  bool (*accepted)(double);
  double value;
  bool expected;
};

inline void ExpectEntryRules(std::span<const EntryRule> cases) {
  for (const EntryRule& c : cases) EXPECT_EQ(c.accepted(c.value), c.expected) << c.what;
}

}  // namespace vlx::testing
