// Compares a rendering with its golden file and describes the first few
// differences in words (which row and column, which pixels), so that a
// failure names the fault instead of printing two pages of text.
#pragma once

#include <algorithm>
#include <cstddef>
#include <sstream>
#include <string>
#include <vector>

namespace vlx::testing {

inline std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Line i, or a note that there is none.
inline std::string LineOrNone(const std::vector<std::string>& lines, std::size_t i) {
  return i < lines.size() ? lines[i] : "(no line)";
}

// The code points of a UTF-8 line, one string each.
inline std::vector<std::string> CodePoints(const std::string& line) {
  std::vector<std::string> points;
  for (const char c : line) {
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80 || points.empty()) points.emplace_back();
    points.back() += c;
  }
  return points;
}

// Index of the first code point where two lines differ.
inline std::size_t FirstDifferingPoint(const std::string& a, const std::string& b) {
  const auto pa = CodePoints(a), pb = CodePoints(b);
  std::size_t i = 0;
  while (i < pa.size() && i < pb.size() && pa[i] == pb[i]) ++i;
  return i;
}

inline constexpr std::size_t kDifferencesShown = 8;

// The screen file differs line by line; a row line ("07|...|") is named by
// its section (text, fg, bg), row and the screen column of the first change.
inline std::string DescribeScreenDifferences(const std::string& expected,
                                             const std::string& actual) {
  const auto want = Lines(expected), got = Lines(actual);
  std::ostringstream out;
  std::string section;
  std::size_t shown = 0, differing = 0;
  for (std::size_t i = 0; i < std::max(want.size(), got.size()); ++i) {
    const std::string w = LineOrNone(want, i), g = LineOrNone(got, i);
    if (w.find('|') == std::string::npos) section = w;
    if (w == g) continue;
    if (++differing > kDifferencesShown) continue;
    ++shown;
    out << "line " << i + 1;
    if (w.size() > 3 && w[2] == '|') {
      // "07|" takes three code points before column 1.
      out << " (" << section << " row " << w.substr(0, 2) << ", column "
          << FirstDifferingPoint(w, g) - 2 << ")";
    }
    out << "\n  golden: " << w << "\n  now:    " << g << "\n";
  }
  if (differing > shown) out << "... " << differing - shown << " more differing lines\n";
  return out.str();
}

// The PBM files differ pixel by pixel: the number of pixels and the first few.
inline std::string DescribePbmDifferences(const std::string& expected, const std::string& actual) {
  const auto want = Lines(expected), got = Lines(actual);
  std::ostringstream out;
  if (want.size() != got.size() || want.size() < 2 || want[0] != got[0] || want[1] != got[1]) {
    out << "header or size differs: golden " << LineOrNone(want, 0) << " " << LineOrNone(want, 1)
        << " (" << want.size() << " lines), now " << LineOrNone(got, 0) << " "
        << LineOrNone(got, 1) << " (" << got.size() << " lines)\n";
    return out.str();
  }
  std::size_t differing = 0;
  for (std::size_t y = 0; y + 2 < want.size(); ++y) {
    const std::string& w = want[y + 2];
    const std::string& g = got[y + 2];
    for (std::size_t x = 0; x < std::max(w.size(), g.size()); ++x) {
      const char wc = x < w.size() ? w[x] : ' ', gc = x < g.size() ? g[x] : ' ';
      if (wc == gc) continue;
      if (++differing <= kDifferencesShown) {
        out << "pixel (" << x << ", " << y << "): golden " << wc << ", now " << gc << "\n";
      }
    }
  }
  if (differing > 0) out << differing << " pixels differ\n";
  return out.str();
}

}  // namespace vlx::testing
