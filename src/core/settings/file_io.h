#pragma once
// Whole-file reading and atomic replacement, for small files the program owns.

#include <optional>
#include <string>

namespace orteva {

// The bytes of a regular file; nullopt when it is missing, unreadable, or not a regular file
// (a folder, a FIFO or a device is refused at once, so that reading it cannot hang).
std::optional<std::string> ReadWholeFile(const std::string& path);

// Replaces the file's contents so that a reader sees either the old file or the new one, never
// a part: the bytes go to a temporary file in the same folder, are flushed to disk, and the
// temporary file is renamed over the target. Missing folders are created. A symbolic link is
// followed, so the link stays and its target is replaced. An existing file keeps its
// permissions, and one this user may not write is refused. On failure nothing is left behind
// and the old file is untouched.
bool ReplaceFileAtomically(const std::string& path, const std::string& bytes);

}  // namespace orteva
