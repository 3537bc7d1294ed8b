// The preferred values of the E12, E24, E48, E96 and E192 series, and the
// member of a series nearest to a computed resistance.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace vlx {

enum class ESeries { E12, E24, E48, E96, E192 };

// The series whose nearest values a calculator's answer gives.
inline constexpr std::array<ESeries, 3> kESeries = {ESeries::E12, ESeries::E24, ESeries::E96};

std::string_view SeriesName(ESeries series);
// The series' members in one decade, as three significant digits: 100 to 976.
std::span<const int> SeriesDecade(ESeries series);

struct StandardValue {
  double ohms;
  double error_percent;  // (standard - wanted) / wanted, in percent
};

// The series value nearest to ohms by ratio (the distance of their
// logarithms), across decades: 96 ohms is nearest 100 in E12. Nothing
// where the series has no meaning for ohms: not above zero, not finite,
// or so far out that a decade of the series is no longer a double (below
// 1e-306 ohm, or a nearest value past the largest double).
std::optional<StandardValue> NearestStandardValue(ESeries series, double ohms);

}  // namespace vlx
