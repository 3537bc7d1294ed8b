#include "app/topics.h"

#include "electrical/motor_current_tables.h"
#include "electrical/speed.h"
#include "electronics/decibel.h"
#include "electronics/ohms_law.h"
#include "electronics/parallel_resistor.h"
#include "electronics/resistor_color_code.h"
#include "electronics/resonance.h"
#include "electronics/temperature.h"
#include "electronics/transformer_leads.h"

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
      {Destination::OhmsLaw, &OhmsLawTopic},
      {Destination::Speed, &SpeedTopic},
      {Destination::SinglePhaseMotorTable, &SinglePhaseMotorTable},
      {Destination::ThreePhaseMotorTable, &ThreePhaseMotorTable},
  };
  return table;
}

}  // namespace vlx
