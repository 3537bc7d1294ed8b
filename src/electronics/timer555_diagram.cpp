#include "electronics/timer555_diagram.h"

#include <array>
#include <string>
#include <string_view>

#include "graphics/diagram.h"
#include "graphics/graphics_mode.h"
#include "numbers/number_format.h"

namespace vlx {
namespace {

// Which drawing a label or a step belongs to.
enum class Shown { Both, Astable, Monostable };

// The designed value a label shows; None for plain text.
enum class TimerField {
  None,
  RaK,
  RbK,
  ResistanceK,
  FrequencyHz,
  CapacitanceUf,
  DutyPercent,
  DelaySeconds
};

// Text at (row, column); for a value, the mask it is shown with and the text after it.
struct TimerLabel {
  Shown shown;
  int row;
  int column;
  std::string_view text;
  TimerField field = TimerField::None;
  std::string_view suffix = {};
};

struct TimerStep {
  Shown shown;
  DiagramStep step;
};

constexpr auto kLabels = std::to_array<TimerLabel>({
    {Shown::Astable, 1, 5, "ASTABLE DESIGN"},
    {Shown::Astable, 2, 5, "--------------"},
    {Shown::Monostable, 1, 5, "MONOSTABLE DESIGN"},
    {Shown::Monostable, 2, 5, "-----------------"},
    {Shown::Both, 2, 67, "+Vcc"},
    {Shown::Astable, 3, 5, "RA=    #######.####", TimerField::RaK, " K Ohms"},
    {Shown::Astable, 4, 39, "RA"},
    {Shown::Astable, 5, 5, "RB=    #######.####", TimerField::RbK, " K Ohms"},
    {Shown::Monostable, 3, 5, "R=     #######.####", TimerField::ResistanceK, " K Ohms"},
    {Shown::Monostable, 4, 40, "R"},
    {Shown::Both, 6, 51, "4"},
    {Shown::Both, 6, 60, "8"},
    {Shown::Both, 9, 49, "7"},
    {Shown::Both, 9, 62, "3"},
    {Shown::Both, 11, 54, "555"},
    {Shown::Both, 9, 65, "OUTPUT"},
    {Shown::Astable, 7, 5, "OUTPUT=      ######", TimerField::FrequencyHz, " Hz"},
    {Shown::Astable, 9, 5, "C=      ######.####", TimerField::CapacitanceUf, " ufd"},
    {Shown::Astable, 11, 5, "DUTY CYCLE=     ###", TimerField::DutyPercent, " %"},
    {Shown::Astable, 11, 39, "RB"},
    {Shown::Monostable, 5, 5, "OUTPUT= ######.####", TimerField::DelaySeconds, " SECONDS"},
    {Shown::Monostable, 7, 5, "C=      ######.####", TimerField::CapacitanceUf, " ufd"},
    {Shown::Both, 13, 49, "6"},
    {Shown::Both, 17, 51, "2"},
    {Shown::Both, 17, 60, "1"},
    {Shown::Both, 18, 40, "+"},
    {Shown::Both, 19, 39, "C"},
});

constexpr auto kSteps = std::to_array<TimerStep>({
    // The chip outline.
    {Shown::Both, LineStep{400, 50, 400, 120}},
    {Shown::Both, LineStep{400, 50, 480, 50}},
    {Shown::Both, LineStep{480, 50, 480, 120}},
    {Shown::Both, LineStep{400, 120, 480, 120}},
    // Pin 3 to the output terminal.
    {Shown::Both, LineStep{480, 75, 550, 75}},
    {Shown::Both, CircleStep{550, 75, 4}},
    // Pin 1 down to ground.
    {Shown::Both, LineStep{460, 120, 460, 175}},
    // Pin 2, the trigger lead.
    {Shown::Both, LineStep{420, 120, 420, 140}},
    {Shown::Both, LineStep{420, 140, 380, 140}},
    // Astable: the trigger tied to the threshold node.
    {Shown::Astable, LineStep{380, 140, 380, 110}},
    {Shown::Astable, CircleStep{380, 110, 2}},
    // Monostable: the trigger input terminal and a negative-going pulse.
    {Shown::Monostable, CircleStep{380, 140, 4}},
    {Shown::Monostable, LineStep{385, 145, 390, 145}},
    {Shown::Monostable, LineStep{390, 145, 390, 155}},
    {Shown::Monostable, LineStep{390, 155, 400, 155}},
    {Shown::Monostable, LineStep{400, 145, 400, 155}},
    {Shown::Monostable, LineStep{400, 145, 405, 145}},
    // Pin 7, discharge, with its junction dot.
    {Shown::Both, LineStep{340, 60, 400, 60}},
    {Shown::Both, CircleStep{340, 60, 2}},
    // Monostable: a positive pulse beside the output.
    {Shown::Monostable, LineStep{555, 90, 560, 90}},
    {Shown::Monostable, LineStep{560, 85, 560, 90}},
    {Shown::Monostable, LineStep{560, 85, 570, 85}},
    {Shown::Monostable, LineStep{570, 85, 570, 90}},
    {Shown::Monostable, LineStep{570, 90, 575, 90}},
    // The lead down to the capacitor, its plates, and its ground symbol.
    {Shown::Both, LineStep{340, 100, 340, 145}},
    {Shown::Both, LineStep{320, 145, 360, 145}},
    {Shown::Both, LineStep{320, 150, 360, 150}},
    {Shown::Both, LineStep{340, 150, 340, 175}},
    {Shown::Both, LineStep{320, 165, 360, 165}},
    {Shown::Both, LineStep{320, 165, 320, 175}},
    {Shown::Both, LineStep{360, 165, 360, 175}},
    // The same ground symbol under pin 1.
    {Shown::Both, LineStep{440, 165, 480, 165}},
    {Shown::Both, LineStep{440, 165, 440, 175}},
    {Shown::Both, LineStep{480, 165, 480, 175}},
    // Pin 6, threshold, with its junction dot.
    {Shown::Both, LineStep{340, 110, 400, 110}},
    {Shown::Both, CircleStep{340, 110, 2}},
    // Between RA and RB, or from R down to the capacitor lead.
    {Shown::Astable, LineStep{340, 45, 340, 70}},
    {Shown::Monostable, LineStep{340, 45, 340, 100}},
    // The body of RA (or R).
    {Shown::Both, LineStep{330, 45, 350, 45}},
    {Shown::Both, LineStep{330, 20, 330, 45}},
    {Shown::Both, LineStep{350, 20, 350, 45}},
    {Shown::Both, LineStep{330, 20, 350, 20}},
    // The supply line to the +Vcc terminal.
    {Shown::Both, LineStep{340, 15, 340, 20}},
    {Shown::Both, LineStep{340, 15, 520, 15}},
    {Shown::Both, CircleStep{520, 15, 4}},
    // Pin 4 (reset) and pin 8 tied to the supply.
    {Shown::Both, LineStep{420, 35, 420, 50}},
    {Shown::Both, LineStep{460, 15, 460, 50}},
    {Shown::Both, CircleStep{460, 15, 2}},
    {Shown::Both, LineStep{420, 35, 460, 35}},
    {Shown::Both, CircleStep{460, 35, 2}},
    // Astable: the body of RB.
    {Shown::Astable, LineStep{330, 70, 330, 100}},
    {Shown::Astable, LineStep{350, 70, 350, 100}},
    {Shown::Astable, LineStep{330, 70, 350, 70}},
    {Shown::Astable, LineStep{330, 100, 350, 100}},
});

bool ShownIn(Shown shown, TimerMode mode) {
  switch (shown) {
    case Shown::Both:
      return true;
    case Shown::Astable:
      return mode == TimerMode::Astable;
    case Shown::Monostable:
      return mode == TimerMode::Monostable;
  }
  return false;
}

double ValueOf(TimerField field, const TimerDiagramValues& v) {
  switch (field) {
    case TimerField::RaK:
      return v.ra_k;
    case TimerField::RbK:
      return v.rb_k;
    case TimerField::ResistanceK:
      return v.resistance_k;
    case TimerField::FrequencyHz:
      return v.frequency_hz;
    case TimerField::CapacitanceUf:
      return v.capacitance_uf;
    case TimerField::DutyPercent:
      return v.duty_percent;
    case TimerField::DelaySeconds:
      return v.delay_seconds;
    case TimerField::None:
      break;
  }
  return 0;
}

std::string LabelText(const TimerLabel& label, const TimerDiagramValues& v) {
  if (label.field == TimerField::None) return std::string(label.text);
  return FormatWithMask(label.text, ValueOf(label.field, v)) + std::string(label.suffix);
}

}  // namespace

void ShowTimerDiagram(Session& s, const TimerDiagramValues& values) {
  s.console.ClearScreen();
  GraphicsScreen& screen = EnterGraphics(s);
  // The labels come first, so that no line is broken by one.
  for (const TimerLabel& label : kLabels) {
    if (ShownIn(label.shown, values.mode))
      s.PrintAt(label.row, label.column, LabelText(label, values));
  }
  for (const TimerStep& step : kSteps) {
    if (ShownIn(step.shown, values.mode)) DrawStep(screen, step.step);
  }
  CloseDiagram(s);
}

}  // namespace vlx
