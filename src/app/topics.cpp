#include "app/topics.h"

#include "electrical/conductor_size.h"
#include "electrical/conduit_fill_table.h"
#include "electrical/delta_delta_diagram.h"
#include "electrical/delta_wye_diagram.h"
#include "electrical/open_delta_diagram.h"
#include "electrical/phase_power.h"
#include "electrical/pump_horsepower.h"
#include "electrical/true_power.h"
#include "electrical/wire_size_table.h"

namespace vlx {

const TopicTable& AllTopics() {
  static const TopicTable table = {
      {Destination::TruePower, &TruePowerTopic},
      {Destination::Watts, &WattsTopic},
      {Destination::Amps, &AmpsTopic},
      {Destination::PumpHorsepower, &PumpHorsepowerTopic},
      {Destination::ConductorSize, &ConductorSizeTopic},
      {Destination::WireSizeTable, &WireSizeTable},
      {Destination::ConduitFill, &ConduitFillTable},
      {Destination::DeltaWye, &DeltaWyeDiagram},
      {Destination::DeltaDelta, &DeltaDeltaDiagram},
      {Destination::OpenDelta, &OpenDeltaDiagram},
  };
  return table;
}

}  // namespace vlx
