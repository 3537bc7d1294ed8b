// Test helper: a locale made with localedef into a folder of its own, for
// use with LOCPATH, and removed with the object. made() is false where
// localedef or its sources (the locales package) are missing.
#pragma once

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace vlx {

class MadeLocale {
 public:
  // Makes the locale `input`.`charmap` (say en_US and ISO-8859-1).
  MadeLocale(const std::string& input, const std::string& charmap) : name_(input + "." + charmap) {
    std::string pattern = (std::filesystem::temp_directory_path() / "vlx-locale-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) return;
    folder_ = pattern;
    const std::string command = "localedef -i " + input + " -f " + charmap + " '" +
                                folder_.string() + "/" + name_ + "' >/dev/null 2>&1";
    made_ = std::system(command.c_str()) == 0;
  }
  ~MadeLocale() {
    std::error_code ignored;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
  }
  MadeLocale(const MadeLocale&) = delete;
  MadeLocale& operator=(const MadeLocale&) = delete;

  bool made() const { return made_; }
  std::string folder() const { return folder_.string(); }
  const std::string& name() const { return name_; }

 private:
  std::string name_;
  std::filesystem::path folder_;
  bool made_ = false;
};

}  // namespace vlx
