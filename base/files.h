// base/files.h -- where the resources are found, the one-line reports of a
// missing or refused resource, the player's own folders, and whole-file I/O.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

// The folders a resource is looked for in, in order (listResourceFolders):
// Resources/ beside the executable (the build tree), ../share/games/ferrowick/
// and ../share/ferrowick/ from its folder (an installed tree, wherever its
// prefix lies), then games/ferrowick/ in each of XDG_DATA_DIRS; never the
// player's own data folder. Tests may replace them with a single folder.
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
// Creates the folder and its parents; false (after a line naming the
// folder and the reason) when it cannot.
bool makeFolders(const std::string& folder);

// True when the path names a regular file that can be opened for reading.
// Nothing blocks: a named pipe is answered false at once.
bool fileExists(const std::string& path);
// True when the path names a regular file (not a folder or a device).
bool isRegularFile(const std::string& path);

// Reads a whole regular file into a new buffer of length + 1 bytes, opened
// without waiting (a named pipe or a device is refused, never read). Read
// sets length to the bytes read (the size, unless the file shrank
// meanwhile); Missing says nothing is there; Refused gives the reason
// ("not a regular file", or the system's text) and hands out no buffer.
enum class FileReadResult { Read, Missing, Refused };
FileReadResult readRegularFile(const std::string& path, std::unique_ptr<unsigned char[]>& buffer, int& length,
                               std::string& reason);
// Opens a regular file as a stream for reading, as readRegularFile opens
// it (never waiting on a pipe or a device); null with the reason when it
// cannot ("not a regular file", or the system's text).
FILE* openRegularStream(const std::string& path, std::string& reason);
// The same for a file that must be there: -1 when it cannot be read, after
// one line naming it and the reason, and then no buffer is handed out.
int readWholeFile(const std::string& path, std::unique_ptr<unsigned char[]>& buffer);

// Called by readWholeFile once the file is sized, before its bytes are read,
// so that a long load can keep the screen moving (the sprite bank steps its
// loading animation there); null, the default, calls nothing.
using FileReadObserver = void (*)();
void setFileReadObserver(FileReadObserver observer);

// Creates or replaces the file with exactly length bytes, written in blocks
// of 512 to a temporary file beside it that is renamed over the target once
// every byte is out, and then the folder is synced so the new name lasts.
// A failure is said in one line naming the file and the system's reason (or
// a temporary name too long to make), and returns false; the previous file
// is then left whole, and errno says why. A length of 0 or less leaves an
// empty file. A replaced file keeps its mode if its owner could read and
// write it; a new one takes the umask's.
bool writeWholeFile(const std::string& path, const void* data, int length);

// Removes the temporaries "<target>.tmp<pid>" that a write of the target
// killed half-way left beside it (writeWholeFile names them so), when the
// process that made them is gone. Called at start, before anything writes.
void removeStaleTemporaries(const std::string& target);

// Whether the path names something other than a regular file (a folder, a
// named pipe, a device), found without opening it, so that nothing blocks.
// False when nothing is there.
bool isOtherThanRegularFile(const std::string& path);

// Sets HOME from the password database when it is unset or empty, so that
// the player's folders never fall back to the file system's root. Called
// first thing, before any folder is asked for.
void settleHomeFolder();
