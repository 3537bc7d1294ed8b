// Small checks shared by the topic screen tests: which menu is shown, blank
// runs of text, a run with every colour slot distinct, and where key
// scripts end up.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>

#include "headless_fixture.h"

namespace vlx::testing {

inline std::string Blanks(int n) { return std::string(n, ' '); }

inline bool ShowsElectronicsMenu(const Screen& s) {
  return s.Text(1, 32, 16) == "ELECTRONICS MENU";
}

inline bool ShowsElectricalMenu(const Screen& s) {
  return s.Text(1, 25, 34) == "ELECTRICAL CALCULATIONS AND TABLES";
}

// A folder whose colour file makes the slots TextFg..RuleBg the numbers 1..8.
inline std::shared_ptr<ScratchFolder> DistinctColors() {
  auto folder = std::make_shared<ScratchFolder>();
  folder->WriteColorFile("1,2,3,4,5,6,7,8\r\n");
  return folder;
}

// A key script, the screen its run should be left on and the beeps on the way.
struct Ending {
  std::string keys;
  bool (*shows)(const Screen&);
  long beeps;
};

inline void ExpectEndings(std::initializer_list<Ending> endings) {
  for (const Ending& e : endings) {
    Screen s(e.keys);
    EXPECT_TRUE(e.shows(s)) << e.keys;
    EXPECT_EQ(s.Beeps(), e.beeps) << e.keys;
  }
}

}  // namespace vlx::testing
