// A script's keys read as the program asks for them, from text that comes
// a piece at a time (a key file, standard input, an endless device), so
// that memory stays flat however long the script is.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/headless/headless_platform.h"
#include "platform/headless/key_script.h"

namespace vlx {

// Each call gives the next piece of a script's text, empty at its end; a
// read error throws KeyScriptError.
using ScriptPieces = std::function<std::string_view()>;

// Throws KeyScriptError where a name is not understood, once it is reached.
class ScriptKeys : public KeySource {
 public:
  explicit ScriptKeys(ScriptPieces pieces) : pieces_(std::move(pieces)) {}
  std::optional<Key> Next() override;

 private:
  ScriptPieces pieces_;
  std::string_view piece_;
  KeyScriptParser parser_;
  bool ended_ = false;
};

// The text itself, as one piece.
ScriptPieces TextPieces(std::string text);

// The file at path (any kind that can be read: a pipe, standard input, a
// device) a block at a time; the first block is read at once, so that a
// file that cannot be read at all is known before the run. The error
// names the file.
std::variant<ScriptPieces, std::string> OpenKeyFile(const std::string& path);

}  // namespace vlx
