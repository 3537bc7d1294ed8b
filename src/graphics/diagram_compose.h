// Building diagram step lists from parts at compile time: a list written
// in place, a run of evenly spaced arcs (the humps of a coil), a part given
// to some variants of a picture, and lists joined end to end, so that the
// variants of a picture are one list sharing the parts they have in common.
#pragma once

#include <array>
#include <cstddef>
#include <utility>

#include "graphics/diagram.h"

namespace vlx {

// The steps as written, e.g. Steps({CircleStep{220, 90, 60}, MacroStep{"R5;"}}).
template <std::size_t N>
constexpr std::array<DiagramStep, N> Steps(DiagramStep (&&steps)[N]) {
  return std::to_array(std::move(steps));
}

// Count copies of first, each centre moved on by (dx, dy) from the one before.
template <std::size_t Count>
constexpr std::array<DiagramStep, Count> ArcRun(ArcStep first, int dx, int dy) {
  std::array<DiagramStep, Count> run{};
  for (std::size_t i = 0; i < Count; ++i) {
    ArcStep arc = first;
    arc.x += static_cast<int>(i) * dx;
    arc.y += static_cast<int>(i) * dy;
    run[i] = DiagramStep{arc};
  }
  return run;
}

// The steps, each belonging to the variants given.
template <std::size_t N>
constexpr std::array<VariantStep, N> InVariants(VariantSet variants,
                                                const std::array<DiagramStep, N>& steps) {
  std::array<VariantStep, N> tagged{};
  for (std::size_t i = 0; i < N; ++i) tagged[i] = VariantStep{variants, steps[i]};
  return tagged;
}

// The lists one after another, in the order given.
template <typename Step, std::size_t... N>
constexpr std::array<Step, (N + ...)> JoinSteps(const std::array<Step, N>&... parts) {
  std::array<Step, (N + ...)> joined{};
  std::size_t next = 0;
  const auto append = [&](const auto& part) {
    for (const Step& step : part) joined[next++] = step;
  };
  (append(parts), ...);
  return joined;
}

}  // namespace vlx
