#include "electronics/attenuator_diagrams.h"

namespace vlx {

void ShowPadDiagram(Session& s, PadType, const PadEntries&, const PadDesign&) {
  s.console.ClearScreen();
  s.console.NextKey();
  s.Use(Slot::TextFg, Slot::TextBg);
  s.console.ClearScreen();
}

}  // namespace vlx
