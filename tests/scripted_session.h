// A session of its own over scripted keys and no topics, for the toolkit's
// asking functions; it counts beeps and the frames shown.
#pragma once

#include <string>

#include "headless_fixture.h"
#include "platform/headless/headless_platform.h"
#include "toolkit/session.h"

namespace vlx::testing {

struct ScriptedSession {
  explicit ScriptedSession(const std::string& keys)
      : platform(Keys(keys), std::nullopt, [this](const Frame&) { ++frames_shown; }) {}

  long Beeps() const { return platform.speaker.Beeps(); }
  std::size_t KeysLeft() const { return platform.keyboard.Remaining(); }

  int frames_shown = 0;
  HeadlessPlatform platform;
  TopicTable topics;
  Session s{platform.platform, topics};
};

}  // namespace vlx::testing
