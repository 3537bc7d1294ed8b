// voltarix calc run as a process, the way the command tests read it: its
// standard output with the status, its JSON, and a refused call's one line
// on standard error.
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

#include "program_runner.h"

namespace vlx::testing {

// Standard output alone, with the status.
inline ProgramOutput Calc(const std::string& args) {
  const ScratchFolder folder;
  return RunProgram(folder, "calc " + args + " 2>/dev/null");
}

inline nlohmann::json CalcJson(const std::string& args) {
  const ProgramOutput out = Calc(args + " --json");
  EXPECT_EQ(out.status, 0) << args;
  return nlohmann::json::parse(out.text);
}

// The line that follows a mistake in how the command is called.
inline const std::string kTry = "\nTry 'voltarix calc --help' for more information.";

struct CalcErrorCase {
  std::string name;
  std::string args;
  std::string line;  // on standard error
  friend void PrintTo(const CalcErrorCase& c, std::ostream* os) { *os << c.args; }
};

// Status 2, nothing on standard output and the one line on standard error.
inline void ExpectCalcError(const CalcErrorCase& c) {
  const ScratchFolder folder;
  const ProgramOutput out = RunProgram(folder, "calc " + c.args + " 2>/dev/null");
  EXPECT_EQ(out.status, 2);
  EXPECT_EQ(out.text, "") << "standard output";
  const ProgramOutput error = RunProgram(folder, "calc " + c.args + " 2>&1 >/dev/null");
  EXPECT_EQ(error.text, "voltarix: " + c.line + "\n");
}

}  // namespace vlx::testing
