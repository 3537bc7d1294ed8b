// The two menus: each draws itself in full, waits for one key and names the
// place that key leads to.
#pragma once

#include <array>
#include <string_view>

#include "toolkit/session.h"

namespace vlx {

struct MenuItem {
  char letter;
  int row;
  int column;
  std::string_view text;
  Destination opens;
};

extern const std::array<MenuItem, 19> kElectronicsMenuItems;
extern const std::array<MenuItem, 19> kElectricalMenuItems;

Destination ElectronicsMenu(Session& s);
Destination ElectricalMenu(Session& s);

}  // namespace vlx
