// Every glyph the program can draw (the 256 of code page 437 and the 256
// braille patterns of diagrams shown as text) and what goes out for it in
// each character set, compared whole with tests/terminal_tables/glyphs.txt
// (rewritten with VLX_REWRITE_GOLDEN=1 for review): UTF-8, Latin-1 and
// ASCII on a terminal with the alternate characters (xterm), and ASCII on
// one without them (sun), where every drawing glyph needs its stand-in.
#include <curses.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "golden_compare.h"
#include "golden_files.h"
#include "made_locale.h"
#include "platform/cp437.h"
#include "platform/terminal/output/terminal_charset.h"
#include "platform/terminal/session/terminal_session.h"
#include "pty_harness.h"
#include "scoped_character_type.h"
#include "scoped_variable.h"

namespace vlx {
namespace {

const std::filesystem::path kTable =
    std::filesystem::path(VLX_SOURCE_DIR) / "tests/terminal_tables/glyphs.txt";

constexpr char32_t kFirstBraille = 0x2800;
constexpr const char* kUnavailable = "-";  // the Latin-1 column where the locale cannot be made

std::vector<char32_t> DrawableGlyphs() {
  std::vector<char32_t> glyphs;
  for (int code = 0; code < 256; ++code) glyphs.push_back(Cp437ToUnicode(static_cast<std::uint8_t>(code)));
  for (char32_t braille = kFirstBraille; braille < kFirstBraille + 256; ++braille) glyphs.push_back(braille);
  return glyphs;
}

// A character as itself when it shows as something, else by number.
std::string Written(char32_t c) {
  if ((c > 0x20 && c < 0x7F) || (c > 0xA0 && c != 0xAD)) {
    std::string out;
    AppendUtf8(out, c);
    return out;
  }
  char number[16];
  std::snprintf(number, sizeof number, "U+%04X", static_cast<unsigned>(c));
  return number;
}

std::string Written(const TerminalGlyph& glyph) {
  if ((glyph.attrs & A_ALTCHARSET) != 0) return "acs " + Written(static_cast<char32_t>(glyph.character));
  return Written(static_cast<char32_t>(glyph.character));
}

// What every glyph becomes in the character set of locale on a terminal of
// type term, found as the front end finds it: from a session on that
// terminal. locale_path is LOCPATH, for a locale made by the test.
std::vector<std::string> Translated(const char* term, const char* locale, const char* locale_path = nullptr) {
  const ScopedCharacterType restore;
  std::vector<std::string> out;
  {
    ScopedVariable all("LC_ALL", locale);
    ScopedVariable path("LOCPATH", locale_path);
    PtyHarness pty(25, 80);
    std::string error;
    const std::unique_ptr<TerminalSession> session = TerminalSession::OpenOn(pty.slave(), term, error);
    EXPECT_NE(session, nullptr) << error;
    if (session) {
      const TerminalCharset charset = TerminalCharset::OfLocale();
      EXPECT_FALSE(charset.utf8()) << locale;
      for (char32_t glyph : DrawableGlyphs()) out.push_back(Written(charset.Translate(glyph)));
    }
  }
  return out;
}

std::string Padded(const std::string& text, std::size_t width) {
  std::size_t shown = 0;
  for (char c : text) shown += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return text + std::string(width > shown ? width - shown : 1, ' ');
}

std::string Table(const std::vector<std::string>& latin1, const std::vector<std::string>& ascii,
                  const std::vector<std::string>& bare) {
  std::string out =
      "# What goes out for each glyph the program draws: code page 437 by code, then\n"
      "# the braille of diagrams shown as text. \"acs x\" is letter x of the terminal's\n"
      "# alternate characters; U+XXXX a character that shows as nothing. Checked whole\n"
      "# by tests/terminal_glyph_table_test.cpp (VLX_REWRITE_GOLDEN=1 rewrites it).\n"
      "#\n"
      "# glyph | UTF-8 | Latin-1 (xterm) | ASCII (xterm) | ASCII without alternate characters (sun)\n";
  const TerminalCharset utf8(true);
  const std::vector<char32_t> glyphs = DrawableGlyphs();
  for (std::size_t i = 0; i < glyphs.size(); ++i) {
    char name[16];
    if (i < 256) std::snprintf(name, sizeof name, "%zu", i);
    else std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(glyphs[i]));
    const std::string latin1_column = i < latin1.size() ? latin1[i] : kUnavailable;
    out += Padded(name, 7) + "| " + Padded(Written(utf8.Translate(glyphs[i])), 7) + "| " +
           Padded(latin1_column, 7) + "| " + Padded(ascii[i], 7) + "| " + bare[i] + "\n";
  }
  return out;
}

constexpr std::size_t kColumnWidth = 9;  // seven code points and "| "

// The table with its Latin-1 column blanked, for a machine that cannot make
// the Latin-1 locale: the other columns still count.
std::string WithoutLatin1(const std::string& table) {
  std::string out;
  for (const std::string& line : testing::Lines(table)) {
    std::vector<std::string> points = testing::CodePoints(line);
    if (line[0] != '#' && points.size() > 3 * kColumnWidth) {
      points.erase(points.begin() + 2 * kColumnWidth, points.begin() + 3 * kColumnWidth);
    }
    for (const std::string& point : points) out += point;
    out += "\n";
  }
  return out;
}

TEST(TerminalGlyphTableTest, EveryGlyphInEveryCharacterSetIsAsListed) {
  const std::vector<std::string> ascii = Translated("xterm", "C");
  const std::vector<std::string> bare = Translated("sun", "C");
  ASSERT_EQ(ascii.size(), 512u);
  ASSERT_EQ(bare.size(), 512u);
  MadeLocale latin1_locale("en_US", "ISO-8859-1");
  std::vector<std::string> latin1;
  if (latin1_locale.made()) {
    latin1 = Translated("xterm", "en_US.ISO-8859-1", latin1_locale.folder().c_str());
  }
  const std::string table = Table(latin1, ascii, bare);
  if (latin1.empty() && !testing::Rewriting()) {
    const std::string golden = testing::ReadFile(kTable);
    EXPECT_TRUE(WithoutLatin1(golden) == WithoutLatin1(table))
        << testing::DescribeScreenDifferences(WithoutLatin1(golden), WithoutLatin1(table));
    return;
  }
  testing::CheckGolden(kTable, table, &testing::DescribeScreenDifferences);
}

}  // namespace
}  // namespace vlx
