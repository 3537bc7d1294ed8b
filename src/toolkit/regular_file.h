// The files the program writes (the colour file, pictures), read and
// replaced so that an odd entry under the name (a FIFO, a folder, a device,
// a link to a terminal, a dangling link) can neither stall the program nor
// be destroyed, and a failure never leaves a broken or stray file behind.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vlx {

// The first max_bytes of the regular file at path (a link to one counts);
// nothing when it is missing, unreadable or anything but a regular file.
// Never waits: only a regular file is ever read.
std::optional<std::string> ReadRegularFile(const std::filesystem::path& path,
                                           std::size_t max_bytes);

// What becomes of an entry under the name that is neither a regular file
// (nor a link to one) nor nothing at all.
enum class OtherEntry {
  Refused,        // left alone: the write fails
  StreamWritten,  // a FIFO or a character device (a pipe, /dev/stdout) is
                  // written straight: a stream has no old contents to keep;
                  // anything else is refused
};

// Replaces the regular file at path, or creates it where nothing is, with
// contents: a temporary file in the same folder is written, synced and
// renamed over it, then the folder is synced. A link to a regular file
// stays a link: the file it leads to is replaced. A replaced file keeps
// its permissions (and owner and group where this process may set them);
// a new one gets 0644 less the umask. False when the file was not
// replaced, with no temporary file left and the old entry untouched.
bool ReplaceRegularFile(const std::filesystem::path& path, std::string_view contents,
                        OtherEntry other = OtherEntry::Refused);

}  // namespace vlx
