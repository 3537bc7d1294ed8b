// Reviewed files under tests/golden/: a rendering is compared with its
// file, or with VLX_REWRITE_GOLDEN=1 written to it for review with git diff.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace vlx::testing {

inline bool Rewriting() {
  const char* value = std::getenv("VLX_REWRITE_GOLDEN");
  return value != nullptr && std::string(value) == "1";
}

inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Writes the rendering under rewriting; otherwise compares it with its file.
inline void CheckGolden(const std::filesystem::path& path, const std::string& rendering,
                        std::string (*describe)(const std::string&, const std::string&)) {
  if (Rewriting()) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    ASSERT_TRUE(out << rendering && out.flush()) << "cannot write " << path;
    std::cout << "rewrote " << path.string() << "\n";
    return;
  }
  ASSERT_TRUE(std::filesystem::exists(path))
      << path << " is missing; run with VLX_REWRITE_GOLDEN=1, then review it";
  const std::string golden = ReadFile(path);
  EXPECT_TRUE(golden == rendering) << path.string() << " differs:\n"
                                   << describe(golden, rendering)
                                   << "(if the change is meant, run with VLX_REWRITE_GOLDEN=1 "
                                      "and review the diff)";
}

}  // namespace vlx::testing
