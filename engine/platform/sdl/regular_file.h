// OpenRegularFile: a file opened for reading only when it is a plain file, never blocking on a pipe.
#pragma once
#include <cstdio>
#include <string>

namespace engine::sdl {

// The file at `path` open for binary reading, or null when it is missing or not a regular file
// (a pipe, a device or a folder there is refused at once, not waited on).
std::FILE* OpenRegularFile(const std::string& path);

}  // namespace engine::sdl
