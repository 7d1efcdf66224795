// tools/art/languages_table.cpp -- reads and checks the table of translations.
#include "tools/art/languages_table.h"

#include "tools/art/art.h"

#include <QFile>
#include <cstdio>
#include <cstdlib>

namespace {

// Matches the whole key, case included, against `kPageWordKeys`. The index found serves both as
// the `PageWord` value and as the row in `table.words`, so the key list must keep the order of the
// enum. It returns -1 when the key is no page word, and the caller then tries the other kinds of
// row.
int pageWordOfKey(const QString& key) {
    for (int w = 0; w < kPageWordCount; ++w)
        if (key == QLatin1String(kPageWordKeys[w])) return w;
    return -1;
}

}  // namespace

// Works in one pass over the lines, then checks completeness. Each row is sorted by its first
// cell, and the `seen` flags catch both repeats during the pass and gaps after it. After a refusal
// `table` may be partly filled, so it must be used only when the result is true.
bool parseTranslationTable(const QString& text, TranslationTable& table, QString& error) {
    table = TranslationTable{};
    // Every list gets its full size first, so rows can be stored by index in whatever order the
    // kinds of row come.
    table.pictures.assign(kLanguageImageCount, QStringList());
    table.moreFrames.assign(kLanguageImageCount, {});
    std::vector<bool> seen(kLanguageImageCount, false);
    table.lessons.assign(kLessonSignCount, QStringList());
    std::vector<bool> seenLesson(kLessonSignCount, false);
    table.words.assign(kPageWordCount, QStringList());
    std::vector<bool> seenWords(kPageWordCount, false);
    bool haveHeader = false, haveNames = false;
    const QStringList lines = text.split('\n');
    for (int n = 0; n < lines.size(); ++n) {
        QString line = lines[n];
        // A file with CRLF endings leaves "\r" on each line after the split. The header's codes
        // are not trimmed, so a last code "fr" would be kept as "fr\r" and lookups of "fr" would
        // fail.
        if (line.endsWith('\r')) line.chop(1);
        // Skipped lines still count in `n`, so the line number in a message matches the one an
        // editor shows.
        if (line.trimmed().isEmpty() || line.startsWith('#')) continue;
        const QStringList cells = line.split('\t');
        const QString where = QString("line %1: ").arg(n + 1);
        if (!haveHeader) {
            if (cells.first() != "key" || cells.size() < 2) {
                error = where + "the header must start with \"key\"";
                return false;
            }
            // Dropping the "key" cell makes index c in `codes` the same language as index c in
            // every stored row, which the lookups below rely on.
            table.codes = cells.mid(1);
            if (table.codes.size() > kMaxLanguages) {
                error = where + "more languages than the game has slots for";
                return false;
            }
            haveHeader = true;
            continue;
        }
        // With the header "key, en, fr" there are two codes, so each later row needs three cells.
        if (cells.size() != table.codes.size() + 1) {
            error = where + QString("%1 cells, expected %2").arg(cells.size()).arg(table.codes.size() + 1);
            return false;
        }
        QStringList words = cells.mid(1);
        for (int c = 0; c < words.size(); ++c) {
            words[c] = words[c].trimmed();
            // The test follows the trim, so a cell holding only spaces is refused as empty too.
            if (words[c].isEmpty()) {
                error = where + "empty cell for " + table.codes[c];
                return false;
            }
        }
        if (cells.first() == "language") {
            if (haveNames) {
                error = where + "repeated row \"language\"";
                return false;
            }
            table.names = words;
            haveNames = true;
            continue;
        }
        if (cells.first() == "replay") {
            // No flag is needed here: the header has at least one language, so a stored row is
            // never an empty list.
            if (!table.replay.isEmpty()) {
                error = where + "repeated row \"replay\"";
                return false;
            }
            table.replay = words;
            continue;
        }
        const int word = pageWordOfKey(cells.first());
        if (word >= 0) {
            if (seenWords[static_cast<size_t>(word)]) {
                error = where + "repeated row " + cells.first();
                return false;
            }
            seenWords[static_cast<size_t>(word)] = true;
            table.words[static_cast<size_t>(word)] = words;
            continue;
        }
        // A lesson row is named "lesson1" and on; a picture row "N" by its
        // sprite number, "N.F" its frame F (from 1, in order, after "N").
        if (cells.first().startsWith("lesson")) {
            bool isNumber = false;
            // Rows count from 1 and the list from 0, so "lesson1" gives 0. Text that is no number
            // leaves `isNumber` false.
            const int n = cells.first().mid(6).toInt(&isNumber) - 1;
            if (!isNumber || n < 0 || n >= kLessonSignCount) {
                error = where + "unknown row \"" + cells.first() + "\"";
                return false;
            }
            if (seenLesson[static_cast<size_t>(n)]) {
                error = where + "repeated row " + cells.first();
                return false;
            }
            seenLesson[static_cast<size_t>(n)] = true;
            table.lessons[static_cast<size_t>(n)] = words;
            continue;
        }
        const QStringList parts = cells.first().split('.');
        const bool twoParts = parts.size() <= 2;
        // `isFrame` starts true because a key without a dot has no frame to convert, and must
        // still pass the check below.
        bool isNumber = false, isFrame = true;
        const int sprite = parts.first().toInt(&isNumber);
        const int frame = parts.size() == 2 ? parts[1].toInt(&isFrame) : 0;
        // With the first picture at 45, the key "47.2" gives sprite 47, frame 2 and k = 2.
        const int k = sprite - kFirstLanguageSprite;
        if (!twoParts || !isNumber || !isFrame || k < 0 || k >= kLanguageImageCount || frame < 0 ||
            frame >= kMaxPictureFrames) {
            error = where + "unknown row \"" + cells.first() + "\"";
            return false;
        }
        if (frame > 0) {
            std::vector<QStringList>& more = table.moreFrames[static_cast<size_t>(k)];
            // The size of `more` is the number of extra frames stored so far. After "47" and
            // "47.1" it is 1, so "47.2" fits (2 - 1 = 1), while "47.3" or a second "47.1" is
            // refused as out of order.
            if (!seen[static_cast<size_t>(k)] || static_cast<int>(more.size()) != frame - 1) {
                error = where + "row " + cells.first() + " out of order";
                return false;
            }
            more.push_back(words);
            continue;
        }
        if (seen[static_cast<size_t>(k)]) {
            error = where + "repeated row " + cells.first();
            return false;
        }
        seen[static_cast<size_t>(k)] = true;
        table.pictures[static_cast<size_t>(k)] = words;
    }
    if (!haveHeader || !haveNames) {
        error = haveHeader ? "no \"language\" row" : "no header";
        return false;
    }
    if (table.replay.isEmpty()) {
        error = "no \"replay\" row";
        return false;
    }
    for (int k = 0; k < kLanguageImageCount; ++k)
        if (!seen[static_cast<size_t>(k)]) {
            error = QString("no row for picture %1").arg(kFirstLanguageSprite + k);
            return false;
        }
    // The language's own name is a page word too: the options page shows it.
    table.words[WordLanguageName] = table.names;
    // Marked as seen so that the loop below asks for no separate row; the "language" row has
    // already been required above.
    seenWords[WordLanguageName] = true;
    for (int w = 0; w < kPageWordCount; ++w)
        if (!seenWords[static_cast<size_t>(w)]) {
            error = QString("no row \"%1\"").arg(kPageWordKeys[w]);
            return false;
        }
    for (int n = 0; n < kLessonSignCount; ++n)
        if (!seenLesson[static_cast<size_t>(n)]) {
            error = QString("no row lesson%1").arg(n + 1);
            return false;
        }
    return true;
}

