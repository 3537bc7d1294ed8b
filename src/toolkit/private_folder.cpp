#include "toolkit/private_folder.h"

#include <sys/stat.h>

#include <system_error>

namespace vlx {

bool MakePrivateFolder(const std::filesystem::path& folder) {
  std::error_code error;
  if (folder.empty() || std::filesystem::is_directory(folder, error)) return true;
  const std::filesystem::path parent = folder.parent_path();
  if (parent != folder && !MakePrivateFolder(parent)) return false;
  // Another process may make it meanwhile: what counts is that it is there.
  mkdir(folder.c_str(), 0700);
  return std::filesystem::is_directory(folder, error);
}

}  // namespace vlx
