// fuzz/fuzz_support.cpp -- the fuzz targets' scratch folder and checks.
#include "fuzz/fuzz_support.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

// Gives each fuzz process one scratch folder, with the process id in its name so that parallel
// runs do not overwrite each other's files. While this string is empty the folder has not been
// made; the first write makes it and registers its removal at exit.
std::string scratch;

void removeScratch() {
    std::error_code ignored;
    if (!scratch.empty()) std::filesystem::remove_all(scratch, ignored);
}

}  // namespace

const std::string& fuzzScratchFolder() {
    if (scratch.empty()) {
        std::error_code error;
        const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", error)
                                               ? std::filesystem::path("/dev/shm")
                                               : std::filesystem::temp_directory_path();
        scratch = (base / ("ferrowick-fuzz-" + std::to_string(::getpid()))).string();
        std::filesystem::create_directories(scratch);
        std::atexit(removeScratch);
    }
    return scratch;
}

std::string writeScratchFile(const std::string& name, const uint8_t* data, size_t size) {
    const std::string path = fuzzScratchFolder() + "/" + name;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    // Closing flushes what is still buffered, so a late write error shows in good() and the loader
    // finds the whole file.
    out.close();
    fuzzCheck(out.good(), "cannot write the scratch file");
    return path;
}

void fuzzCheck(bool condition, const char* message) {
    if (condition) return;
    std::fprintf(stderr, "fuzz check failed: %s\n", message);
    // abort skips the atexit handlers, so the scratch folder stays on disk after a failed check.
    std::abort();
}
