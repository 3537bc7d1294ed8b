/*
 * Draws a named diagram without a screen and saves it as a PNG file. The arguments are sorted into
 * a request, the diagram is looked up and its parameters are prepared; only when all of that
 * succeeds is an offscreen session opened, drawn on and read back as pixels. Each failure returns
 * at once with one message, so a bad name or parameter leaves no file behind.
 */
#include "commands/draw_command.h"

#include <optional>
#include <vector>

#include "commands/diagram_catalog.h"
#include "commands/named_entries.h"
#include "commands/offscreen_session.h"
#include "graphics/png_writer.h"

namespace vlx {
namespace {

struct DrawRequest {
  std::optional<std::string> name;
  std::vector<std::string> parameters;
  std::optional<std::string> png;
  bool list = false;
};

// Reads the arguments into request; the problem if they make no sense.
std::optional<std::string> ReadRequest(const std::vector<std::string>& args, DrawRequest& request) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--list") {
      request.list = true;
    } else if (arg == "--png" || arg.starts_with("--png=")) {
      if (request.png) return "draw: --png is given twice: one picture goes to one file";
      // Checked before args[++i] below, which would otherwise read past the end.
      if (arg == "--png" && i + 1 == args.size()) return "draw: --png needs a file name";
      // The separate form takes the next word whatever it looks like, even one starting with "-",
      // and skips it in the loop. The joined form drops the six characters of "--png=", so
      // --png=a.png gives a.png.
      request.png = arg == "--png" ? args[++i] : arg.substr(6);
      // Catches "--png=" with nothing after it as well as an empty word.
      if (request.png->empty()) return "draw: --png needs a file name";
    } else if (arg.starts_with("-")) {
      return "draw: unknown option '" + arg + "'";
    } else if (!request.name) {
      request.name = arg;
    } else {
      request.parameters.push_back(arg);
    }
  }
  if (request.list) {
    // Parameters need no test of their own: none can be stored before a name is.
    if (request.name || request.png) return "draw: --list takes no diagram name and no --png";
    return std::nullopt;
  }
  if (!request.name) return "draw: a diagram name is missing ('voltarix draw --list' names them)";
  if (!request.png) return "draw: --png FILE is missing: the picture needs a file to go to";
  return std::nullopt;
}

}  // namespace

CommandResult RunDrawCommand(const std::vector<std::string>& args) {
  DrawRequest request;
  if (const auto problem = ReadRequest(args, request)) return CommandResult::Failure(*problem);
  if (request.list) return {0, NamesAndTitles(Diagrams()), {}};
  const DiagramEntry* entry = FindDiagram(*request.name);
  if (entry == nullptr) {
    return CommandResult::Failure("draw: unknown diagram '" + *request.name +
                                  "' ('voltarix draw --list' names them)");
  }
  DrawingOrProblem prepared = entry->prepare(request.parameters);
  if (const auto* problem = std::get_if<std::string>(&prepared)) {
    return CommandResult::Failure("draw " + *request.name + ": " + *problem);
  }
  OffscreenSession offscreen;
  // The drawing has to run before Pixels() is called, as that reads back what was drawn.
  std::get<Drawing>(prepared)(offscreen.session());
  const std::optional<PixelPlane> pixels = offscreen.Pixels();
  // Having no pixels and failing to write them give the same message; the test order keeps an
  // empty optional from being dereferenced.
  if (!pixels || !WritePng(*pixels, *request.png)) {
    return CommandResult::Failure("draw: cannot write PNG file " + *request.png);
  }
  return {0, {}, {}};
}

}  // namespace vlx
