#include "app/topics.h"

#include "electronics/ammeter_shunt.h"
#include "electronics/telemetry.h"
#include "electronics/voltmeter_multiplier.h"

namespace vlx {

const TopicTable& AllTopics() {
  static const TopicTable table = {
      {Destination::AmmeterShunt, &AmmeterShuntTopic},
      {Destination::VoltmeterMultiplier, &VoltmeterMultiplierTopic},
      {Destination::Telemetry, &TelemetryTopic},
  };
  return table;
}

}  // namespace vlx
