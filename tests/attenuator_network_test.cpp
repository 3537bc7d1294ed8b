// Each drawn pad, solved as a network from the values its diagram labels
// show: terminated in the output impedance it must present the input
// impedance at its input, and the reverse, and lose the asked decibels.
// Losses below the least that the impedance ratio allows are refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "headless_fixture.h"
#include "numbers/number_parse.h"

namespace vlx {
namespace {

using testing::Screen;

double Parallel(double a, double b) { return a * b / (a + b); }

// A pad as a two-port: the series resistance on each side of its middle and
// the shunts. A T has a middle shunt; a PI has shunts at its two ends.
struct Network {
  bool tee;
  double series_in;   // T: input-side series; PI: the one series arm
  double series_out;  // T: output-side series; PI: 0
  double shunt_in;    // T: the middle shunt; PI: input-side shunt
  double shunt_out;   // PI: output-side shunt; T: 0
  // How far a series value may be off its exact value: 0.05 for an arm
  // rounded to tenths, 0.1 for a balanced pad's two rounded halves.
  double series_rounding;
};

// The impedance at one end when the other end is terminated in load.
double ImpedanceSeen(const Network& n, double load, bool from_input) {
  if (n.tee) {
    const double near = from_input ? n.series_in : n.series_out;
    const double far = from_input ? n.series_out : n.series_in;
    return near + Parallel(n.shunt_in, far + load);
  }
  const double near = from_input ? n.shunt_in : n.shunt_out;
  const double far = from_input ? n.shunt_out : n.shunt_in;
  return Parallel(near, n.series_in + Parallel(far, load));
}

// 10 log10 of the power into the input over the power into load, a source
// driving the input.
double LossDb(const Network& n, double load) {
  const double z_in = ImpedanceSeen(n, load, true);
  double v_out;  // for 1 V at the input
  if (n.tee) {
    const double rest = Parallel(n.shunt_in, n.series_out + load);
    v_out = rest / (n.series_in + rest) * load / (n.series_out + load);
  } else {
    const double rest = Parallel(n.shunt_out, load);
    v_out = rest / (n.series_in + rest);
  }
  return 10 * std::log10((1 / z_in) / (v_out * v_out / load));
}

constexpr double kShuntRounding = 0.05;

// Whether the exact value lies within what f gives over every corner of
// the box the rounding to tenths leaves the arms in; f is near linear over
// so small a box, so its corners bound it.
template <typename F>
bool WithinRounding(const Network& n, double exact, F f) {
  double low = f(n);
  double high = low;
  for (int corner = 0; corner < 16; ++corner) {
    const auto sign = [corner](int bit) { return (corner >> bit & 1) != 0 ? 1.0 : -1.0; };
    Network c = n;
    c.series_in += sign(0) * n.series_rounding;
    if (n.tee) c.series_out += sign(1) * n.series_rounding;
    c.shunt_in += sign(2) * kShuntRounding;
    if (!n.tee) c.shunt_out += sign(3) * kShuntRounding;
    low = std::min(low, f(c));
    high = std::max(high, f(c));
  }
  const double slack = 1e-9 * std::abs(exact);
  return low - slack <= exact && exact <= high + slack;
}

double LabelValue(const Screen& s, int row, int column) {
  return ParseNumber(s.Text(row, column, 12));
}

// The network the diagram's labels describe; a balanced pad's series arm is
// the sum of the one in each line.
Network DrawnNetwork(const Screen& s, char pad) {
  switch (pad) {
    case '1':
      return {true, LabelValue(s, 1, 22), LabelValue(s, 1, 46), LabelValue(s, 10, 42), 0, 0.05};
    case '2':
      return {true, LabelValue(s, 1, 23) + LabelValue(s, 11, 23),
              LabelValue(s, 1, 48) + LabelValue(s, 11, 48), LabelValue(s, 8, 43), 0, 0.1};
    case '3':
      return {false, LabelValue(s, 1, 35), 0, LabelValue(s, 10, 4), LabelValue(s, 10, 59), 0.05};
    default:
      return {false, LabelValue(s, 1, 35) + LabelValue(s, 15, 35), 0, LabelValue(s, 10, 8),
              LabelValue(s, 10, 61), 0.1};
  }
}

std::string Text(double value) {
  std::string text = std::to_string(value);
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  return text;
}

Screen Design(char pad, double input_ohms, double output_ohms, double db) {
  return Screen(std::string("B") + pad + Text(input_ohms) + "<Enter>" + Text(output_ohms) +
                "<Enter>" + Text(db) + "<Enter>");
}

struct Impedances {
  double input_ohms;
  double output_ohms;
};

constexpr Impedances kPairs[] = {{600, 150}, {150, 600}, {600, 600}, {50, 1000}, {300, 75},
                                 {75, 50},   {10000, 600}};

// 20 log10(sqrt(r) + sqrt(r - 1)) with r the larger impedance over the smaller.
double LeastLossDb(const Impedances& z) {
  const double r = std::max(z.input_ohms, z.output_ohms) / std::min(z.input_ohms, z.output_ohms);
  return 20 * std::log10(std::sqrt(r) + std::sqrt(r - 1));
}

TEST(PadNetwork, EveryDrawnPadMatchesBothImpedancesAndLosesTheAskedDecibels) {
  for (const Impedances& z : kPairs) {
    for (const double db : {LeastLossDb(z) + 3, 20.0, 32.5, 60.0}) {
      for (const char pad : {'1', '2', '3', '4'}) {
        const Screen s = Design(pad, z.input_ohms, z.output_ohms, db);
        const std::string what = std::string("pad ") + pad + ", " + Text(z.input_ohms) + " to " +
                                 Text(z.output_ohms) + " ohms at " + Text(db) + " dB";
        ASSERT_TRUE(s.run->console().GraphicsShown()) << what;
        const Network n = DrawnNetwork(s, pad);
        EXPECT_TRUE(WithinRounding(n, z.input_ohms, [&z](const Network& c) {
          return ImpedanceSeen(c, z.output_ohms, true);
        })) << what << ": input sees " << ImpedanceSeen(n, z.output_ohms, true);
        EXPECT_TRUE(WithinRounding(n, z.output_ohms, [&z](const Network& c) {
          return ImpedanceSeen(c, z.input_ohms, false);
        })) << what << ": output sees " << ImpedanceSeen(n, z.input_ohms, false);
        EXPECT_TRUE(WithinRounding(n, db, [&z](const Network& c) {
          return LossDb(c, z.output_ohms);
        })) << what << ": loses " << LossDb(n, z.output_ohms) << " dB";
      }
    }
  }
}

TEST(PadNetwork, LossesBelowTheLeastForTheImpedanceRatioAreRefused) {
  for (const Impedances& z : kPairs) {
    if (z.input_ohms == z.output_ohms) continue;
    const double least = LeastLossDb(z);
    for (const char pad : {'1', '2', '3', '4'}) {
      const std::string what = std::string("pad ") + pad + ", " + Text(z.input_ohms) + " to " +
                               Text(z.output_ohms) + " ohms";
      const Screen below = Design(pad, z.input_ohms, z.output_ohms, least - 0.1);
      EXPECT_EQ(below.Text(16, 13, 30), "More attenuation is required !") << what;
      EXPECT_FALSE(below.run->console().GraphicsShown()) << what;
      const Screen above = Design(pad, z.input_ohms, z.output_ohms, least + 0.1);
      EXPECT_TRUE(above.run->console().GraphicsShown()) << what;
    }
  }
}

}  // namespace
}  // namespace vlx
