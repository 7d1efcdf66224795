// fuzz/replay_fuzz.cpp -- a replay file as the game reads it, then played to
// its end: what the reader takes writes back as the bytes it read (a file of
// the first format as the same replay in today's), and playing it stays
// within the model whatever the records say.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "gameplay/play_state.h"
#include "gameplay/replay_run.h"

namespace {
// Playing is the slow part: a file that asks for more steps is read only.
constexpr uint32_t kMostPlayedSteps = 60000;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Replay replay;
    std::string why;
    if (!parseReplay(data, size, replay, why)) {
        fuzzCheck(!why.empty(), "a replay refused without a reason");
        return 0;
    }
    const std::vector<uint8_t> again = serializeReplay(replay);
    const bool firstFormat = size >= 6 && data[4] == kReplayFirstFormatVersion && data[5] == 0;
    if (firstFormat) {
        Replay reread;
        fuzzCheck(parseReplay(again.data(), again.size(), reread, why), "a first-format replay does not read again");
        fuzzCheck(serializeReplay(reread) == again && reread.coveredSteps == replay.coveredSteps &&
                      reread.entries.size() == replay.entries.size(),
                  "a first-format replay does not write back as the same replay");
    } else {
        fuzzCheck(again.size() <= size && std::memcmp(again.data(), data, again.size()) == 0,
                  "the replay does not write back as it was read");
    }
    fuzzCheck(replay.coveredSteps <= kReplayMostSteps, "more steps than a replay holds");
    if (replay.coveredSteps > kMostPlayedSteps) return 0;
    ReplayFigures reached;
    verifyReplay(replay, reached, why);
    fuzzCheck(reached.steps <= replay.coveredSteps, "played past the steps the replay holds");
    fuzzCheck(playState.train.carCount >= 0, "a train of no cars");
    return 0;
}
