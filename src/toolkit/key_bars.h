// Every text shown in the key bar on row 25, in one place. Bars that look
// alike differ in where their items stand, one column here or there, and
// each screen keeps its own.
#pragma once

#include <string_view>

#include "toolkit/key_bars.h"

namespace vlx {

// The menus.
inline constexpr std::string_view kElectronicsMenuBar =
    " [Select]                  [ESC] Electrical menu             [0] Return to DOS ";
inline constexpr std::string_view kElectricalMenuBar =
    " [Select]                   [ESC] Electronics menu           [0] Return to DOS ";

// Results of electronics topics: [R] again, [M] electronics menu, [ESC] electrical menu.
inline constexpr std::string_view kElectronicsResultBar =
    " [R] Re calculate          [M] Electronics menu          [ESC] Electrical menu ";
inline constexpr std::string_view kZenerResultBar =
    " [R] Re calculate           [M] Electronics menu         [ESC] Electrical menu ";
inline constexpr std::string_view kLoudspeakerResultBar =
    " [R] Re calculate           [M] Electronics menu          [ESC] Electrical menu";
inline constexpr std::string_view kResonanceResultBar =
    " [R] Re calculate          [M] Electronics menu           [ESC] Electrical menu";

// Results of electrical topics: [R] again, [M] electrical menu, [ESC] electronics menu.
inline constexpr std::string_view kElectricalResultBar =
    " [R] Re-calculate           [M] Electrical menu          [ESC] Electronic menu ";
// [M] one column right of its usual place.
inline constexpr std::string_view kElectricalResultBarMRight =
    " [R] Re-calculate            [M] Electrical menu         [ESC] Electronic menu ";
// [M] one column left of its usual place.
inline constexpr std::string_view kElectricalResultBarMLeft =
    " [R] Re-calculate          [M] Electrical menu           [ESC] Electronic menu ";

// Choices before a calculation.
inline constexpr std::string_view kTimer555ModeBar =
    " Select [M] or [A]         [E] Electronics menu          [ESC] Electrical menu ";
inline constexpr std::string_view kAttenuatorPadBar =
    " [Select 1-4]            [M] Electronic menu             [ESC] Electrical menu ";
inline constexpr std::string_view kAmmeterKindBar =
    " [Select 1-3]             [M] Electronics menu           [ESC] Electrical menu ";
inline constexpr std::string_view kAmmeterRangeBar =
    " [Select]               [M] Electronics menu             [ESC] Electrical menu ";
inline constexpr std::string_view kVoltmeterKindBar =
    " [Select 1-2]            [M] Electronics menu            [ESC] Electrical menu ";
inline constexpr std::string_view kDecibelChoiceBar =
    "[Select 1 or 2]           [M] Electronics menu           [ESC] Electrical menu ";
inline constexpr std::string_view kElectronicsTemperatureChoiceBar =
    " [Select 1 or 2]          [M] Electronic menu            [ESC] Electrical menu ";
inline constexpr std::string_view kElectricalTemperatureChoiceBar =
    " [Select 1 or 2]           [M] Electrical menu           [ESC] Electronic menu ";
inline constexpr std::string_view kSpeedChoiceBar =
    " [Select]              [M] Electrical menu              [ESC] Electronics menu ";
inline constexpr std::string_view kZenerOpeningBar =
    " [Any other key to cont.]      [M] Electronics menu      [ESC] Electrical menu ";

// Questions and pauses.
inline constexpr std::string_view kRecalculatePrompt = "Press [R] to re-calculate or [M] for menu";
inline constexpr std::string_view kTelemetryRecalculatePrompt =
    "Enter [R] to re-calculate or [M] for menu";
inline constexpr std::string_view kMonostableChangeBar = " Change any Values ? (Y/N)";
inline constexpr std::string_view kAstableAgainBar = " Do you want to re-calculate ? (Y/N)";
inline constexpr std::string_view kAmmeterContinueBar = " Press any key to continue";
inline constexpr std::string_view kVoltmeterContinueBar = " [Press any key to continue] ";

// Reference tables.
inline constexpr std::string_view kColorCodeBar =
    " [M] Electronics menu                                    [ESC] Electrical menu ";
inline constexpr std::string_view kElectricalTableBar =
    " [M] Electrical menu                                     [ESC] Electronic menu ";
inline constexpr std::string_view kSinglePhaseTableBar =
    " [M] Electrical menu                                    [ESC] Electronics menu ";
inline constexpr std::string_view kThreePhaseTableBar =
    " Press any key for menu                                                      ";

}  // namespace vlx
