// tools/art/languages_list.cpp -- the shipped languages in the game's order
// (the index is the language number kept in the preferences) and the font
// face each one's script is written with.
#include <cstdio>
#include <cstdlib>

#include "tools/art/languages_common.h"
#include "tools/art/languages_table.h"

namespace {

// Pairs language codes with font faces and turns them into the list the generator walks. A row's
// position is the language number, so shippedLanguages() and languageFace() must both keep to this
// order: number 17 is "zh" in one and the Cjk face in the other. Names come from the translation
// table, matched by code.
struct LanguageEntry {
    const char* code;
    paint::FontFace face;
};

// The first start preselects the desktop's language, else English.
const LanguageEntry kLanguages[] = {
    {"en", paint::FontFace::Rounded}, {"fr", paint::FontFace::Rounded}, {"de", paint::FontFace::Rounded},
    {"es", paint::FontFace::Rounded}, {"it", paint::FontFace::Rounded}, {"pt", paint::FontFace::Rounded},
    {"nl", paint::FontFace::Rounded}, {"sv", paint::FontFace::Rounded}, {"da", paint::FontFace::Rounded},
    {"no", paint::FontFace::Rounded}, {"fi", paint::FontFace::Rounded}, {"pl", paint::FontFace::Rounded},
    {"cs", paint::FontFace::Rounded}, {"hu", paint::FontFace::Rounded}, {"tr", paint::FontFace::Rounded},
    {"el", paint::FontFace::Rounded}, {"ru", paint::FontFace::Rounded}, {"zh", paint::FontFace::Cjk},
    {"ja", paint::FontFace::Cjk},
};

constexpr int kLanguageCount = static_cast<int>(sizeof kLanguages / sizeof kLanguages[0]);
static_assert(kLanguageCount <= kMaxLanguages);

}  // namespace

const std::vector<LanguageInfo>& shippedLanguages() {
    static std::vector<LanguageInfo> list;
    // The list is filled on the first call without a lock, so that call must finish before threads
    // share it; later calls only read.
    if (!list.empty()) return list;
    const TranslationTable& table = translationTable();
    for (const LanguageEntry& entry : kLanguages) {
        LanguageInfo info;
        info.code = QString::fromLatin1(entry.code);
        info.fileName = "lang_" + info.code + ".dat";
        // Looked up by code, so the table's columns may stand in another order; indexOf gives -1
        // for a missing code, which ends the program before names is indexed.
        const int column = static_cast<int>(table.codes.indexOf(info.code));
        if (column < 0) {
            std::fprintf(stderr, "gen_sprites: the table of translations has no column %s\n", entry.code);
            std::exit(1);
        }
        info.nativeName = table.names[column];
        list.push_back(info);
    }
    return list;
}

paint::FontFace languageFace(int language) {
    // A number outside the table gets the Rounded face instead of reading past the array.
    if (language < 0 || language >= kLanguageCount) return paint::FontFace::Rounded;
    return kLanguages[language].face;
}
