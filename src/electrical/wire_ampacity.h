// The copper-conductor ampacity data: 28 standard sizes, gauge 14 to 0000
// and 250 to 2000 MCM, with the largest current each may carry in two
// groups of insulation types (non-motor loads, at most three conductors in
// a conduit or raceway), and the lookups from a current to a size.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace vlx {

enum class SizeUnit { Awg, Mcm };

struct AmpacityRow {
  std::string_view size;     // also the text the THW-group lookup gives
  SizeUnit unit;
  int thw_amps;              // types RH, RHW, RUH, THW, THWN, XHHW
  int tw_amps;               // types RUW, T, TW
  std::string_view tw_text;  // the text the TW-group lookup gives
  bool on_wire_table;        // shown on the standard wire size screen
};

inline constexpr std::array<AmpacityRow, 28> kCopperAmpacity = {{
    {"14", SizeUnit::Awg, 15, 15, "14", true},
    {"12", SizeUnit::Awg, 20, 20, "12", true},
    {"10", SizeUnit::Awg, 30, 30, "10", true},
    {"8", SizeUnit::Awg, 45, 40, " 8", true},
    {"6", SizeUnit::Awg, 65, 55, " 6", true},
    {"4", SizeUnit::Awg, 85, 70, " 4", false},
    {"3", SizeUnit::Awg, 100, 80, " 3", false},
    {"2", SizeUnit::Awg, 115, 95, " 2", true},
    {"1", SizeUnit::Awg, 130, 110, " 1", true},
    {"0", SizeUnit::Awg, 150, 125, "0", true},
    {"00", SizeUnit::Awg, 175, 145, "00", true},
    {"000", SizeUnit::Awg, 200, 165, "000", true},
    {"0000", SizeUnit::Awg, 230, 195, "0000", true},
    {"250", SizeUnit::Mcm, 255, 215, "250", true},
    {"300", SizeUnit::Mcm, 285, 240, "300", true},
    {"350", SizeUnit::Mcm, 310, 260, "350", true},
    {"400", SizeUnit::Mcm, 335, 280, "400", true},
    {"500", SizeUnit::Mcm, 380, 320, "500", true},
    {"600", SizeUnit::Mcm, 420, 355, "600", false},
    {"700", SizeUnit::Mcm, 460, 385, "700", false},
    {"750", SizeUnit::Mcm, 475, 400, "750", true},
    {"800", SizeUnit::Mcm, 490, 410, "800", true},
    {"900", SizeUnit::Mcm, 520, 435, "900", true},
    {"1000", SizeUnit::Mcm, 545, 455, "1000", true},
    {"1250", SizeUnit::Mcm, 590, 495, "1250", true},
    {"1500", SizeUnit::Mcm, 625, 520, "1500", true},
    {"1750", SizeUnit::Mcm, 650, 545, "1750", true},
    {"2000", SizeUnit::Mcm, 665, 560, "2000", true},
}};

// The smallest size whose THW-group rating is at least amps; none above 665 A.
std::optional<std::string_view> SizeForAmpsThw(double amps);
// The smallest size whose TW-group rating is at least amps; none above 560 A.
std::optional<std::string_view> SizeForAmpsTw(double amps);

}  // namespace vlx
