// The temperature screens of both menus. They share layout, prompts and the
// conversion of electronics/temperature_calc.h; what differs is data.
#pragma once

#include <string_view>

#include "electronics/temperature_calc.h"
#include "toolkit/color_scheme.h"
#include "toolkit/session.h"

namespace vlx {

// What one temperature screen does differently from the other.
struct TemperatureScreen {
  Destination again;          // [R]
  Destination m_key;          // [M]: the menu the screen belongs to
  Destination esc_key;        // [ESC]: the other menu
  Slot choice_fg, choice_bg;  // the two choice lines
  Slot rule_fg, rule_bg;      // the rule above the result
  std::string_view selection_bar;
  std::string_view result_bar;
  TemperatureMasks masks;
};

extern const TemperatureScreen kElectronicsTemperatureScreen;
extern const TemperatureScreen kElectricalTemperatureScreen;

// Asks for the direction and the temperature, shows the conversion and
// waits for the screen's keys.
Destination TemperatureTopic(Session& s, const TemperatureScreen& screen);

// Electronics item G and electrical item A.
Destination TemperatureElectronicsTopic(Session& s);
Destination TemperatureElectricalTopic(Session& s);

}  // namespace vlx
