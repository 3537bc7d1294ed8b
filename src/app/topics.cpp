#include "app/topics.h"

#include "electronics/coax.h"
#include "electronics/coil.h"
#include "electronics/loudspeaker.h"
#include "electronics/voltage_divider.h"
#include "electronics/zener.h"

namespace vlx {

const TopicTable& AllTopics() {
  static const TopicTable table = {
      {Destination::Zener, &ZenerTopic},
      {Destination::Loudspeaker, &LoudspeakerTopic},
      {Destination::Coax, &CoaxTopic},
      {Destination::CoilInductance, &CoilInductanceScreen},
      {Destination::CoilTurns, &CoilTurnsScreen},
      {Destination::VoltageDivider, &VoltageDividerTopic},
  };
  return table;
}

}  // namespace vlx
