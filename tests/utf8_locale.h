// Test helper: the UTF-8 character set for a terminal front end opened in
// this process, whatever the caller's locale. The front end takes its
// character set from the environment (setlocale(LC_CTYPE, "")), so the
// object sets LC_ALL=C.UTF-8 for its life, then puts the variable and the
// process's character type back as they were.
#pragma once

#include <clocale>
#include <locale.h>

#include <string>

#include "scoped_variable.h"

namespace vlx {

class ScopedUtf8Locale {
 public:
  ScopedUtf8Locale() : saved_(std::setlocale(LC_CTYPE, nullptr)) {}
  ~ScopedUtf8Locale() { std::setlocale(LC_CTYPE, saved_.c_str()); }
  ScopedUtf8Locale(const ScopedUtf8Locale&) = delete;
  ScopedUtf8Locale& operator=(const ScopedUtf8Locale&) = delete;

  // False only on a C library without C.UTF-8 (glibc has it built in).
  static bool Exists() {
    const locale_t locale = newlocale(LC_CTYPE_MASK, kName, locale_t{});
    if (locale == locale_t{}) return false;
    freelocale(locale);
    return true;
  }

 private:
  static constexpr const char* kName = "C.UTF-8";
  std::string saved_;
  ScopedVariable all_{"LC_ALL", kName};
};

}  // namespace vlx
