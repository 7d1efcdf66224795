// core/files.h -- resource paths beside the executable and whole-file I/O.
#pragma once

#include <memory>
#include <string>

// Full path of a name relative to the Resources folder beside the executable.
// A missing file ends the process at once with status -1 and no message.
std::string resourcePath(const std::string& name);
// The folder resourcePath() resolves against (tests may point it elsewhere).
std::string resourceFolder();
void setResourceFolderForTesting(const std::string& folder);

// True when the file can be opened for reading.
bool fileExists(const std::string& path);

// Reads the whole file into a new buffer of length + 1 bytes and returns the
// length; -1 (after a perror-style "lseek" report) when it cannot be sized.
// A file that cannot be opened ends the process with status -1.
int readWholeFile(const std::string& path, std::unique_ptr<unsigned char[]>& buffer);

// Creates or replaces the file with exactly length bytes, written in blocks
// of 512. Reports "fopen" or "fwrite" as perror does and returns false on
// failure; the previous file is then left whole.
bool writeWholeFile(const std::string& path, const void* data, int length);
