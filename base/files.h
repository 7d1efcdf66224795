// base/files.h -- resource paths beside the executable and whole-file I/O.
#pragma once

#include <memory>
#include <string>

// Full path of a name relative to the Resources folder beside the executable.
// A missing file ends the process at once with status -1, naming the file
// on standard error.
std::string resourcePath(const std::string& name);
// The same path without the existence test, for optional files whose absence
// the caller handles itself (a language's image file).
std::string resourceFilePath(const std::string& name);
// The folder resourcePath() resolves against (tests may point it elsewhere).
std::string resourceFolder();
void setResourceFolderForTesting(const std::string& folder);

// True when the file can be opened for reading.
bool fileExists(const std::string& path);

// Reads the whole file into a new buffer of length + 1 bytes and returns the
// number of bytes read (the length, unless the file shrank meanwhile); -1
// (after a perror-style "lseek" report) when it cannot be sized, and then no
// buffer is handed out. A file that cannot be opened ends the process with
// status -1 and a message naming it.
int readWholeFile(const std::string& path, std::unique_ptr<unsigned char[]>& buffer);

// Called by readWholeFile once the file is sized, before its bytes are read,
// so that a long load can keep the screen moving (the sprite bank steps its
// loading animation there); null, the default, calls nothing.
using FileReadObserver = void (*)();
void setFileReadObserver(FileReadObserver observer);

// Creates or replaces the file with exactly length bytes, written in blocks
// of 512 to a temporary file beside it that is renamed over the target once
// every byte is out. Reports "fopen" or "fwrite" ("rename" when the final
// step fails) as perror does and returns false on failure; the previous file
// is then left whole. A length of 0 or less leaves an empty file.
bool writeWholeFile(const std::string& path, const void* data, int length);

// Removes the temporaries "<target>.tmp<pid>" that a write of the target
// killed half-way left beside it (writeWholeFile names them so), when the
// process that made them is gone. Called at start, before anything writes.
void removeStaleTemporaries(const std::string& target);

// Whether the path names something other than a regular file (a folder, a
// named pipe, a device), found without opening it, so that nothing blocks.
// False when nothing is there.
bool isOtherThanRegularFile(const std::string& path);
