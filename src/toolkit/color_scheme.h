// The eight colour numbers every screen takes its colours from, the four
// presets of the colour setup, and the colour file that keeps the choice.
#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vlx {

enum class Slot { TextFg, TextBg, AccentFg, AccentBg, BarFg, BarBg, RuleFg, RuleBg };

inline constexpr std::array<std::string_view, 8> kSlotNames = {
    "TextFg", "TextBg", "AccentFg", "AccentBg", "BarFg", "BarBg", "RuleFg", "RuleBg"};

// Held as numbers; rounded to colour numbers when a colour is set.
struct ColorScheme {
  std::array<double, 8> values{};

  double& operator[](Slot slot) { return values[static_cast<int>(slot)]; }
  double operator[](Slot slot) const { return values[static_cast<int>(slot)]; }
  bool operator==(const ColorScheme&) const = default;
};

// The colour number a slot value stands for.
int ColorNumber(double value);

struct ColorPreset {
  std::string_view caption;
  ColorScheme scheme;
};

inline constexpr std::array<ColorPreset, 4> kColorPresets = {{
    {"[F1] BLACK/WHITE", {{15, 0, 15, 0, 0, 15, 15, 0}}},
    {"[F2] GRAY/WHITE", {{7, 0, 15, 0, 0, 7, 7, 0}}},
    {"[F3] BLUE/YELLOW/WHITE/BLACK", {{15, 0, 14, 0, 14, 9, 9, 0}}},
    {"[F4] RED/WHITE/BLUE", {{15, 1, 15, 1, 15, 12, 15, 1}}},
}};

// The scheme in force before the colour file is read.
inline constexpr ColorScheme kStartupScheme{{15, 1, 0, 0, 0, 0, 0, 0}};
// Used whenever the colour file gives no usable scheme.
inline constexpr const ColorScheme& kFallbackScheme = kColorPresets[3].scheme;

inline constexpr std::string_view kColorFileName = "VLXCOLOR.DAT";
// As much of the colour file as is ever read: it is one short line.
inline constexpr std::size_t kColorFileReadLimit = 4096;

// The scheme as the file's one line: eight integers, commas, CR LF.
std::string ColorFileText(const ColorScheme& scheme);
// Reads the eight values from the file's text; nothing when a value is
// missing, not a number, longer than 32 characters, or outside foreground
// 0-31 / background 0-15.
std::optional<ColorScheme> ParseColorFile(std::string_view text);
// Reads the colour file; nothing when it is missing, unreadable, not a
// regular file or unusable.
std::optional<ColorScheme> ReadColorFile(const std::filesystem::path& path);
// Replaces the colour file (a regular file, or nothing) through a temporary
// file and a rename, so the old file survives any failure; missing folders
// above it are made private (0700) first. Returns false when the file could
// not be written.
bool WriteColorFile(const std::filesystem::path& path, const ColorScheme& scheme);

}  // namespace vlx
