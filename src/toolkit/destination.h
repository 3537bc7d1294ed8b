// Every place the program can be: the two menus, their exit prompts, the
// colour setup and each topic. The program loop goes from place to place.
#pragma once

namespace vlx {

enum class Destination {
  End,
  ElectronicsMenu,
  ElectricalMenu,
  ElectronicsExit,
  ElectricalExit,
  ColorSetup,
  // Electronics menu topics, A to R.
  Timer555,
  Attenuator,
  Zener,
  AmmeterShunt,
  VoltmeterMultiplier,
  Decibel,
  TemperatureElectronics,
  OhmsLaw,
  ParallelResistors,
  Resonance,
  ResistorColorCode,
  TransformerLeads,
  Loudspeaker,
  Coax,
  CoilInductance,
  CoilTurns,
  VoltageDivider,
  Telemetry,
  // Electrical menu topics, A to S.
  TemperatureElectrical,
  TruePower,
  Watts,
  Amps,
  PumpHorsepower,
  Speed,
  ConductorSize,
  WireSizeTable,
  ConduitFill,
  UniversalMotor,
  SplitPhaseMotor,
  CapacitorStartMotor,
  PscMotor,
  ShadedPoleMotor,
  DeltaWye,
  DeltaDelta,
  OpenDelta,
  SinglePhaseMotorTable,
  ThreePhaseMotorTable,
};

// Thrown by the line editor's Esc: the topic is abandoned for this menu.
struct LeaveTopic {
  Destination menu;
};

}  // namespace vlx
