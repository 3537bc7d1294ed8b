// Key files and standard input are read as the program asks for keys: a
// script of any length, an endless one too, runs in flat memory, and a name
// that is not understood is reported with its place once it is reached.
#include "platform/headless/key_stream.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "headless_fixture.h"
#include "program_runner.h"

namespace vlx {
namespace {

using testing::RunProgram;
using testing::ScratchFolder;

// The script's text cut into pieces of `size` bytes.
ScriptPieces PiecesOf(std::string text, std::size_t size) {
  return [text = std::move(text), size, at = std::size_t{0}]() mutable -> std::string_view {
    const std::string_view piece = std::string_view(text).substr(std::min(at, text.size()), size);
    at += size;
    return piece;
  };
}

std::vector<Key> AllKeys(ScriptKeys& keys) {
  std::vector<Key> all;
  while (const auto key = keys.Next()) all.push_back(*key);
  return all;
}

TEST(ScriptKeys, GivesTheParsedKeysWhereverThePiecesAreCut) {
  const std::string script = "a<Enter><F12><#255><lt>x<@59>>";
  const std::vector<Key> parsed = std::get<std::vector<Key>>(ParseKeyScript(script));
  for (const std::size_t size : {1, 2, 3, 5, 64}) {
    ScriptKeys keys(PiecesOf(script, size));
    EXPECT_EQ(AllKeys(keys), parsed) << size;
    EXPECT_FALSE(keys.Next()) << size;
  }
}

TEST(ScriptKeys, AWrongNameIsThrownWhenReachedWithItsPosition) {
  const struct {
    std::string script;
    std::size_t keys_before;
    std::string message;
  } cases[] = {
      {"ab<Enter><Nope>c", 3, "unknown key name <Nope> at position 10"},
      {"ab<Esc", 2, "unterminated key name at position 3"},
      {"<" + std::string(100, 'x') + ">",
       0, "unknown key name <" + std::string(32, 'x') + "...> at position 1"},
  };
  for (const auto& c : cases) {
    ScriptKeys keys(PiecesOf(c.script, 3));
    for (std::size_t i = 0; i < c.keys_before; ++i) EXPECT_TRUE(keys.Next()) << c.script;
    try {
      keys.Next();
      ADD_FAILURE() << "no error: " << c.script;
    } catch (const KeyScriptError& error) {
      EXPECT_EQ(error.message, c.message);
    }
  }
}

// Telemetry with both values given beeps and pauses two seconds, so each
// "1<Enter>1<Enter>" is two virtual seconds and a beep.
const std::string kIntoTelemetry = "R1100<Enter>";
const std::string kTwoSecondPair = "1<Enter>1<Enter>";

TEST(KeyFiles, AnEndlessStandardInputRunsUntilTheStopTime) {
  ScratchFolder folder;
  const auto out = RunProgram(
      folder, "--headless --skip-intro --keys-file /dev/stdin --at 20000 --dump json",
      "{ printf '" + kIntoTelemetry + "'; yes '" + kTwoSecondPair +
          "' | tr -d '\\n'; } 2>/dev/null | timeout 60");
  ASSERT_EQ(out.status, 0) << out.text;
  EXPECT_NE(out.text.find("\"beeps\":10000"), std::string::npos) << out.text.substr(0, 200);
}

TEST(KeyFiles, AnEndlessDeviceEndsAtTheStopTime) {
  ScratchFolder folder;
  const auto out = RunProgram(folder, "--headless --keys-file /dev/zero --at 10 --dump json",
                              "timeout 60");
  ASSERT_EQ(out.status, 0) << out.text;
  EXPECT_NE(out.text.find("\"time\":10.0"), std::string::npos) << out.text.substr(0, 200);
}

TEST(KeyFiles, AWrongNameFarIntoTheFileIsReportedWithItsPositionWhenReached) {
  ScratchFolder folder;
  std::string script = kIntoTelemetry;
  for (int i = 0; i < 50000; ++i) script += kTwoSecondPair;
  const std::size_t position = script.size() + 1;
  std::ofstream(folder.path() / "keys.txt") << script << "<Nope>";
  const auto out = RunProgram(folder, "--headless --skip-intro --keys-file keys.txt");
  EXPECT_EQ(out.status, 2);
  EXPECT_EQ(out.text,
            "voltarix: unknown key name <Nope> at position " + std::to_string(position) + "\n");
  // Never reached: the program has ended before it.
  std::ofstream(folder.path() / "ends.txt") << "0S<Enter><Nope>";
  EXPECT_EQ(RunProgram(folder, "--headless --skip-intro --keys-file ends.txt").status, 0);
}

}  // namespace
}  // namespace vlx
