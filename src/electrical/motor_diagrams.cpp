// The five motors are variants of one picture: one list of steps whose
// parts each belong to the motors that show them. A motor's steps are
// performed in order: the drawing, then its labels, which erase whatever
// line work lies in their cells.
// A coil is seven humps of radius 6: upper halves 12 pixels apart for a
// horizontal coil, left halves 6 pixels apart for a vertical one.
#include "electrical/motor_diagrams.h"

#include "graphics/diagram_compose.h"
#include "graphics/graphics_mode.h"

namespace vlx {
namespace {

// Each motor is the variant its number names.
constexpr VariantSet MotorVariant(Motor motor) { return OnlyVariant(static_cast<int>(motor)); }

constexpr VariantSet kUniversal = MotorVariant(Motor::Universal);
constexpr VariantSet kSplitPhase = MotorVariant(Motor::SplitPhase);
constexpr VariantSet kCapacitorStart = MotorVariant(Motor::CapacitorStart);
constexpr VariantSet kPsc = MotorVariant(Motor::Psc);
constexpr VariantSet kShadedPole = MotorVariant(Motor::ShadedPole);
constexpr VariantSet kSplitPhaseFamily = kSplitPhase | kCapacitorStart;

constexpr int kCoilHumps = 7;
constexpr int kHumpRadius = 6;

// A horizontal coil whose humps run rightwards from (first_x, y).
constexpr auto HorizontalCoil(int first_x, int y) {
  return ArcRun<kCoilHumps>(ArcStep{first_x, y, kHumpRadius, 0, 3.14}, 2 * kHumpRadius, 0);
}

// A vertical coil whose humps run from (x, first_y), step_y apart.
constexpr auto VerticalCoil(int x, int first_y, int step_y) {
  return ArcRun<kCoilHumps>(ArcStep{x, first_y, kHumpRadius, 1.57, 4.71}, 0, step_y);
}

// One hump of a slanted coil: from upper right, over the top, to lower left.
constexpr ArcStep SlantHump(int x, int y) { return ArcStep{x, y, kHumpRadius, 0.785, 3.925}; }

// Series universal motor: armature, two field coils, brushes, line
// terminals, then the two dashed reversing paths.
constexpr auto kUniversalMotor = JoinSteps(
    Steps({CircleStep{320, 80, 60}, CircleStep{320, 80, 20}}),
    HorizontalCoil(284, 40),
    HorizontalCoil(284, 123),
    Steps({
        CircleStep{480, 40, 4},
        CircleStep{480, 133, 4},
        MacroStep{"BM263,71;" "L23 D18 R23;"},
        MacroStep{"BM377,71;" "R23 D18 L23;"},
        MacroStep{"BM240,80;" "M-20,-10;" "U30 R58;"},
        MacroStep{"BM400,80;" "M+20,+10;" "D33 L58;"},
        MacroStep{"BM278,123;" "L58 D10 R254;"},
        MacroStep{"BM362,40;" "R114;"},
        LineStep{400, 80, 420, 70, 0x8888},
        LineStep{420, 70, 420, 45, 0xCCCC},
        LineStep{420, 45, 262, 45, 0xC0C0},
        LineStep{262, 45, 262, 40, kSolidLine},
        CircleStep{262, 40, 2},
        LineStep{240, 80, 220, 90, 0x8888},
        LineStep{220, 90, 220, 115, 0xCCCC},
        LineStep{220, 115, 378, 115, 0xC0C0},
        LineStep{378, 115, 378, 123, kSolidLine},
        CircleStep{378, 123, 2},
        LabelStep{1, 26, "SERIES-TYPE UNIVERSAL MOTOR"},
        LabelStep{20, 10, "THIS TYPE OF MOTOR IS COMMONLY USED IN POWER TOOLS. IT MAY BE"},
        LabelStep{21, 10, "REVERSED BY CONNECTING THE DASHED LINES INSTEAD OF CONTINUOUS"},
        LabelStep{17, 63, "LINE"},
        LabelStep{5, 63, "LINE"},
        LabelStep{22, 10, "LINES FROM THE BRUSHES TO THE COILS. MOTOR RUNS ON A.C. OR D.C."},
        LabelStep{11, 32, "B"},
        LabelStep{11, 49, "B"},
        LabelStep{8, 39, "ARM."},
    }));

// Split-phase motor up to its auxiliary-winding lead: rotor with rotation
// arrow, main and auxiliary windings, the line box and the leads to it.
constexpr auto kSplitPhaseBeforeAuxLead = JoinSteps(
    Steps({
        CircleStep{220, 90, 60},
        CircleStep{220, 90, 8},
        ArcStep{220, 90, 44, 0, 3.14},
        MacroStep{"BM176,90;"},
        MacroStep{"H4;" "F4;" "E4;"},
    }),
    HorizontalCoil(184, 50),
    VerticalCoil(310, 72, kHumpRadius),
    Steps({
        MacroStep{"BM420,60;" "R40 D60 L40 U60;"},
        MacroStep{"BM178,50;" "L18 U20 R240 D30;" "M+40,+10;"},
        MacroStep{"BM262,50;" "R78 D50 R60;" "M+40,+10;"},
        MacroStep{"BM310,69;" "R130;"},
    }));

constexpr auto kSplitPhaseAuxLead = Steps({MacroStep{"BM310,111;" "R50;"}});

// The same lead with a starting capacitor in it, labelled at once.
constexpr auto kCapacitorAuxLead = Steps({
    MacroStep{"BM310,111;" "R10 U4 D8 U4 R1 U4 D8 U4;" "BM+6,-0;" "U4 D8 U4 R1 U4 D8 U4 R31;"},
    LabelStep{16, 39, "C"},
});

// The centrifugal switch and the terminals, after the auxiliary lead.
constexpr auto kSplitPhaseAfterAuxLead = Steps({
    MacroStep{"BM370,110;" "R70;"},
    CircleStep{360, 110, 10},
    CircleStep{360, 110, 2},
    MacroStep{"BM360,115;" "U4 G1 E1 F1;"},
    CircleStep{440, 110, 2},
    CircleStep{440, 69, 2},
});

// Every label after the title: leads, reversing note, colour codes.
constexpr auto kSplitPhaseLabels = Steps({
    LabelStep{7, 52, "T1"},
    LabelStep{10, 51, "T8"},
    LabelStep{12, 51, "T4"},
    LabelStep{15, 51, "T5"},
    LabelStep{19, 30, "To reverse rotation, interchange"},
    LabelStep{20, 30, "either T1 with T4 or T5 with T8,"},
    LabelStep{21, 30, "whichever leads are accessable."},
    LabelStep{16, 1, "N.E.M.A. COLOR CODES"},
    LabelStep{17, 1, "--------------------"},
    LabelStep{18, 1, "T1-Blue   T5-Black"},
    LabelStep{19, 1, "T2-White  T8-Red"},
    LabelStep{20, 1, "T3-Orange P1-No Color"},
    LabelStep{21, 1, "T4-Yellow P2-Brown"},
    LabelStep{9, 59, "L1"},
    LabelStep{15, 59, "L2"},
    LabelStep{16, 43, "SW"},
});

// Permanent split-capacitor motor: rotor with rotation arrow, the two
// windings, terminals, the capacitor between the leads, the line arrows.
constexpr auto kPscMotor = JoinSteps(
    Steps({
        CircleStep{260, 90, 60},
        CircleStep{260, 90, 8},
        ArcStep{260, 90, 44, 0, 3.14},
        MacroStep{"BM304,90;" "H4 F4 E4;"},
    }),
    HorizontalCoil(224, 50),
    VerticalCoil(180, 108, -kHumpRadius),
    Steps({
        CircleStep{180, 50, 2},
        CircleStep{360, 50, 2},
        CircleStep{360, 130, 2},
        CircleStep{460, 30, 4},
        CircleStep{460, 50, 4},
        CircleStep{460, 130, 4},
        MacroStep{"BM180,69;" "U19 R38 L38 U20 R280;"},
        MacroStep{"BM180,111;" "D19 R180 U40 L6 R12 L6 D40 R100;"},
        MacroStep{"BM302,50;" "R58 D38 L6 R12 L6 U38 R100;"},
        MacroStep{"BM460,82;" "U26 G4 E4 F4;"},
        MacroStep{"BM460,88;" "D36 H4 F4 E4;"},
        LabelStep{11, 47, "C"},
        LabelStep{1, 20, "3-LEAD PERMANENT SPLIT CAPACITOR MOTOR"},
        LabelStep{4, 60, "Line"},
        LabelStep{7, 60, "C.W."},
        LabelStep{11, 60, "Line"},
        LabelStep{17, 60, "C.C.W."},
        LabelStep{5, 52, "Blue"},
        LabelStep{8, 52, "Red"},
        LabelStep{16, 52, "Black"},
        LabelStep{21, 17, "MOTOR MAY BE REVERSED BY APPLYING LINE VOLTAGE"},
        LabelStep{22, 17, "TO RED OR BLACK LEAD (EITHER END OF CAPACITOR)"},
    }));

// Shaded-pole motor: stator and rotor, main winding, the slanted shading
// coil with its shorting loop, and the line terminals.
constexpr auto kShadedPoleMotor = JoinSteps(
    Steps({CircleStep{320, 80, 120}, CircleStep{320, 80, 40}}),
    VerticalCoil(400, 62, kHumpRadius),
    Steps({
        SlantHump(238, 65),
        SlantHump(248, 60),
        SlantHump(256, 57),
        SlantHump(264, 52),
        SlantHump(272, 48),
        SlantHump(282, 44),
        SlantHump(290, 39),
        MacroStep{"BM234,67;" "M-14,+7;" "M-12,-6;" "M+84,-44;" "M+12,+6;" "M-16,+7;"},
        CircleStep{460, 60, 4},
        CircleStep{460, 101, 4},
        MacroStep{"BM400,59;" "R56;"},
        MacroStep{"BM400,101;" "R56;"},
        LabelStep{1, 25, "SHADED POLE INDUCTION MOTOR"},
        LabelStep{8, 60, "L1"},
        LabelStep{13, 60, "L2"},
        LabelStep{20, 10, "MOTORS OF THIS TYPE ARE GENERALLY 1/4 HP OR LESS AND ARE NOT"},
        LabelStep{21, 10, "ELECTRICALLY REVERSABLE. THEY ARE CHEAP, AND HAVE NO SWITCHES"},
        LabelStep{22, 10, "OR BRUSHES TO WEAR OUT. THEY ARE USED IN FANS, BUSINESS MACHINES,"},
        LabelStep{23, 10, "ROTISSERIES, VENDING MACHINES, ETC. THE SHORTED AUXILIARY WINDING"},
        LabelStep{24, 10, "IS ALWAYS DISPLACED LESS THAN 90 DEG. FROM THE MAIN WINDING."},
    }));

// Split phase and capacitor start differ only in the auxiliary lead and
// the title.
constexpr auto kMotors = JoinSteps(
    InVariants(kUniversal, kUniversalMotor),
    InVariants(kSplitPhaseFamily, kSplitPhaseBeforeAuxLead),
    InVariants(kSplitPhase, kSplitPhaseAuxLead),
    InVariants(kCapacitorStart, kCapacitorAuxLead),
    InVariants(kSplitPhaseFamily, kSplitPhaseAfterAuxLead),
    InVariants(kSplitPhase, Steps({LabelStep{1, 27, "SPLIT PHASE INDUCTION MOTOR"}})),
    InVariants(kCapacitorStart, Steps({LabelStep{1, 25, "CAPACITOR START INDUCTION MOTOR"}})),
    InVariants(kSplitPhaseFamily, kSplitPhaseLabels),
    InVariants(kPsc, kPscMotor),
    InVariants(kShadedPole, kShadedPoleMotor));

}  // namespace

void DrawMotorDiagram(Session& s, Motor motor) { DrawDiagram(s, kMotors, MotorVariant(motor)); }

Destination UniversalMotorTopic(Session& s) {
  return ShowDiagram(s, kMotors, kUniversal, Destination::ElectricalMenu);
}

Destination SplitPhaseMotorTopic(Session& s) {
  return ShowDiagram(s, kMotors, kSplitPhase, Destination::ElectricalMenu);
}

Destination CapacitorStartMotorTopic(Session& s) {
  return ShowDiagram(s, kMotors, kCapacitorStart, Destination::ElectricalMenu);
}

Destination PscMotorTopic(Session& s) {
  return ShowDiagram(s, kMotors, kPsc, Destination::ElectricalMenu);
}

Destination ShadedPoleMotorTopic(Session& s) {
  return ShowDiagram(s, kMotors, kShadedPole, Destination::ElectricalMenu);
}

}  // namespace vlx
