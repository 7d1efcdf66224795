// tools/art/languages_table.h -- the table of translations (assets/text/
// pictures.tsv): every picture's words in every shipped language.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "graphics/page_words.h"
#include "graphics/sprite_format.h"

// A picture of several signs has at most this many frames.
constexpr int kMaxPictureFrames = 16;

// One row per picture 45..65, one column per language, in the order of the
// table's header; `names` holds each language's own name. A picture of
// several signs has rows "N.1", "N.2" ... after its row "N".
struct TranslationTable {
    QStringList codes;                                 // "en", "fr", ... from the header
    QStringList names;                                 // the "language" row
    QStringList replay;                                // the "replay" row: the sign of a game watched
    std::vector<QStringList> pictures;                 // kLanguageImageCount rows, each codes.size() cells
    std::vector<std::vector<QStringList>> moreFrames;  // per picture: its frames from 1 on
    std::vector<QStringList> lessons;                  // rows "lesson1" .. : the first levels' signs
    std::vector<QStringList> words;                    // kPageWordCount rows, by PageWord
};

// Parses the table's text. Refuses (false, with a reason in `error`) a table
// without its header, with a row of the wrong number of cells, an empty
// cell, an unknown or repeated row, or a missing picture or word row.
bool parseTranslationTable(const QString& text, TranslationTable& table, QString& error);

// The table of the assets folder, read and checked once; a table that cannot
// be read ends the generator with a message, since no picture could be right.
const TranslationTable& translationTable();

// The words of picture 45 + k (its frame `frame`) in the language with the
// given code.
QString pictureWords(const QString& code, int k, int frame = 0);
// How many frames picture 45 + k has: 1, or more for a picture of signs.
int pictureFrameCount(int k);
// The words of the sign of level n + 1 (n below kLessonSignCount).
QString lessonWords(const QString& code, int n);
// The replay sign's word in the language with the given code.
QString replayWords(const QString& code);

// The page word in the language with the given code.
QString pageWords(const QString& code, PageWord word);
