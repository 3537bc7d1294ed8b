// The schematic of a 555 timer circuit, monostable or astable, with the
// designed values written beside it.
#pragma once

#include "toolkit/session.h"

namespace vlx {

enum class TimerMode { Monostable, Astable };

// What the drawing shows; each mode uses its own fields.
struct TimerDiagramValues {
  TimerMode mode = TimerMode::Monostable;
  double capacitance_uf = 0;
  double delay_seconds = 0;  // monostable
  double resistance_k = 0;   // monostable
  double ra_k = 0;           // astable
  double rb_k = 0;           // astable
  double frequency_hz = 0;   // astable
  double duty_percent = 0;   // astable
  // Built from given parts: no screen rounds the values, the labels keep
  // their significant digits.
  bool given_parts = false;
};

// The drawing on the graphics screen, as the topic shows it.
void DrawTimerDiagram(Session& s, const TimerDiagramValues& values);
// Shows the drawing on the graphics screen until a key is pressed, then
// the cleared text screen in TextFg on TextBg.
void ShowTimerDiagram(Session& s, const TimerDiagramValues& values);

}  // namespace vlx
