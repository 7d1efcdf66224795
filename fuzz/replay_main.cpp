// fuzz/replay_main.cpp -- a fuzz target without the fuzzer: runs the target
// once on every file named on the command line or lying in a named folder,
// so that the kept crashing inputs and the seed files are replayed by the
// ordinary test run (and under the sanitizers in the sanitizer tree).
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) __attribute__((weak));
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(&argc, &argv);
    std::vector<fs::path> inputs;
    for (int k = 1; k < argc; ++k) {
        const fs::path given(argv[k]);
        if (fs::is_directory(given)) {
            for (const fs::directory_entry& entry : fs::recursive_directory_iterator(given))
                if (entry.is_regular_file()) inputs.push_back(entry.path());
        } else if (fs::is_regular_file(given)) {
            inputs.push_back(given);
        } else {
            // A generated file is missing where a tree makes no resources.
            std::fprintf(stderr, "%s: not there, left out\n", argv[k]);
        }
    }
    std::sort(inputs.begin(), inputs.end());
    // The empty input first: every reader must refuse it cleanly.
    LLVMFuzzerTestOneInput(nullptr, 0);
    for (const fs::path& path : inputs) {
        std::ifstream in(path, std::ios::binary);
        const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        std::fprintf(stderr, "replaying %s (%zu bytes)\n", path.filename().c_str(), bytes.size());
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    }
    std::printf("%zu inputs replayed\n", inputs.size() + 1);
    return 0;
}
