// What all screens share: the console, the colour scheme, the machine that
// reads keys, beeps and keeps time, the rule strings, the menu the user
// works under, and the table of topics that exist. A topic's own values
// are locals of that topic.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "console/console.h"
#include "console/surface_printer.h"
#include "toolkit/color_scheme.h"
#include "toolkit/destination.h"
#include "toolkit/machine.h"
#include "toolkit/rules.h"

namespace vlx {

class Session;
using PlaceFunction = Destination (*)(Session&);
using TopicTable = std::map<Destination, PlaceFunction>;

struct SessionOptions {
  std::filesystem::path color_file{kColorFileName};
  bool show_intro = true;
};

class Session {
 public:
  Session(Platform& platform, const TopicTable& topics, SessionOptions options = {});
  // The machine refers to the console and the scheme: a session stays where
  // it was made.
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  Console console;
  ColorScheme scheme = kStartupScheme;
  Machine machine;
  Rules rules;
  int active_menu = 0;
  SessionOptions options;
  // The graphics surface, made by the graphics layer the first time a
  // diagram is shown and kept for the rest of the run.
  std::unique_ptr<SurfacePrinter> surface;

  // The menu that ActiveMenu names; the electronics menu before any menu.
  Destination ActiveMenuPlace() const;
  // Whether a menu item leads somewhere yet: the colour setup or a built topic.
  bool CanOpen(Destination place) const {
    return place == Destination::ColorSetup || topics_.contains(place);
  }
  PlaceFunction Topic(Destination place) const { return topics_.at(place); }

  // Sets the colours of two scheme slots.
  void Use(Slot foreground, Slot background);
  // Sets a slot's foreground + 16 (blinking) on a background slot; a
  // foreground that already blinks (16-31) stays as it is.
  void UseBlinking(Slot foreground, Slot background);
  // Moves the cursor and prints without end of line.
  void PrintAt(int row, int column, std::string_view text);
  // Prints in a slot pair, then sets TextFg on TextBg again.
  void PrintAt(int row, int column, std::string_view text, Slot foreground, Slot background);

 private:
  const TopicTable& topics_;
};

}  // namespace vlx
