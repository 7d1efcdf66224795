// tools/levels/level_text.cpp -- reading and writing the text form of a level.
#include "tools/levels/level_text.h"

#include <cstring>
#include <sstream>

namespace {

// Put in the grid by formatLevelText for a value above CellLife, which has no entry in kCellChars;
// this keeps the table lookup in bounds.
constexpr char kEmptyChar = '.';
// Upper limit for the numbers on a deco line. It is wider than the known kinds and the board, so
// an out-of-range decoration still parses and checkLevel can report it.
constexpr int kMaxFileNumber = 65535;
// Grid characters by CellKind.
constexpr char kCellChars[] = {'.', '#', 'W', 'S', 'C', 'F', 'L'};
// Start markers by Direction: they stand for plain track.
constexpr char kStartChars[] = {'<', '>', '^', 'v'};
// Indexed by Direction in the same order as kStartChars; the parser and the writer both index it,
// so the two tables must be reordered together.
const char* const kDirectionNames[] = {"left", "right", "up", "down"};
// Decoration kinds by the frame of sprite 20 that shows them.
const char* const kDecorationNames[kDecorationKinds] = {
    "oak",  "pine",   "bush",   "house",   "church", "station", "windmill", "tower",
    "barn", "bridge", "tunnel", "flowers", "pond",   "fence",   "signal",   "birch",
};

// Exact, case-sensitive match; -1 tells the deco branch of the parser to try the word as a number
// instead.
int decorationNamed(const std::string& name) {
    for (int k = 0; k < kDecorationKinds; ++k)
        if (name == kDecorationNames[k]) return k;
    return -1;
}

// The index in kCellChars is the cell value, so '#' gives 1 and 'W' gives 2. The loop includes
// CellLife, so the table needs an entry for each value up to it.
int cellKindOf(char c) {
    for (int k = 0; k <= CellLife; ++k)
        if (kCellChars[k] == c) return k;
    return -1;
}

int startDirectionOf(char c) {
    for (int d = 0; d < 4; ++d)
        if (kStartChars[d] == c) return d;
    return -1;
}

int directionNamed(const std::string& name) {
    for (int d = 0; d < 4; ++d)
        if (name == kDirectionNames[d]) return d;
    return -1;
}

// Stripping '\r' as well lets files with CRLF line ends pass the exact width check on grid rows.
// For "  ab \r", a is 2 and b is 3, so substr(2, 2) gives "ab".
std::string trimmed(const std::string& s) {
    const size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return "";
    const size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

// Returns false every time, so the parser can set the message and leave in one statement.
bool fail(std::string& error, int line, const std::string& what) {
    error = "line " + std::to_string(line) + ": " + what;
    return false;
}

// Whole-token integer in [low, high].
bool readNumber(std::istringstream& in, int low, int high, int& value) {
    std::string token;
    if (!(in >> token)) return false;
    size_t used = 0;
    try {
        // stoi throws for a word that is no number or does not fit an int, and stops quietly at
        // the first character it cannot use. For "12x" it leaves used at 2 against a size of 3,
        // which the return below refuses.
        value = std::stoi(token, &used);
    } catch (...) {
        return false;
    }
    return used == token.size() && value >= low && value <= high;
}

// A trailing comment counts as nothing, so "start 3 4 left # note" is accepted.
bool nothingMore(std::istringstream& in) {
    std::string rest;
    return !(in >> rest) || rest[0] == '#';
}

}  // namespace

// Works line by line, with gridRows as the state: -1 before the grid, 0 to 14 while rows are being
// read, 15 once it is complete. Keyword lines may stand before or after the grid. On failure, out
// may be left partly filled.
bool parseLevelText(const std::string& text, LevelText& out, std::string& error) {
    out = LevelText{};
    std::memset(out.level.grid, 0, sizeof out.level.grid);
    std::memset(out.level.decorations, 0, sizeof out.level.decorations);
    std::istringstream lines(text);
    std::string raw;
    int lineNumber = 0, gridRows = -1;
    bool startLine = false, startMark = false;
    while (std::getline(lines, raw)) {
        ++lineNumber;
        const std::string line = trimmed(raw);
        // This test must come before the one that skips blank lines and comments: inside the grid
        // a leading '#' is track, and a blank line is a row of the wrong width, not a gap.
        if (gridRows >= 0 && gridRows < kBoardRows) {
            if (static_cast<int>(line.size()) != kBoardColumns)
                return fail(error, lineNumber, "a grid row holds exactly 17 cells");
            for (int c = 0; c < kBoardColumns; ++c) {
                // Cells are numbered row by row: row 2, column 3 is 2 * 17 + 3 = 37.
                const int cell = gridRows * kBoardColumns + c;
                const int kind = cellKindOf(line[c]);
                const int start = startDirectionOf(line[c]);
                if (kind >= 0) {
                    out.level.grid[cell] = static_cast<uint8_t>(kind);
                } else if (start >= 0) {
                    if (startMark) return fail(error, lineNumber, "a second start marker");
                    startMark = true;
                    out.level.grid[cell] = CellTrack;
                    out.level.startColumn = c;
                    out.level.startRow = gridRows;
                    out.level.startDirection = start;
                } else {
                    return fail(error, lineNumber, std::string("unknown cell '") + line[c] + "'");
                }
            }
            ++gridRows;
            continue;
        }
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        std::string keyword;
        words >> keyword;
        if (keyword == "title") {
            // The rest of the line is kept whole, so a '#' inside a title does not begin a
            // comment.
            out.title = trimmed(line.substr(keyword.size()));
        } else if (keyword == "grid") {
            if (gridRows >= 0) return fail(error, lineNumber, "a second grid");
            gridRows = 0;
        } else if (keyword == "start") {
            int column = 0, row = 0;
            std::string direction;
            if (!readNumber(words, 0, kBoardColumns - 1, column) || !readNumber(words, 0, kBoardRows - 1, row) ||
                !(words >> direction) || directionNamed(direction) < 0 || !nothingMore(words))
                return fail(error, lineNumber, "start COLUMN ROW left|right|up|down");
            // Noted apart from startMark because either form may come first; the clash can only be
            // judged after the last line.
            startLine = true;
            out.level.startColumn = column;
            out.level.startRow = row;
            out.level.startDirection = directionNamed(direction);
        } else if (keyword == "deco") {
            Decoration deco{};
            // A kind by name or by number; any number the file can hold
            // reads back, and checkLevel judges it.
            const std::streampos at = words.tellg();
            std::string name;
            words >> name;
            deco.kind = decorationNamed(name);
            // A word that is no known name is read again as a number: for "deco 5 60 60" the
            // stream goes back to before the 5. clear() has to come first, since reading the word
            // may have left failure flags that would make seekg fail.
            if (deco.kind < 0) {
                words.clear();
                words.seekg(at);
                if (!readNumber(words, 0, kMaxFileNumber, deco.kind)) return fail(error, lineNumber, "deco KIND X Y");
            }
            if (!readNumber(words, 0, kMaxFileNumber, deco.x) || !readNumber(words, 0, kMaxFileNumber, deco.y) ||
                !nothingMore(words))
                return fail(error, lineNumber, "deco KIND X Y");
            // Tested before the store, so decorationCount never indexes past the array.
            if (out.level.decorationCount >= kMaxDecorations)
                return fail(error, lineNumber, "more than 32 decorations");
            out.level.decorations[out.level.decorationCount++] = deco;
        } else if (keyword == "dead-ends") {
            out.allowDeadEnds = true;
        } else {
            return fail(error, lineNumber, "unknown keyword '" + keyword + "'");
        }
    }
    // The missing grid is tested first because its -1 would also pass as too few rows. These
    // messages carry the number of the last line read.
    if (gridRows < 0) return fail(error, lineNumber, "no grid");
    if (gridRows < kBoardRows) return fail(error, lineNumber, "the grid has fewer than 15 rows");
    if (startLine && startMark) return fail(error, lineNumber, "both a start line and a start marker");
    return true;
}

// Writes the optional title and dead-ends lines, the start line if one is needed, the grid and
// then the decorations in their stored order, which the parser keeps.
std::string formatLevelText(const LevelText& text) {
    const LevelRecord& level = text.level;
    std::ostringstream out;
    if (!text.title.empty()) out << "title " << text.title << "\n";
    if (text.allowDeadEnds) out << "dead-ends\n";
    const int start = level.startRow * kBoardColumns + level.startColumn;
    // Guards the lookups in kStartChars and kDirectionNames; with a direction outside 0 to 3,
    // neither a marker nor a start line is written.
    const bool directionNamedOk = level.startDirection >= 0 && level.startDirection < 4;
    // The marker only stands for plain track; anything else keeps its own
    // character and the start goes on a line of its own.
    const bool marker = directionNamedOk && start >= 0 && start < kBoardCells && level.grid[start] == CellTrack;
    // With a wagon on the start cell, for example, the grid keeps its 'W' and this line carries
    // the position and direction. Writing both forms would make parseLevelText refuse the file.
    if (!marker && directionNamedOk)
        out << "start " << level.startColumn << " " << level.startRow << " " << kDirectionNames[level.startDirection]
            << "\n";
    out << "grid\n";
    for (int r = 0; r < kBoardRows; ++r) {
        for (int c = 0; c < kBoardColumns; ++c) {
            const int cell = r * kBoardColumns + c;
            const int v = level.grid[cell];
            if (marker && cell == start)
                out << kStartChars[level.startDirection];
            else
                out << (v <= CellLife ? kCellChars[v] : kEmptyChar);
        }
        out << "\n";
    }
    for (int d = 0; d < level.decorationCount && d < kMaxDecorations; ++d) {
        const Decoration& deco = level.decorations[d];
        out << "deco ";
        // Known kinds go out by name and others as a number, which the parser takes as its second
        // choice.
        if (deco.kind >= 0 && deco.kind < kDecorationKinds)
            out << kDecorationNames[deco.kind];
        else
            out << deco.kind;
        out << " " << deco.x << " " << deco.y << "\n";
    }
    return out.str();
}
