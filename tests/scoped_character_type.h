// Test helper: the process's character type (LC_CTYPE) put back as it was
// when the object ends; given a locale, set to it meanwhile.
#pragma once

#include <clocale>
#include <string>

namespace vlx {

class ScopedCharacterType {
 public:
  explicit ScopedCharacterType(const char* locale = nullptr) : saved_(std::setlocale(LC_CTYPE, nullptr)) {
    if (locale != nullptr) std::setlocale(LC_CTYPE, locale);
  }
  ~ScopedCharacterType() { std::setlocale(LC_CTYPE, saved_.c_str()); }
  ScopedCharacterType(const ScopedCharacterType&) = delete;
  ScopedCharacterType& operator=(const ScopedCharacterType&) = delete;

 private:
  std::string saved_;
};

}  // namespace vlx
