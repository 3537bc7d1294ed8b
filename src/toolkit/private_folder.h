// A folder for the user's own files, made when it is first needed.
#pragma once

#include <filesystem>

namespace vlx {

// Makes folder, and each missing folder above it, with mode 0700 (the
// umask may only narrow it); folders that exist are left as they are. True
// when folder is a directory (or a link to one) afterwards.
bool MakePrivateFolder(const std::filesystem::path& folder);

}  // namespace vlx
