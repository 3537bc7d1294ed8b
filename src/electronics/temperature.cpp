/*
 * Runs one conversion screen for two menus, with the differences held in two constant tables. Each
 * entry point passes its table to the shared topic, which draws the choices, waits for a key,
 * converts a single temperature and then waits again. Nothing is kept between runs: the topic ends
 * by returning the destination that the last key stands for.
 */
#include "electronics/temperature.h"

#include <string>

#include "electronics/temperature_calc.h"
#include "toolkit/asking.h"
#include "toolkit/key_bars.h"
#include "toolkit/screen_pieces.h"

namespace vlx {

const TemperatureScreen kElectronicsTemperatureScreen = {
    .again = Destination::TemperatureElectronics,
    .m_key = Destination::ElectronicsMenu,
    .esc_key = Destination::ElectricalMenu,
    .choice_fg = Slot::TextFg,
    .choice_bg = Slot::TextBg,
    .rule_fg = Slot::TextFg,
    .rule_bg = Slot::TextBg,
    .selection_bar = kElectronicsTemperatureChoiceBar,
    .result_bar = kElectronicsResultBar,
    .masks = kElectronicsTemperatureMasks,
};

// M and Esc lead to the opposite menus from the electronics table, so the two entries must be
// changed as a pair.
const TemperatureScreen kElectricalTemperatureScreen = {
    .again = Destination::TemperatureElectrical,
    .m_key = Destination::ElectricalMenu,
    .esc_key = Destination::ElectronicsMenu,
    .choice_fg = Slot::AccentFg,
    .choice_bg = Slot::AccentBg,
    .rule_fg = Slot::RuleFg,
    .rule_bg = Slot::RuleBg,
    .selection_bar = kElectricalTemperatureChoiceBar,
    .result_bar = kElectricalResultBar,
    .masks = kElectricalTemperatureMasks,
};

namespace {

void ShowSelection(Session& s, const TemperatureScreen& screen) {
  s.console.ClearScreen();
  ShowTabbedTitle(s, "CONVERT DEGREES F><C");
  BlankBottomBar(s);
  s.PrintAt(3, 30, "1) Convert F to C", screen.choice_fg, screen.choice_bg);
  s.PrintAt(4, 30, "2) Convert C to F", screen.choice_fg, screen.choice_bg);
  // This rule has the same colours on both screens; only the rule above the result follows
  // screen.rule_fg and screen.rule_bg.
  s.PrintAt(5, 1, s.rules.single_line, Slot::RuleFg, Slot::RuleBg);
  ShowKeyBar(s, screen.selection_bar);
}

// Row 25 blanked in the text colours, then painted as a blank bar.
void ClearKeyBar(Session& s) {
  EraseRows(s, 25, 25);
  BlankBottomBar(s);
}

// Reads one temperature, converts it and prints the result line.
void Convert(Session& s, const TemperatureScreen& screen, bool to_celsius) {
  const double typed =
      AskNumber(s, {7, 30, to_celsius ? "Enter Degrees F: " : "Enter Degrees C: "});
  s.PrintAt(9, 1, s.rules.single_line, screen.rule_fg, screen.rule_bg);
  if (to_celsius) {
    PrintMaskedAt(s, 11, 20, screen.masks.celsius, CelsiusFromFahrenheit(typed));
    s.console.PutText(" degrees");
  } else {
    PrintMaskedAt(s, 11, 20, screen.masks.fahrenheit, FahrenheitFromCelsius(typed));
    s.console.PutText(" degrees Fahrenheit");
  }
}

}  // namespace

Destination TemperatureTopic(Session& s, const TemperatureScreen& screen) {
  ShowSelection(s, screen);
  // 1 converts to Celsius, 2 to Fahrenheit.
  const Outcome choice = ChooseNumbered(s, 2, {screen.m_key, screen.esc_key}, kBeepAtOtherKeys);
  // The outcome holds either a destination or a number. The destination has to be ruled out first,
  // because std::get<int> below throws if the outcome holds one.
  if (const auto* leave = std::get_if<Destination>(&choice)) return *leave;
  // The choice keys no longer apply once a number is being typed, so their bar goes before the
  // prompt appears; the result bar follows the conversion.
  ClearKeyBar(s);
  Convert(s, screen, std::get<int>(choice) == 1);
  ShowKeyBar(s, screen.result_bar);
  // R returns the screen's own destination instead of looping here, so a repeat goes through the
  // selection again and may change direction.
  return WaitForPlace(s,
                      {{kEsc, screen.esc_key},
                       {Key::Char('R'), screen.again},
                       {Key::Char('M'), screen.m_key}},
                      kBeepAtOtherKeys);
}

Destination TemperatureElectronicsTopic(Session& s) {
  return TemperatureTopic(s, kElectronicsTemperatureScreen);
}

Destination TemperatureElectricalTopic(Session& s) {
  return TemperatureTopic(s, kElectricalTemperatureScreen);
}

}  // namespace vlx
