// Typical full-load motor currents as data: single-phase motors at 115 V
// and 230 V, three-phase motors at seven voltages. The values are kept as
// written, never used as numbers.
#pragma once

#include <array>
#include <string_view>

namespace vlx {

// Single phase: one row per motor size, the currents at 115 V and 230 V.
struct SinglePhaseMotor {
  std::string_view horsepower;
  std::string_view amps_115v;
  std::string_view amps_230v;
};

inline constexpr std::array<SinglePhaseMotor, 12> kSinglePhaseMotors = {{
    {"1/6", "4.4", "2.2"},
    {"1/4", "5.8", "2.9"},
    {"1/3", "7.2", "3.6"},
    {"1/2", "9.8", "4.9"},
    {"3/4", "13.8", "6.9"},
    {"1", "16", "8"},
    {"1-1/2", "20", "10"},
    {"2", "24", "12"},
    {"3", "34", "17"},
    {"5", "56", "28"},
    {"7-1/2", "80", "40"},
    {"10", "100", "50"},
}};

inline constexpr int kThreePhaseVoltageCount = 7;

// The voltages of the three-phase currents, in their order.
inline constexpr std::array<std::string_view, kThreePhaseVoltageCount> kThreePhaseVoltages = {
    "115V", "200V", "230V", "460V", "575V", "2300V", "4160V"};

// Three phase: one row per motor size; an empty current is not listed.
struct ThreePhaseMotor {
  std::string_view horsepower;
  std::array<std::string_view, kThreePhaseVoltageCount> amps;
};

inline constexpr std::array<ThreePhaseMotor, 19> kThreePhaseMotors = {{
    {"1/2", {"4.0", "2.3", "2.0", "1.0", "0.8", "", ""}},
    {"3/4", {"5.6", "3.2", "2.8", "1.4", "1.1", "", ""}},
    {"1", {"7.2", "4.15", "3.6", "1.8", "1.4", "", ""}},
    {"1.5", {"10.4", "6.0", "5.2", "2.6", "2.1", "", ""}},
    {"2", {"13.6", "7.8", "6.8", "3.4", "2.7", "", ""}},
    {"3", {"", "11.0", "9.6", "4.8", "3.9", "", ""}},
    {"5", {"", "17.5", "15.2", "7.6", "6.1", "", ""}},
    {"10", {"", "32.0", "28.0", "14.0", "11.0", "", ""}},
    {"15", {"", "48.0", "42.0", "21.0", "17.0", "", ""}},
    {"20", {"", "62.0", "54.0", "27.0", "22.0", "", ""}},
    {"25", {"", "78.0", "68.0", "34.0", "27.0", "", ""}},
    {"30", {"", "92.0", "80.0", "40.0", "32.0", "", ""}},
    {"40", {"", "120.0", "104.0", "52.0", "41.0", "", ""}},
    {"50", {"", "150.0", "130.0", "65.0", "52.0", "", ""}},
    {"60", {"", "177.0", "154.0", "77.0", "62.0", "16.0", "8.9"}},
    {"75", {"", "221.0", "192.0", "96.0", "77.0", "20.0", "11.0"}},
    {"100", {"", "285.0", "248.0", "124.0", "99.0", "26.0", "14.4"}},
    {"150", {"", "415.0", "360.0", "180.0", "144.0", "37.0", "20.5"}},
    {"200", {"", "550.0", "480.0", "240.0", "192.0", "49.0", "27.0"}},
}};

}  // namespace vlx
