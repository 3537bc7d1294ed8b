#include "app/run_headless.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>

#include "app/topics.h"
#include "graphics/png_writer.h"
#include "platform/headless/headless_run.h"
#include "platform/headless/key_stream.h"
#include "toolkit/printable_text.h"

namespace vlx {
namespace {

// Prints a one-line error about outside input (names may hold anything).
int Fail(const std::string& message) {
  std::cerr << "voltarix: " << PrintableText(message) << '\n';
  return 2;
}

// Writes all of text to standard output; false (errno saying why) if it
// did not all get there.
bool WriteToStandardOutput(const std::string& text) {
  const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
  return std::fflush(stdout) == 0 && written;
}

// Writes the surface as a PNG picture if the run stopped in graphics mode;
// false only when a picture was due and could not be written.
bool WritePictureIfGraphics(const HeadlessRun& run, const std::string& path) {
  const Frame frame = run.console().Snapshot();
  if (!frame.graphics || frame.pixels == nullptr) return true;
  return WritePng(*frame.pixels, path);
}

}  // namespace

int RunHeadless(const CommandLine& options) {
  ScriptPieces pieces = TextPieces(options.keys.value_or(""));
  if (options.keys_file) {
    auto file = OpenKeyFile(*options.keys_file);
    if (const auto* problem = std::get_if<std::string>(&file)) return Fail(*problem);
    pieces = std::move(std::get<ScriptPieces>(file));
  }
  HeadlessOptions run_options;
  run_options.more_keys = std::make_shared<ScriptKeys>(std::move(pieces));
  run_options.stop_after = options.at;
  run_options.session.show_intro = !options.skip_intro;
  HeadlessRun run(AllTopics(), std::move(run_options));
  if (run.Run() == RunEnd::ScriptError) return Fail(run.ScriptProblem());
  if (options.png && !WritePictureIfGraphics(run, *options.png)) {
    return Fail("cannot write PNG file " + *options.png);
  }
  std::ostringstream dump;
  if (options.json_dump) {
    run.WriteJsonDump(dump);
  } else {
    run.WriteTextDump(dump);
  }
  if (!WriteToStandardOutput(dump.str())) {
    return Fail(std::string("cannot write the dump: ") + std::strerror(errno));
  }
  return 0;
}

}  // namespace vlx
