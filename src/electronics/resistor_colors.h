// The resistor colour code as data: what each band colour stands for as a
// digit, a multiplier and a tolerance, written as the chart shows them.
#pragma once

#include <array>
#include <string_view>

namespace vlx {

struct ResistorColor {
  std::string_view color;
  std::string_view digit;
  std::string_view multiplier;
  std::string_view carbon_tolerance;  // percent
  std::string_view film_tolerance;    // percent
};

inline constexpr std::array<ResistorColor, 13> kResistorColors = {{
    {"Black", "0", "1", "20", "0"},
    {"Brown", "1", "10", "1", "1"},
    {"Red", "2", "100", "2", "2"},
    {"Orange", "3", "1,000", "3", "-"},
    {"Yellow", "4", "10,000", "GMV", "-"},
    {"Green", "5", "100,000", "5(Alt.)", ".5"},
    {"Blue", "6", "1,000,000", "6", ".25"},
    {"Violet", "7", "10,000,000", "12.5", ".1"},
    {"Gray", "8", ".01(Alt.)", "30", ".05"},
    {"White", "9", ".1 (Alt.)", "10(Alt.)", "-"},
    {"Silver", "-", ".01(Pref.)", "10(Pref.)", "10"},
    {"Gold", "-", ".1(Pref.)", "5(Pref.)", "5"},
    {"No Color", "-", "-", "20", "-"},
}};

}  // namespace vlx
