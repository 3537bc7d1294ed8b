// One run of the real program with no terminal: scripted keys, a virtual
// clock, and at the end a dump of the screen as text or JSON.
#pragma once

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/headless/headless_platform.h"
#include "platform/headless/key_script.h"
#include "toolkit/session.h"

namespace vlx {

enum class DumpFormat { Text, Json };

struct HeadlessOptions {
  std::vector<Key> keys;
  std::shared_ptr<KeySource> more_keys;  // taken after keys, as the program asks
  std::optional<double> stop_after;  // virtual seconds
  SessionOptions session;
  NullDisplay::Observer on_present;  // sees each frame the program shows
};

// Why the run stopped.
enum class RunEnd { ProgramEnded, KeysExhausted, StopTime, ScriptError };

class HeadlessRun {
 public:
  HeadlessRun(const TopicTable& topics, HeadlessOptions options);

  // Runs the program until it ends, needs a key that is not there, the
  // stop time comes, or the script of more_keys turns out to be wrong.
  RunEnd Run();
  // What was wrong with the script, after RunEnd::ScriptError.
  const std::string& ScriptProblem() const { return script_problem_; }

  Session& session() { return session_; }
  const Console& console() const { return session_.console; }
  long Beeps() const { return platform_.speaker.Beeps(); }
  double Elapsed() const { return platform_.clock.Elapsed(); }
  bool Ended() const { return ended_; }
  std::size_t KeysLeft() const { return platform_.keyboard.Remaining(); }

  // Row r (1-based) as UTF-8 text.
  std::string RowText(int row) const;
  // columns [column, column + length) of a row as UTF-8 text.
  std::string TextAt(int row, int column, int length) const;

  void WriteTextDump(std::ostream& out) const;
  void WriteJsonDump(std::ostream& out) const;

 private:
  HeadlessPlatform platform_;
  Session session_;
  bool ended_ = false;
  std::string script_problem_;
};

}  // namespace vlx
