#include "app/topics.h"

#include "electronics/decibel.h"
#include "electronics/parallel_resistor.h"
#include "electronics/resistor_color_code.h"
#include "electronics/resonance.h"
#include "electronics/temperature.h"
#include "electronics/transformer_leads.h"
#include "electronics/coax.h"
#include "electronics/coil.h"
#include "electronics/loudspeaker.h"
#include "electronics/voltage_divider.h"
#include "electronics/zener.h"

namespace vlx {

const TopicTable& AllTopics() {
  static const TopicTable table = {
      {Destination::Decibel, &DecibelTopic},
      {Destination::TemperatureElectronics, &TemperatureElectronicsTopic},
      {Destination::TemperatureElectrical, &TemperatureElectricalTopic},
      {Destination::ParallelResistors, &ParallelResistorTopic},
      {Destination::Resonance, &ResonanceTopic},
      {Destination::ResistorColorCode, &ResistorColorCodeTopic},
      {Destination::TransformerLeads, &TransformerLeadDiagram},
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
