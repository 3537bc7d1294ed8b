// The characteristic impedance of a coaxial cable from its diameters and
// its dielectric, the dielectrics offered, and the mask of the result.
#pragma once

#include <array>
#include <string_view>

namespace vlx {

struct Dielectric {
  char key;
  std::string_view line;
  double constant;  // relative permittivity; 0 for the typed one
};

// The choices offered; the last one asks for the constant.
inline constexpr std::array<Dielectric, 8> kDielectrics = {{
    {'1', "1) Polyethylene", 2.3},
    {'2', "2) Polystyrene", 2.6},
    {'3', "3) Teflon", 2.1},
    {'4', "4) Air", 1},
    {'5', "5) Silicone rubber", 3.15},
    {'6', "6) Butyl rubber", 2.4},
    {'7', "7) Neoprene", 6.26},
    {'8', "8) Enter your own dielectric constant", 0},
}};

// The diameters the screen takes: the inner not larger than the outer.
bool CoaxDiametersAccepted(double inner_diameter, double outer_diameter);

// The impedance's mask.
inline constexpr std::string_view kCoaxImpedanceMask = "####,.##";

// 138 log10(outer / inner) / sqrt(dielectric) ohms, held in single
// precision; not finite where the diameters or the constant allow no value.
float CoaxImpedance(double inner_diameter, double outer_diameter, double dielectric_constant);

}  // namespace vlx
