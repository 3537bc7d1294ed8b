/*
 * Checks how the machine joins keys, frames, clock and speaker, using a headless platform in place
 * of real devices. The fixture queues its keys up front and collects the presented frames, so a
 * test can tell which calls present and in what order. A separate test covers the matching rules
 * for keys.
 */
#include "toolkit/machine.h"

#include <gtest/gtest.h>

#include <vector>

#include "headless_fixture.h"
#include "platform/headless/headless_platform.h"

namespace vlx {
namespace {

// A machine over a headless platform that keeps every frame presented.
class MachineTest : public ::testing::Test {
 protected:
  explicit MachineTest(const std::string& keys = "<F1><F1>x")
      : platform_(testing::Keys(keys), std::nullopt,
                  [this](const Frame& frame) { presented_.push_back(frame); }) {}

  // Stands before platform_ because the callback given to the platform appends to it, so it is
  // built first and destroyed last.
  std::vector<Frame> presented_;
  HeadlessPlatform platform_;
  Console console_;
  ColorScheme scheme_ = kColorPresets[2].scheme;
  Machine machine_{platform_.platform, console_, scheme_};
};

TEST_F(MachineTest, PollTakesAKeyWithoutPresentingAndWaitPresentsFirst) {
  EXPECT_EQ(machine_.PollKey(), kF1);
  EXPECT_TRUE(presented_.empty());
  console_.PutText("shown");
  EXPECT_EQ(machine_.WaitKey(), kF1);
  ASSERT_EQ(presented_.size(), 1u);
  EXPECT_EQ(presented_[0].cells[0][0].code, 's');
  EXPECT_EQ(machine_.WaitKey(), Key::Char('x'));
  EXPECT_EQ(machine_.PollKey(), std::nullopt);
}

TEST_F(MachineTest, FramesNameTheSchemeBarColours) {
  const Frame frame = machine_.CurrentFrame();
  EXPECT_EQ(frame.bars.fg, ColorNumber(scheme_[Slot::BarFg]));
  EXPECT_EQ(frame.bars.bg, ColorNumber(scheme_[Slot::BarBg]));
  scheme_ = kColorPresets[0].scheme;
  EXPECT_EQ(machine_.CurrentFrame().bars.bg, ColorNumber(kColorPresets[0].scheme[Slot::BarBg]));
}

TEST_F(MachineTest, DelayPresentsThenAdvancesTheClock) {
  const double start = machine_.TimeOfDay();
  machine_.Delay(2.5);
  EXPECT_EQ(presented_.size(), 1u);
  EXPECT_DOUBLE_EQ(machine_.TimeOfDay() - start, 2.5);
}

TEST_F(MachineTest, BeepReachesTheSpeaker) {
  machine_.Beep();
  EXPECT_EQ(platform_.speaker.Beeps(), 1);
}

// The pairs are chosen to catch shortcuts. '[' and '{' differ by 32, just as a capital and its
// small letter do, but are not letters. 'K' is character 75 and the left arrow is scan code 75, so
// comparing the wrong fields would match them.
TEST(KeyMatching, LettersInEitherCaseAndScanCodesOnlyWithoutCharacter) {
  EXPECT_TRUE(Key::Char('m').Matches(Key::Char('M')));
  EXPECT_TRUE(Key::Char('M').Matches(Key::Char('m')));
  EXPECT_FALSE(Key::Char('[').Matches(Key::Char('{')));
  EXPECT_TRUE((Key{0, 75}).Matches(kLeft));
  EXPECT_FALSE((Key{'K', 75}).Matches(kLeft));  // a character key is never a scan key
  EXPECT_FALSE(kLeft.Matches(Key::Char('K')));
  EXPECT_TRUE((Key{13, 28}).Matches(kEnter));  // the character decides
}

}  // namespace
}  // namespace vlx
