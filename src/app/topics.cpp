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
      {Destination::OhmsLaw, &OhmsLawTopic},
      {Destination::ParallelResistors, &ParallelResistorTopic},
      {Destination::ResistorColorCode, &ResistorColorCodeTopic},
      {Destination::Resonance, &ResonanceTopic},
      {Destination::SinglePhaseMotorTable, &SinglePhaseMotorTable},
      {Destination::Speed, &SpeedTopic},
      {Destination::TemperatureElectrical, &TemperatureElectricalTopic},
      {Destination::TemperatureElectronics, &TemperatureElectronicsTopic},
      {Destination::ThreePhaseMotorTable, &ThreePhaseMotorTable},
      {Destination::TransformerLeads, &TransformerLeadDiagram},
  };
  return table;
}

}  // namespace vlx
