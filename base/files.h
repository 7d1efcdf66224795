// base/files.h -- where the resources are found, the one-line reports of a
// missing or refused resource, the player's own folders, and whole-file I/O.
#pragma once

#include <memory>
#include <string>
#include <vector>

// The folders a resource is looked for in, in order: Resources/ beside the
// executable (the build tree), then ../share/ferrowick/ from the
// executable's folder (an installed tree, wherever its prefix lies). Tests
// may replace them with a single folder.
std::vector<std::string> resourceFolders();
void setResourceFolderForTesting(const std::string& folder);
// The first folder that holds the named resource, else the first folder
// looked in.
std::string resourceFolder(const std::string& name = "language.dat");

// Full path of a resource name (such as "sprites.dat" or "Sounds/clic.wav"):
// the first regular file of that name in the folders above. A missing file,
// or one that is no regular file or cannot be opened, is reported in one
// line (reportMissingResource, reportRefusedResource) and gives an empty
// path: the caller then ends the program through its normal path, with
// status -1.
std::string resourcePath(const std::string& name);
// The same lookup without the ending, for optional files whose absence the
// caller handles itself (a language's image file): the path in the first
// folder when none holds it.
std::string resourceFilePath(const std::string& name);

// One line on standard error: the resource's name, the folders looked in,
// and for a refused file its path and what was wrong with it.
void reportMissingResource(const std::string& name);
void reportRefusedResource(const std::string& name, const std::string& path, const std::string& reason);

// The player's own data folder, $XDG_DATA_HOME/ferrowick (by default
// ~/.local/share/ferrowick), and the levels file the editor writes there.
// The folder is not created here; writers create it.
std::string userDataFolder();
std::string userLevelsPath();
// Creates the folder and its parents; false (after a perror-style "mkdir"
// report) when it cannot.
bool makeFolders(const std::string& folder);

// True when the file can be opened for reading.
bool fileExists(const std::string& path);
// True when the path names a regular file (not a folder or a device).
bool isRegularFile(const std::string& path);

// Reads the whole file into a new buffer of length + 1 bytes and returns the
// number of bytes read (the length, unless the file shrank meanwhile); -1
// when it cannot be opened (after a line naming it and the system's reason)
// or sized (after a perror-style "lseek" report), and then no buffer is
// handed out.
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
// is then left whole, and errno says why. A length of 0 or less leaves an
// empty file.
bool writeWholeFile(const std::string& path, const void* data, int length);

// Removes the temporaries "<target>.tmp<pid>" that a write of the target
// killed half-way left beside it (writeWholeFile names them so), when the
// process that made them is gone. Called at start, before anything writes.
void removeStaleTemporaries(const std::string& target);

// Whether the path names something other than a regular file (a folder, a
// named pipe, a device), found without opening it, so that nothing blocks.
// False when nothing is there.
bool isOtherThanRegularFile(const std::string& path);
