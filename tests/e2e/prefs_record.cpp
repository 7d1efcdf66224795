// tests/e2e/prefs_record.cpp -- the end-to-end scripts' reader and writer of
// the preferences file, built from the record's own definition so the
// scripts never spell its layout a second time.
//
//   prefs_record write FILE [FIELD=VALUE...]  a returning player's record
//   prefs_record set FILE FIELD=VALUE...      changes fields of a file
//   prefs_record get FILE FIELD               prints one field
//   prefs_record scores FILE                  prints "score name" per row
//
// FIELD is a member of the record (level, score, language, fullScreen, ...)
// or its byte offset, or score.N / name.N for row N of the high-score table.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/persistent_state.h"

namespace {

enum class Kind { I32, U32, F32, F64 };

struct Field {
    const char* name;
    size_t offset;
    Kind kind;
};

#define FIELD(member, kind) \
    { #member, offsetof(PersistentState, member), Kind::kind }
const Field kFields[] = {
    FIELD(magic, U32),         FIELD(difficulty, I32),  FIELD(level, I32),        FIELD(lives, I32),
    FIELD(score, I32),         FIELD(baseSpeed, F64),   FIELD(speed, F64),        FIELD(wagonSpacing, F32),
    FIELD(highestLevel, I32),  FIELD(fullScreen, I32),  FIELD(language, I32),     FIELD(languageCount, I32),
    FIELD(effectsVolume, F32), FIELD(musicVolume, F32), FIELD(displayWidth, I32), FIELD(displayHeight, I32),
};
#undef FIELD

[[noreturn]] void refuse(const std::string& message) {
    std::fprintf(stderr, "prefs_record: %s\n", message.c_str());
    std::exit(2);
}

// The row of "score.N" or "name.N", or -1 when the field is not of the table.
int tableRow(const std::string& field, const char* prefix) {
    const size_t length = std::strlen(prefix);
    if (field.compare(0, length, prefix) != 0) return -1;
    char* end = nullptr;
    const long row = std::strtol(field.c_str() + length, &end, 10);
    if (end == field.c_str() + length || *end != 0 || row < 0 || row >= kHighScoreCount)
        refuse("no high-score row in " + field);
    return static_cast<int>(row);
}

// A field by its name, or by its byte offset in the record.
const Field* findField(const std::string& name) {
    const bool offset = !name.empty() && name.find_first_not_of("0123456789") == std::string::npos;
    for (const Field& field : kFields)
        if (offset ? field.offset == std::stoul(name) : name == field.name) return &field;
    return nullptr;
}

void setField(PersistentState& record, const std::string& assignment) {
    const size_t equals = assignment.find('=');
    if (equals == std::string::npos) refuse("expected FIELD=VALUE, not " + assignment);
    const std::string name = assignment.substr(0, equals), value = assignment.substr(equals + 1);
    if (const int row = tableRow(name, "name."); row >= 0) {
        if (value.size() >= static_cast<size_t>(kHighScoreNameSize)) refuse("name too long: " + value);
        std::memset(record.highScores[row].name, 0, kHighScoreNameSize);
        std::memcpy(record.highScores[row].name, value.data(), value.size());
        return;
    }
    if (const int row = tableRow(name, "score."); row >= 0) {
        record.highScores[row].score = static_cast<int32_t>(std::strtol(value.c_str(), nullptr, 0));
        return;
    }
    const Field* field = findField(name);
    if (!field) refuse("no field " + name);
    char* bytes = reinterpret_cast<char*>(&record) + field->offset;
    switch (field->kind) {
    case Kind::I32: {
        const int32_t v = static_cast<int32_t>(std::strtol(value.c_str(), nullptr, 0));
        std::memcpy(bytes, &v, sizeof v);
        break;
    }
    case Kind::U32: {
        const uint32_t v = static_cast<uint32_t>(std::strtoul(value.c_str(), nullptr, 0));
        std::memcpy(bytes, &v, sizeof v);
        break;
    }
    case Kind::F32: {
        const float v = std::strtof(value.c_str(), nullptr);
        std::memcpy(bytes, &v, sizeof v);
        break;
    }
    case Kind::F64: {
        const double v = std::strtod(value.c_str(), nullptr);
        std::memcpy(bytes, &v, sizeof v);
        break;
    }
    }
}

void printField(const PersistentState& record, const std::string& name) {
    if (const int row = tableRow(name, "name."); row >= 0) {
        std::printf("%.*s\n", kHighScoreNameSize, record.highScores[row].name);
        return;
    }
    if (const int row = tableRow(name, "score."); row >= 0) {
        std::printf("%d\n", record.highScores[row].score);
        return;
    }
    const Field* field = findField(name);
    if (!field) refuse("no field " + name);
    const char* bytes = reinterpret_cast<const char*>(&record) + field->offset;
    switch (field->kind) {
    case Kind::I32: {
        int32_t v;
        std::memcpy(&v, bytes, sizeof v);
        std::printf("%d\n", v);
        break;
    }
    case Kind::U32: {
        uint32_t v;
        std::memcpy(&v, bytes, sizeof v);
        std::printf("%u\n", v);
        break;
    }
    case Kind::F32: {
        float v;
        std::memcpy(&v, bytes, sizeof v);
        std::printf("%g\n", static_cast<double>(v));
        break;
    }
    case Kind::F64: {
        double v;
        std::memcpy(&v, bytes, sizeof v);
        std::printf("%g\n", v);
        break;
    }
    }
}

PersistentState readRecord(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) refuse("cannot read " + path);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (bytes.size() != sizeof(PersistentState))
        refuse(path + " holds " + std::to_string(bytes.size()) + " bytes, not a whole record");
    PersistentState record;
    std::memcpy(&record, bytes.data(), sizeof record);
    return record;
}

void writeRecord(const std::string& path, const PersistentState& record) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(&record), sizeof record);
    if (!out.flush()) refuse("cannot write " + path);
}

// The record of a player who has chosen a language and played before: the
// game's defaults for a new game, 19 languages, full volumes.
PersistentState returningPlayer() {
    PersistentState record;
    std::memset(&record, 0, sizeof record);
    record.magic = kPreferencesMagic;
    record.difficulty = 1;
    record.lives = 3;
    record.baseSpeed = 120.0;
    record.speed = 120.0;
    record.wagonSpacing = 13.0f;
    record.fullScreen = 1;
    record.languageCount = 19;
    record.effectsVolume = 128.0f;
    record.musicVolume = 128.0f;
    record.displayWidth = 1024;
    record.displayHeight = 768;
    return record;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) refuse("usage: prefs_record write|set|get|scores FILE [FIELD[=VALUE]...]");
    const std::string command = argv[1], path = argv[2];
    if (command == "write" || command == "set") {
        PersistentState record = command == "write" ? returningPlayer() : readRecord(path);
        for (int k = 3; k < argc; ++k) setField(record, argv[k]);
        writeRecord(path, record);
    } else if (command == "get" && argc == 4) {
        printField(readRecord(path), argv[3]);
    } else if (command == "scores" && argc == 3) {
        const PersistentState record = readRecord(path);
        for (const HighScoreEntry& entry : record.highScores)
            std::printf("%d %.*s\n", entry.score, kHighScoreNameSize, entry.name);
    } else {
        refuse("unknown command " + command);
    }
    return 0;
}
