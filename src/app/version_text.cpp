#include "app/version_text.h"

namespace vlx {

// VLX_RELEASE comes from the build: the release at the top of
// debian/changelog, which the package carries too.
std::string VersionText() {
  return "voltarix " VLX_RELEASE "\n"
         "Copyright (C) 2026 The VOLTARIX authors\n"
         "Released under the MIT licence: you may use, copy, change and pass it on.\n"
         "There is NO WARRANTY of any kind, as far as the law allows.\n";
}

}  // namespace vlx
