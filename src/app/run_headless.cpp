#include "app/run_headless.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

#include "app/topics.h"
#include "graphics/png_writer.h"
#include "platform/headless/headless_run.h"
#include "platform/headless/key_script.h"
#include "toolkit/printable_text.h"

namespace vlx {
namespace {

// Prints a one-line error about outside input (names may hold anything).
int Fail(const std::string& message) {
  std::cerr << "voltarix: " << PrintableText(message) << '\n';
  return 2;
}

// The whole file (any kind that can be read: a pipe from the shell too);
// nothing on any error, with errno saying why.
std::optional<std::string> ReadKeyFile(const std::string& name) {
  std::FILE* file = std::fopen(name.c_str(), "rb");
  if (file == nullptr) return std::nullopt;
  std::string text;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) text.append(buffer, n);
  const bool failed = std::ferror(file) != 0;
  const int read_errno = errno;
  std::fclose(file);
  errno = read_errno;
  if (failed) return std::nullopt;
  return text;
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
  std::string script = options.keys.value_or("");
  if (options.keys_file) {
    const auto text = ReadKeyFile(*options.keys_file);
    if (!text) {
      return Fail("cannot read key file " + *options.keys_file + ": " + std::strerror(errno));
    }
    script = *text;
  }
  auto keys = ParseKeyScript(script);
  if (const auto* error = std::get_if<KeyScriptError>(&keys)) return Fail(error->message);
  HeadlessOptions run_options;
  run_options.keys = std::move(std::get<std::vector<Key>>(keys));
  run_options.stop_after = options.at;
  run_options.session.show_intro = !options.skip_intro;
  HeadlessRun run(AllTopics(), std::move(run_options));
  run.Run();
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
