// The headless front end's platform: keys from a script, a virtual clock
// that never really sleeps, a beep counter and a display that keeps nothing.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "toolkit/platform.h"

namespace vlx {

// Thrown when the program waits for a key and the script has none left.
struct ScriptEnded {};
// Thrown when a delay reaches the moment at which the run was to stop.
struct StopTimeReached {};

// Keys made one at a time as the program asks for them; nothing at the end.
class KeySource {
 public:
  virtual ~KeySource() = default;
  virtual std::optional<Key> Next() = 0;
};

// The keys given as a list first, then those of the source, if any.
class HeadlessKeyboard : public Keyboard {
 public:
  explicit HeadlessKeyboard(std::vector<Key> keys, std::shared_ptr<KeySource> more = nullptr)
      : keys_(keys.begin(), keys.end()), more_(std::move(more)) {}
  std::optional<Key> Poll() override;
  Key Wait() override;
  // The listed keys not yet taken (a source's keys are not counted).
  std::size_t Remaining() const { return keys_.size(); }

 private:
  std::deque<Key> keys_;
  std::shared_ptr<KeySource> more_;
};

class HeadlessSpeaker : public Speaker {
 public:
  void Beep() override { ++beeps_; }
  long Beeps() const { return beeps_; }

 private:
  long beeps_ = 0;
};

// Starts at noon; a delay advances it at once by exactly the time asked.
class VirtualClock : public Clock {
 public:
  static constexpr double kStart = 43200.0;
  explicit VirtualClock(std::optional<double> stop_after = std::nullopt) : stop_after_(stop_after) {}
  double TimeOfDay() override { return kStart + elapsed_; }
  void Sleep(double seconds) override;
  double Elapsed() const { return elapsed_; }

 private:
  double elapsed_ = 0;
  std::optional<double> stop_after_;
};

// Keeps no picture; an optional observer sees every frame handed to it.
class NullDisplay : public Display {
 public:
  using Observer = std::function<void(const Frame&)>;
  explicit NullDisplay(Observer observer = {}) : observer_(std::move(observer)) {}
  void Present(const Frame& frame) override {
    if (observer_) observer_(frame);
  }

 private:
  Observer observer_;
};

// The four together.
struct HeadlessPlatform {
  explicit HeadlessPlatform(std::vector<Key> keys, std::optional<double> stop_after = std::nullopt,
                            NullDisplay::Observer observer = {},
                            std::shared_ptr<KeySource> more_keys = nullptr)
      : keyboard(std::move(keys), std::move(more_keys)),
        clock(stop_after),
        display(std::move(observer)) {}
  HeadlessKeyboard keyboard;
  HeadlessSpeaker speaker;
  VirtualClock clock;
  NullDisplay display;
  Platform platform{keyboard, speaker, clock, display};
};

}  // namespace vlx