// The table is kept for the life of the program, so the returned reference stays valid. Failure
// ends the process, so callers never get a partly read table.
const TranslationTable& translationTable() {
    static TranslationTable table;
    static bool loaded = false;
    if (loaded) return table;
    const QString path = assetsFolder() + "/text/pictures.tsv";
    QFile file(path);
    QString error;
    if (!file.open(QIODevice::ReadOnly)) {
        error = "cannot be opened";
    } else if (parseTranslationTable(QString::fromUtf8(file.readAll()), table, error)) {
        // Set only after a successful parse, which lets later calls return at the top without
        // touching the file.
        loaded = true;
        return table;
    }
    std::fprintf(stderr, "gen_sprites: %s: %s\n", qPrintable(path), qPrintable(error));
    std::exit(1);
}

QString pictureWords(const QString& code, int k, int frame) {
    const TranslationTable& table = translationTable();
    const int column = static_cast<int>(table.codes.indexOf(code));
    // `indexOf` gives -1 for a code that is not in the header. All indices are checked here
    // because the list accesses below do no reporting of their own.
    if (column < 0 || k < 0 || k >= kLanguageImageCount || frame < 0 || frame >= pictureFrameCount(k)) {
        std::fprintf(stderr, "gen_sprites: no words for picture %d frame %d in language %s\n", kFirstLanguageSprite + k,
                     frame, qPrintable(code));
        std::exit(1);
    }
    if (frame == 0) return table.pictures[static_cast<size_t>(k)][column];
    // Frame 0 lives in `pictures`, so frame 1 is element 0 of `moreFrames`.
    return table.moreFrames[static_cast<size_t>(k)][static_cast<size_t>(frame - 1)][column];
}

int pictureFrameCount(int k) {
    const TranslationTable& table = translationTable();
    // A count of 0 for an unknown picture means that no frame number can pass the check in
    // `pictureWords`.
    if (k < 0 || k >= kLanguageImageCount) return 0;
    return 1 + static_cast<int>(table.moreFrames[static_cast<size_t>(k)].size());
}

QString lessonWords(const QString& code, int n) {
    const TranslationTable& table = translationTable();
    const int column = static_cast<int>(table.codes.indexOf(code));
    if (column < 0 || n < 0 || n >= kLessonSignCount) {
        // Prints n + 1 to match the row's name in the table, where index 0 is "lesson1".
        std::fprintf(stderr, "gen_sprites: no words for lesson %d in language %s\n", n + 1, qPrintable(code));
        std::exit(1);
    }
    return table.lessons[static_cast<size_t>(n)][column];
}

QString replayWords(const QString& code) {
    const TranslationTable& table = translationTable();
    const int column = static_cast<int>(table.codes.indexOf(code));
    if (column < 0) {
        std::fprintf(stderr, "gen_sprites: no replay sign in language %s\n", qPrintable(code));
        std::exit(1);
    }
    return table.replay[column];
}

QString pageWords(const QString& code, PageWord word) {
    const TranslationTable& table = translationTable();
    const int column = static_cast<int>(table.codes.indexOf(code));
    if (column < 0 || word < 0 || word >= kPageWordCount) {
        // The range is tested again because a bad `word` may be what led here, and it must not
        // index `kPageWordKeys`.
        std::fprintf(stderr, "gen_sprites: no words for \"%s\" in language %s\n",
                     word >= 0 && word < kPageWordCount ? kPageWordKeys[word] : "?", qPrintable(code));
        std::exit(1);
    }
    // For `WordLanguageName` this gives the language's own name, copied from the "language" row by
    // the parser.
    return table.words[static_cast<size_t>(word)][column];
}
