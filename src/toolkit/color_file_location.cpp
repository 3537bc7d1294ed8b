#include "toolkit/color_file_location.h"

#include <cstdlib>
#include <optional>
#include <system_error>

namespace vlx {
namespace {

// The variable as a folder: only an absolute path counts, as the XDG base
// directory rules ask (a relative one would depend on the working directory).
std::optional<std::filesystem::path> AbsoluteFolder(VariableLookup variable, const char* name) {
  const char* value = variable(name);
  if (value == nullptr || *value == '\0') return std::nullopt;
  std::filesystem::path folder(value);
  if (!folder.is_absolute()) return std::nullopt;
  return folder;
}

}  // namespace

const char* ProcessVariable(const char* name) { return std::getenv(name); }

std::filesystem::path TerminalColorFile(VariableLookup variable,
                                        const std::filesystem::path& working_file) {
  std::error_code error;
  // Anything under the name (an odd entry too) keeps the working directory's
  // file in charge, as before: the file's own rules then apply to it.
  if (std::filesystem::symlink_status(working_file, error).type() !=
      std::filesystem::file_type::not_found) {
    return working_file;
  }
  std::optional<std::filesystem::path> config = AbsoluteFolder(variable, "XDG_CONFIG_HOME");
  if (!config) {
    const std::optional<std::filesystem::path> home = AbsoluteFolder(variable, "HOME");
    if (!home) return working_file;
    config = *home / ".config";
  }
  return *config / "voltarix" / kColorFileName;
}

}  // namespace vlx
