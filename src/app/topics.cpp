#include "app/topics.h"

#include "electrical/conductor_size.h"
#include "electrical/conduit_fill_table.h"
#include "electrical/delta_delta_diagram.h"
#include "electrical/delta_wye_diagram.h"
#include "electrical/motor_current_tables.h"
#include "electrical/open_delta_diagram.h"
#include "electrical/phase_power.h"
#include "electrical/pump_horsepower.h"
#include "electrical/speed.h"
#include "electrical/true_power.h"
#include "electrical/wire_size_table.h"
#include "electronics/ammeter_shunt.h"
#include "electronics/attenuator.h"
#include "electronics/coax.h"
#include "electronics/coil.h"
#include "electrical/motor_current_tables.h"
#include "electrical/motor_diagrams.h"
#include "electrical/speed.h"
#include "electronics/decibel.h"
#include "electronics/loudspeaker.h"
#include "electronics/ohms_law.h"
#include "electronics/parallel_resistor.h"
#include "electronics/resistor_color_code.h"
#include "electronics/resonance.h"
#include "electronics/telemetry.h"
#include "electronics/temperature.h"
#include "electronics/timer555.h"
#include "electronics/transformer_leads.h"
#include "electronics/voltage_divider.h"
#include "electronics/voltmeter_multiplier.h"
#include "electronics/zener.h"

namespace vlx {

const TopicTable& AllTopics() {
  static const TopicTable table = {
      {Destination::UniversalMotor, &UniversalMotorDiagram},
      {Destination::SplitPhaseMotor, &SplitPhaseMotorDiagram},
      {Destination::CapacitorStartMotor, &CapacitorStartMotorDiagram},
      {Destination::PscMotor, &PscMotorDiagram},
      {Destination::ShadedPoleMotor, &ShadedPoleMotorDiagram},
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
      {Destination::AmmeterShunt, &AmmeterShuntTopic},
      {Destination::VoltmeterMultiplier, &VoltmeterMultiplierTopic},
      {Destination::Telemetry, &TelemetryTopic},
      {Destination::OhmsLaw, &OhmsLawTopic},
      {Destination::Speed, &SpeedTopic},
      {Destination::SinglePhaseMotorTable, &SinglePhaseMotorTable},
      {Destination::ThreePhaseMotorTable, &ThreePhaseMotorTable},
      {Destination::Timer555, &Timer555Topic},
      {Destination::Attenuator, &AttenuatorTopic},
  };
  return table;
}

}  // namespace vlx
