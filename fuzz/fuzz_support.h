// fuzz/fuzz_support.h -- what the fuzz targets share: a private scratch
// folder for loaders that read files by name, and whole-file writes into it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// A folder of this process's own under the system's temporary folder (in
// memory where /dev/shm exists), made on first use and removed at exit.
const std::string& fuzzScratchFolder();
// Writes exactly size bytes to name inside the scratch folder; its full path.
std::string writeScratchFile(const std::string& name, const uint8_t* data, size_t size);
// Aborts with the message when the condition fails, so the fuzzer keeps
// the input: a broken invariant of a loader is a finding like a crash.
void fuzzCheck(bool condition, const char* message);
