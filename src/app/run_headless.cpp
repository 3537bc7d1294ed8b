#include "app/run_headless.h"

#include <fstream>
#include <iostream>
#include <sstream>

#include "app/topics.h"
#include "graphics/png_writer.h"
#include "platform/headless/headless_run.h"
#include "platform/headless/key_script.h"

namespace vlx {
namespace {

std::optional<std::string> ScriptText(const CommandLine& options) {
  if (options.keys) return *options.keys;
  if (!options.keys_file) return std::string();
  std::ifstream in(*options.keys_file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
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
  const auto script = ScriptText(options);
  if (!script) {
    std::cerr << "voltarix: cannot read key file " << *options.keys_file << '\n';
    return 2;
  }
  auto keys = ParseKeyScript(*script);
  if (const auto* error = std::get_if<KeyScriptError>(&keys)) {
    std::cerr << "voltarix: " << error->message << '\n';
    return 2;
  }
  HeadlessOptions run_options;
  run_options.keys = std::move(std::get<std::vector<Key>>(keys));
  run_options.stop_after = options.at;
  run_options.session.show_intro = !options.skip_intro;
  HeadlessRun run(AllTopics(), std::move(run_options));
  run.Run();
  if (options.png && !WritePictureIfGraphics(run, *options.png)) {
    std::cerr << "voltarix: cannot write PNG file " << *options.png << '\n';
    return 2;
  }
  if (options.json_dump) {
    run.WriteJsonDump(std::cout);
  } else {
    run.WriteTextDump(std::cout);
  }
  return 0;
}

}  // namespace vlx
