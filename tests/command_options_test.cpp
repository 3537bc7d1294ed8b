// A shell command's options through getopt_long: abbreviations, "--",
// values after "=" or as the next word, operands in order, and a refusal
// for each kind of mistake; a second reading starts afresh.
#include "commands/command_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vlx {
namespace {

constexpr OptionEntry kOptions[] = {
    {"help", false, 'h'},
    {"json"},
    {"list"},
    {"lines", true},
    {"png", true, 'o'},
};

GivenOptions Read(const std::vector<std::string>& args) {
  auto read = ReadOptions(kOptions, args);
  if (const auto* problem = std::get_if<std::string>(&read)) {
    ADD_FAILURE() << *problem;
    return {};
  }
  return std::get<GivenOptions>(read);
}

std::string Refusal(const std::vector<std::string>& args) {
  auto read = ReadOptions(kOptions, args);
  const auto* problem = std::get_if<std::string>(&read);
  return problem != nullptr ? *problem : "(read)";
}

using Given = std::vector<std::pair<std::string, std::string>>;
using Words = std::vector<std::string>;

TEST(CommandOptions, TakesOptionsAnywhereAndKeepsTheOperandsInOrder) {
  const GivenOptions read = Read({"ohms", "--json", "volts=1", "-h", "amps=2"});
  EXPECT_EQ(read.operands, (Words{"ohms", "volts=1", "amps=2"}));
  EXPECT_EQ(read.given, (Given{{"json", ""}, {"help", ""}}));
}

TEST(CommandOptions, AbbreviationsWhileUnambiguousAndValuesEitherWay) {
  EXPECT_EQ(Read({"--js", "--he"}).given, (Given{{"json", ""}, {"help", ""}}));
  EXPECT_EQ(Read({"--p", "a.png", "--png=b.png", "-o", "c.png", "-od.png"}).given,
            (Given{{"png", "a.png"}, {"png", "b.png"}, {"png", "c.png"}, {"png", "d.png"}}));
  EXPECT_EQ(Read({"--png=b.png", "--png", "-"}).Value("png"), "-");  // the last one given
  EXPECT_EQ(Read({"--png="}).Value("png"), "");
  EXPECT_EQ(Read({"--lis", "--line=3"}).given, (Given{{"list", ""}, {"lines", "3"}}));
  EXPECT_EQ(Read({"--list", "--list"}).Count("list"), 2);
}

TEST(CommandOptions, DoubleDashEndsTheOptions) {
  const GivenOptions read = Read({"ohms", "--", "--json", "-h", "volts=1"});
  EXPECT_EQ(read.operands, (Words{"ohms", "--json", "-h", "volts=1"}));
  EXPECT_TRUE(read.given.empty());
}

TEST(CommandOptions, RefusesEachKindOfMistake) {
  const std::pair<Words, std::string> cases[] = {
      {{"--text"}, "unknown option '--text'"},
      {{"--text=1"}, "unknown option '--text'"},
      {{"-x"}, "unknown option '-x'"},
      {{"--json=x"}, "option --json takes no value"},
      {{"--h=1"}, "option --help takes no value"},
      {{"--png"}, "option --png needs a value"},
      {{"-o"}, "option -o needs a value"},
      {{"--li"}, "option '--li' is ambiguous (--list, --lines)"},
      {{"--l=2"}, "option '--l' is ambiguous (--list, --lines)"},
      {{"-"}, "(read)"},  // a lone dash is an operand
  };
  for (const auto& [args, problem] : cases) EXPECT_EQ(Refusal(args), problem) << args.front();
}

// getopt_long keeps its place between calls; each reading starts over, also
// after one that stopped at a refusal halfway.
TEST(CommandOptions, EachReadingStartsAfresh) {
  EXPECT_EQ(Refusal({"a", "-hx", "b"}), "unknown option '-x'");
  for (int round = 0; round < 3; ++round) {
    const GivenOptions read = Read({"a", "-h", "b", "--json"});
    EXPECT_EQ(read.operands, (Words{"a", "b"}));
    EXPECT_EQ(read.given, (Given{{"help", ""}, {"json", ""}}));
  }
}

}  // namespace
}  // namespace vlx
