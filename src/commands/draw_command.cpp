/*
 * Turns the arguments after "draw" into a PNG picture, a list of diagram names or the help.
 * ReadRequest sorts the arguments into a DrawRequest and reports what does not fit together;
 * RunDrawCommand answers help and list first, as neither needs a diagram. For a picture, the
 * catalog entry prepares a drawing from the parameters, the drawing runs on an offscreen session,
 * and the pixels it leaves go to a file or into the result for standard output.
 */
#include "commands/draw_command.h"

#include <unistd.h>

#include <optional>
#include <string_view>
#include <vector>

#include "commands/command_options.h"
#include "commands/diagram_catalog.h"
#include "commands/named_entries.h"
#include "commands/offscreen_session.h"
#include "graphics/png_writer.h"

namespace vlx {
namespace {

// The options draw takes; each is one entry here and is read below.
constexpr OptionEntry kDrawOptions[] = {
    {"help", false, 'h'},
    {"list"},
    {"png", true},
};

struct DrawRequest {
  std::optional<std::string> name;
  std::vector<std::string> parameters;
  std::optional<std::string> png;
  bool list = false;
  bool help = false;
};

// Reads the arguments into request; the problem if they make no sense.
std::optional<std::string> ReadRequest(const std::vector<std::string>& args, DrawRequest& request) {
  auto read = ReadOptions(kDrawOptions, args);
  if (auto* problem = std::get_if<std::string>(&read)) return "draw: " + *problem;
  const GivenOptions& options = std::get<GivenOptions>(read);
  request.help = options.Has("help");
  request.list = options.Has("list");
  request.png = options.Value("png");
  if (!options.operands.empty()) {
    request.name = options.operands.front();
    request.parameters.assign(options.operands.begin() + 1, options.operands.end());
  }
  // Help skips the checks below, so "draw --help" needs no name or file. An argument ReadOptions
  // cannot read is still reported first.
  if (request.help) return std::nullopt;
  if (options.Count("png") > 1) return "draw: --png is given twice: one picture goes to one file";
  if (request.png && request.png->empty()) return "draw: --png needs a file name";
  // Returns before the checks below, which would ask a plain --list for a name and a file.
  if (request.list) {
    if (request.name || request.png) return "draw: --list takes no diagram name and no --png";
    return std::nullopt;
  }
  // Once these two checks pass, name and png are both set: RunDrawCommand dereferences them
  // without testing again.
  if (!request.name) return "draw: a diagram name is missing ('voltarix draw --list' names them)";
  if (!request.png) return "draw: --png FILE is missing: the picture needs a file to go to";
  return std::nullopt;
}

// "--png -": the picture goes to standard output, for a pipe (./- names a
// file called "-").
constexpr std::string_view kStandardOutput = "-";

CommandResult ToStandardOutput(const std::optional<PixelPlane>& pixels) {
  // No pixels and a failed encoding both end as an empty png, so one test covers them.
  const auto png = pixels ? EncodePng(*pixels) : std::nullopt;
  if (!png) return CommandResult::Failure("draw: cannot make the PNG picture");
  // Built from a range, not from a C string, so the zero bytes inside a PNG are kept.
  return {0, std::string(png->begin(), png->end()), {}};
}

}  // namespace

CommandResult RunDrawCommand(const std::vector<std::string>& args) {
  DrawRequest request;
  if (const auto problem = ReadRequest(args, request)) return CommandResult::UsageError(*problem);
  if (request.help) return CommandResult::Help();
  if (request.list) return {0, NamesAndTitles(Diagrams()), {}};
  const DiagramEntry* entry = FindDiagram(*request.name);
  if (entry == nullptr) {
    return CommandResult::Failure("draw: unknown diagram '" + *request.name +
                                  "' ('voltarix draw --list' names them)");
  }
  // The parameters are checked here, before a session exists; the drawing itself runs only further
  // down.
  DrawingOrProblem prepared = entry->prepare(request.parameters);
  if (const auto* problem = std::get_if<std::string>(&prepared)) {
    return CommandResult::Failure("draw " + *request.name + ": " + *problem);
  }
  const bool to_standard_output = *request.png == kStandardOutput;
  if (to_standard_output && isatty(STDOUT_FILENO)) {
    return CommandResult::Failure(
        "draw: --png - would write the picture to the terminal: send standard output to a file "
        "or a program");
  }
  OffscreenSession offscreen;
  std::get<Drawing>(prepared)(offscreen.session());
  // Must follow the drawing: this is the surface as the drawing left it, and it is empty if the
  // session is in text mode.
  const std::optional<PixelPlane> pixels = offscreen.Pixels();
  if (to_standard_output) return ToStandardOutput(pixels);
  // The order matters: WritePng dereferences pixels, so their presence is tested first.
  if (!pixels || !WritePng(*pixels, *request.png)) {
    return CommandResult::Failure("draw: cannot write PNG file " + *request.png);
  }
  return {0, {}, {}};
}

std::span<const OptionEntry> DrawOptions() { return kDrawOptions; }

}  // namespace vlx
