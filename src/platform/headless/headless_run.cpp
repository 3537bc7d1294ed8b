/*
 * Drives the program on the headless platform and turns the way it stopped into a RunEnd. The
 * platform's keyboard and clock stop a run by throwing, and Run catches those exceptions outside
 * the program's loop. The dumps then read whatever screen the session was left with.
 */
#include "platform/headless/headless_run.h"

#include "places/program.h"
#include "platform/screen_report.h"

namespace vlx {

HeadlessRun::HeadlessRun(const TopicTable& topics, HeadlessOptions options)
    : platform_(std::move(options.keys), options.stop_after, std::move(options.on_present),
                std::move(options.more_keys)),
      session_(platform_.platform, topics, std::move(options.session)) {}

RunEnd HeadlessRun::Run() {
  try {
    RunProgram(session_);
    // Reached only on a normal return, so a run cut short is reported as not ended.
    ended_ = true;
    return RunEnd::ProgramEnded;
  } catch (const ScriptEnded&) {
    return RunEnd::KeysExhausted;
  } catch (const StopTimeReached&) {
    return RunEnd::StopTime;
  } catch (const KeyScriptError& error) {
    script_problem_ = error.message;
    return RunEnd::ScriptError;
  }
}

std::string HeadlessRun::TextAt(int row, int column, int length) const {
  // Rows count from 1 but the array from 0; row must lie in 1 to kRows.
  return CellText(console().Cells()[row - 1], column, length);
}

std::string HeadlessRun::RowText(int row) const { return TextAt(row, 1, kColumns); }

void HeadlessRun::WriteTextDump(std::ostream& out) const {
  for (int row = 1; row <= kRows; ++row) out << RowText(row) << '\n';
  out << "beeps " << Beeps() << '\n';
}

void HeadlessRun::WriteJsonDump(std::ostream& out) const {
  // Kept in a local because the report holds only a reference to it.
  const Frame frame = console().Snapshot();
  out << ScreenJson({frame, session_.scheme, ended_, Elapsed(), Beeps()}) << '\n';
}

}  // namespace vlx
