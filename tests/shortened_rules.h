// Runs a topic after the shared rule strings were shortened, as they are
// for the rest of a run once the zener topic was used.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "headless_fixture.h"

namespace vlx::testing {

// Stands in for the zener topic: shortens the rules, back to the menu.
inline Destination ShortenRules(Session& s) {
  s.rules.Shorten();
  return Destination::ElectronicsMenu;
}

// A run with only the stand-in and one topic: the stand-in is opened from
// the electronics menu first, then the keys are typed there.
struct AfterShortenedRules {
  AfterShortenedRules(Destination topic, PlaceFunction run, const std::string& keys)
      : topics{{Destination::Zener, &ShortenRules}, {topic, run}},
        screen("C" + keys, false, std::make_shared<ScratchFolder>(), std::nullopt, topics) {}

  TopicTable topics;
  Screen screen;
};

}  // namespace vlx::testing
