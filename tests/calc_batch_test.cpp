// voltarix calc --batch: a line's answer as calc gives it alone, refused
// lines that do not stop the batch, the worst status, and JSON Lines that
// parse back.
#include "commands/calc_batch.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "golden_files.h"
#include "program_runner.h"

namespace vlx {
namespace {

// A stand-in calculation: "ok" answers, "warn" answers with status 1 and a
// warning, anything else is refused.
CommandResult Fake(const std::vector<std::string>& words) {
  // The count includes the command word itself, so "ok a=1" answers n 2 and a bare "ok" answers n
  // 1.
  if (words[0] == "ok") return {0, "{\"n\": " + std::to_string(words.size()) + "}\n", {}};
  if (words[0] == "warn") return {1, "{\"w\": 1}\n", {}, {"r is negative", "rb is zero"}};
  // The word goes into the message unescaped, so a control character in it reaches the batch code,
  // which has to escape it for each output form.
  return CommandResult::Failure("refused " + words[0]);
}

struct Batch {
  int status;
  std::string out;
  std::string err;
};

// Runs the batch in this process on string streams with Fake as the calculation, so status,
// answers and messages can be checked without a shell.
Batch RunBatch(const std::string& input, bool json) {
  std::istringstream in(input);
  std::ostringstream out, err;
  const int status = RunCalcBatch(in, out, err, json, Fake);
  return {status, out.str(), err.str()};
}

TEST(CalcBatch, SkipsBlanksAndCommentsAndNumbersTheLinesAsInTheInput) {
  const Batch batch = RunBatch("ok a=1\n\n  # a note\n\t ok  a=1 b=2\r\n#\nok\n", true);
  EXPECT_EQ(batch.status, 0);
  EXPECT_EQ(batch.out,
            "{\"line\":1,\"n\":2}\n{\"line\":4,\"n\":3}\n{\"line\":6,\"n\":1}\n");
  EXPECT_EQ(batch.err, "");
}

TEST(CalcBatch, GoesOnPastARefusalAndEndsWithTheWorstStatus) {
  // The warning is neither first nor last, so a status taken from the last line would give 0 here.
  // In the next check a refusal (2) must outlast the later warning (1).
  EXPECT_EQ(RunBatch("ok\nwarn\nok\n", true).status, 1);
  EXPECT_EQ(RunBatch("no\nwarn\nok\n", true).status, 2);
  // The last line has no newline and must still be answered. The hex escape ends at "[", which is
  // no hex digit, so the word holds one ESC byte.
  const Batch json = RunBatch("ok\nno\x1b[2J\nwarn\nok", true);
  EXPECT_EQ(json.out,
            "{\"line\":1,\"n\":1}\n{\"line\":2,\"status\":2,\"error\":\"refused no\\u001b[2J\"}\n"
            "{\"line\":3,\"w\":1}\n{\"line\":4,\"n\":1}\n");
  const Batch text = RunBatch("ok\nno\x1b[2J\nwarn\nok", false);
  EXPECT_EQ(text.out, "{\"n\": 1}\n\n{\"w\": 1}\n\n{\"n\": 1}\n");
  EXPECT_EQ(text.err,
            "voltarix: line 2: refused no\\033[2J\nvoltarix: line 3: r is negative\n"
            "voltarix: line 3: rb is zero\n");
}

TEST(CalcBatch, StopsWhenTheOutputCannotBeWritten) {
  std::istringstream in("ok\nok\n");
  std::ostringstream out, err;
  // The stream is bad before the batch starts, so writing the first answer fails. The count of 1
  // shows that the second line is then not even calculated.
  out.setstate(std::ios::badbit);
  int calls = 0;
  const auto counted = [&calls](const std::vector<std::string>& words) {
    ++calls;
    return Fake(words);
  };
  EXPECT_EQ(RunCalcBatch(in, out, err, true, counted), kCommandFailure);
  EXPECT_EQ(calls, 1);
}

// The program itself: each JSON line is what calc --json gives for that
// calculation alone, plus its line number.
TEST(CalcBatch, FromTheShellEachLineIsCalcsOwnAnswer) {
  const testing::ScratchFolder folder;
  std::ofstream(folder.path() / "in.txt")
      << "# two good lines and two refused\n"
         "ohms volts=12 amps=2\n"
         "ohm volts=1\n\n"
         "555-astable frequency=1k duty=60 c=100n\n"
         "ohms volts=12 amps=2 --list\n";
  const testing::ProgramOutput json =
      testing::RunProgram(folder, "calc --batch --json <in.txt 2>err.txt");
  EXPECT_EQ(json.status, 2);
  std::istringstream lines(json.text);
  std::vector<nlohmann::json> answers;
  for (std::string line; std::getline(lines, line);) answers.push_back(nlohmann::json::parse(line));
  ASSERT_EQ(answers.size(), 4u) << json.text;
  const char* const alone[] = {"ohms volts=12 amps=2", "555-astable frequency=1k duty=60 c=100n"};
  const int numbers[] = {2, 5};
  for (int i = 0; i < 2; ++i) {
    const std::string args = std::string("calc --json ") + alone[i];
    nlohmann::json expected = nlohmann::json::parse(testing::RunProgram(folder, args).text);
    expected["line"] = numbers[i];
    EXPECT_EQ(answers[i == 0 ? 0 : 2], expected);
  }
  EXPECT_EQ(answers[1], (nlohmann::json{{"line", 3},
                                        {"status", 2},
                                        {"error", "calc: unknown calculator 'ohm' (voltarix calc "
                                                  "--list shows them)"}}));
  EXPECT_EQ(answers[3]["line"], 6);
  EXPECT_EQ(answers[3]["status"], 2);

  const testing::ProgramOutput text = testing::RunProgram(folder, "calc --batch <in.txt 2>err.txt");
  EXPECT_EQ(text.status, 2);
  // Each lone answer ends with its own newline, so the one added here makes the empty line between
  // the two.
  EXPECT_EQ(text.text, testing::RunProgram(folder, std::string("calc ") + alone[0]).text + "\n" +
                           testing::RunProgram(folder, std::string("calc ") + alone[1]).text);
  EXPECT_EQ(testing::ReadFile(folder.path() / "err.txt"),
            "voltarix: line 3: calc: unknown calculator 'ohm' (voltarix calc --list shows them)\n"
            "voltarix: line 6: calc: --help, --list and --batch are not for a batch's line\n");
}

// A design no part can build makes its line's status 1, and its warning
// names the line; the JSON line carries the warnings as calc --json does.
TEST(CalcBatch, AnUnbuildableDesignIsStatusOneWithItsWarning) {
  const testing::ScratchFolder folder;
  std::ofstream(folder.path() / "in.txt")
      << "555-astable frequency=1k duty=120 c=100n\nohms volts=1 amps=1\n";
  const testing::ProgramOutput text = testing::RunProgram(folder, "calc --batch <in.txt 2>err.txt");
  EXPECT_EQ(text.status, 1);
  EXPECT_EQ(testing::ReadFile(folder.path() / "err.txt"),
            "voltarix: line 1: calc 555-astable: rb is negative: no astable circuit has a duty "
            "cycle above 100 %\n");
  const testing::ProgramOutput json = testing::RunProgram(folder, "calc --batch --json <in.txt");
  EXPECT_EQ(json.status, 1);
  // The output is one JSON document per line and would not parse as a whole, so the first line is
  // cut out.
  const nlohmann::json first = nlohmann::json::parse(json.text.substr(0, json.text.find('\n')));
  EXPECT_EQ(first["warnings"][0]["result"], "rb");
}

}  // namespace
}  // namespace vlx
