// Small helpers for the topic screen tests: which screen a run ended on,
// and a run in colours that tell every scheme slot apart.
#pragma once

#include <memory>
#include <string>

#include "headless_fixture.h"

namespace vlx::testing {

// Row 1 without the blanks around it, e.g. "ELECTRONICS MENU".
inline std::string TitleText(const Screen& s) {
  const std::string row = s.Row(1);
  const auto first = row.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return row.substr(first, row.find_last_not_of(' ') - first + 1);
}

inline constexpr const char* kElectronicsTitle = "ELECTRONICS MENU";
inline constexpr const char* kElectricalTitle = "ELECTRICAL CALCULATIONS AND TABLES";

// A run with text 1 on 2, accent 3 on 4, bar 5 on 6 and rule 7 on 8.
inline Screen InDistinctColours(const std::string& keys) {
  auto folder = std::make_shared<ScratchFolder>();
  folder->WriteColorFile("1,2,3,4,5,6,7,8\r\n");
  return Screen(keys, false, folder);
}

}  // namespace vlx::testing
