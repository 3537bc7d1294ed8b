// Every diagram by the name `voltarix draw` takes, and how to draw it on a
// session from the command's parameters. A diagram with values takes the
// parameters of the calculator of the same name and shows what it computes.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "toolkit/session.h"

namespace vlx {

// Draws the picture on the session's graphics screen and returns, without
// waiting for a key.
using Drawing = std::function<void(Session&)>;
// The drawing for the given PARAM=VALUE arguments, or the problem with them.
using DrawingOrProblem = std::variant<Drawing, std::string>;

struct DiagramEntry {
  std::string_view name;
  std::string_view title;
  DrawingOrProblem (*prepare)(const std::vector<std::string>& parameters);
};

// Every diagram, in menu order.
std::span<const DiagramEntry> Diagrams();
// The diagram of that name, or null.
const DiagramEntry* FindDiagram(std::string_view name);

}  // namespace vlx
