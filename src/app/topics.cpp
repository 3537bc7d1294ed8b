/*
 * Ties the menus to the code behind them: each entry pairs a destination with the address of the
 * topic function that serves it. The headless run, the terminal and the web page all take their
 * topics from this one table, so an entry added or changed here reaches all three. Nothing is
 * computed or run here; the functions are only pointed to. A new topic needs its header included
 * above and a destination of its own.
 */
#include "app/topics.h"

#include "electrical/conductor_size.h"
#include "electrical/conduit_fill_table.h"
#include "electrical/motor_current_tables.h"
#include "electrical/motor_diagrams.h"
#include "electrical/phase_power.h"
#include "electrical/pump_horsepower.h"
#include "electrical/speed.h"
#include "electrical/transformer_banks.h"
#include "electrical/true_power.h"
#include "electrical/wire_size_table.h"
#include "electronics/ammeter_shunt.h"
#include "electronics/attenuator.h"
#include "electronics/coax.h"
#include "electronics/coil.h"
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

// In menu order; item S of the electronics menu, the colour setup, is a
// place of the program rather than a topic.
const TopicTable& AllTopics() {
  // Built on the first call and kept until the program ends; as a local static it does not depend
  // on the order in which the source files' globals are initialised. The letters at the right are
  // comments that no code here reads, so a change in a menu's order has to be carried over to them
  // by hand. They start again at A for the second menu: A is Timer555 in the first and
  // TemperatureElectrical in the second. Temperature therefore has two entries, one per menu, each
  // with its own destination and function.
  static const TopicTable table = {
      // Electronics menu.
      {Destination::Timer555, &Timer555Topic},                              // A
      {Destination::Attenuator, &AttenuatorTopic},                          // B
      {Destination::Zener, &ZenerTopic},                                    // C
      {Destination::AmmeterShunt, &AmmeterShuntTopic},                      // D
      {Destination::VoltmeterMultiplier, &VoltmeterMultiplierTopic},        // E
      {Destination::Decibel, &DecibelTopic},                                // F
      {Destination::TemperatureElectronics, &TemperatureElectronicsTopic},  // G
      {Destination::OhmsLaw, &OhmsLawTopic},                                // H
      {Destination::ParallelResistors, &ParallelResistorTopic},             // I
      {Destination::Resonance, &ResonanceTopic},                            // J
      {Destination::ResistorColorCode, &ResistorColorCodeTopic},            // K
      {Destination::TransformerLeads, &TransformerLeadsTopic},              // L
      {Destination::Loudspeaker, &LoudspeakerTopic},                        // M
      {Destination::Coax, &CoaxTopic},                                      // N
      {Destination::CoilInductance, &CoilInductanceTopic},                  // O
      {Destination::CoilTurns, &CoilTurnsTopic},                            // P
      {Destination::VoltageDivider, &VoltageDividerTopic},                  // Q
      {Destination::Telemetry, &TelemetryTopic},                            // R
      // Electrical menu.
      {Destination::TemperatureElectrical, &TemperatureElectricalTopic},    // A
      {Destination::TruePower, &TruePowerTopic},                            // B
      {Destination::Watts, &WattsTopic},                                    // C
      {Destination::Amps, &AmpsTopic},                                      // D
      {Destination::PumpHorsepower, &PumpHorsepowerTopic},                  // E
      {Destination::Speed, &SpeedTopic},                                    // F
      {Destination::ConductorSize, &ConductorSizeTopic},                    // G
      {Destination::WireSizeTable, &WireSizeTableTopic},                    // H
      {Destination::ConduitFill, &ConduitFillTableTopic},                   // I
      {Destination::UniversalMotor, &UniversalMotorTopic},                  // J
      {Destination::SplitPhaseMotor, &SplitPhaseMotorTopic},                // K
      {Destination::CapacitorStartMotor, &CapacitorStartMotorTopic},        // L
      {Destination::PscMotor, &PscMotorTopic},                              // M
      {Destination::ShadedPoleMotor, &ShadedPoleMotorTopic},                // N
      {Destination::DeltaWye, &DeltaWyeTopic},                              // O
      {Destination::DeltaDelta, &DeltaDeltaTopic},                          // P
      {Destination::OpenDelta, &OpenDeltaTopic},                            // Q
      {Destination::SinglePhaseMotorTable, &SinglePhaseMotorTableTopic},    // R
      {Destination::ThreePhaseMotorTable, &ThreePhaseMotorTableTopic},      // S
  };
  // Every call hands out the same object, so callers may hold on to the reference for as long as
  // main runs, and none of them can change the table through it.
  return table;
}

}  // namespace vlx
