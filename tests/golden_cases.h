// The key scripts of the golden screens (tests/golden/): each a menu, a
// table or a diagram, reached from the electronics menu without the intro.
// The golden test compares their screens; others replay them too.
#pragma once

#include <ostream>

namespace vlx::testing {

struct GoldenCase {
  const char* what;  // words that name the case and its files
  const char* keys;  // from the electronics menu, without the intro
  bool diagram;      // whether the surface is compared too
  friend void PrintTo(const GoldenCase& c, std::ostream* out) { *out << c.what; }
};

inline constexpr GoldenCase kGoldenCases[] = {
    {"electronics menu", "", false},
    {"electrical menu", "<Esc>", false},
    {"resistor colour code", "K", false},
    {"wire size table", "<Esc>H", false},
    {"conduit fill table", "<Esc>I", false},
    {"single phase motor currents", "<Esc>R", false},
    {"three phase motor currents", "<Esc>S", false},
    {"transformer leads", "L", true},
    {"timer 555 monostable", "Am1<Enter>10<Enter>n", true},
    {"timer 555 astable", "Aa1000<Enter>60<Enter>.1<Enter>N", true},
    {"attenuator t pad", "B1600<Enter>600<Enter>20<Enter>", true},
    {"attenuator h pad", "B2600<Enter>600<Enter>20<Enter>", true},
    {"attenuator pi pad", "B3600<Enter>600<Enter>20<Enter>", true},
    {"attenuator o pad", "B4600<Enter>600<Enter>20<Enter>", true},
    {"attenuator t pad unequal", "B1600<Enter>150<Enter>20<Enter>", true},
    {"attenuator pi pad unequal", "B3600<Enter>150<Enter>20<Enter>", true},
    {"universal motor", "<Esc>J", true},
    {"split phase motor", "<Esc>K", true},
    {"capacitor start motor", "<Esc>L", true},
    {"psc motor", "<Esc>M", true},
    {"shaded pole motor", "<Esc>N", true},
    {"delta wye bank", "<Esc>O", true},
    {"delta delta bank", "<Esc>P", true},
    {"open delta bank", "<Esc>Q", true},
};

}  // namespace vlx::testing
