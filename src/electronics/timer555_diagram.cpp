#include "electronics/timer555_diagram.h"

namespace vlx {

void ShowTimerDiagram(Session& s, const TimerDiagramValues&) {
  s.console.ClearScreen();
  s.console.NextKey();
  s.Use(Slot::TextFg, Slot::TextBg);
  s.console.ClearScreen();
}

}  // namespace vlx
