// host/host_translation.cpp -- one translator for the window's texts at a
// time, replaced when the game's language changes.
#include "host/host_translation.h"

#include <QCoreApplication>
#include <QTranslator>

#include <cstdio>
#include <memory>

#include "base/files.h"

namespace {

std::unique_ptr<QTranslator>& currentTranslator() {
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

// The translator reads its texts from these bytes for as long as it is
// installed.
std::unique_ptr<unsigned char[]>& currentTexts() {
    static std::unique_ptr<unsigned char[]> texts;
    return texts;
}

// Read by the game's own reader, which takes only a regular file and never
// waits: Qt's own open of a named pipe in its place would hold the game.
bool loadTranslation(QTranslator& translator, const std::string& path, std::unique_ptr<unsigned char[]>& texts) {
    if (path.empty()) return false;
    int length = 0;
    std::string why;
    switch (readRegularFile(path, texts, length, why)) {
    case FileReadResult::Missing: return false;
    case FileReadResult::Refused:
        std::fprintf(stderr, "ferrowick: %s refused (%s); the window's texts stay in English\n", path.c_str(),
                     why.c_str());
        return false;
    case FileReadResult::Read: break;
    }
    return translator.load(texts.get(), length);
}

}  // namespace

void hostUseTranslation(const std::string& path) {
    if (QCoreApplication::instance() == nullptr) return;
    std::unique_ptr<QTranslator>& current = currentTranslator();
    auto next = std::make_unique<QTranslator>();
    std::unique_ptr<unsigned char[]> texts;
    const bool loaded = loadTranslation(*next, path, texts);
    // Removing and installing each tell every window that the language
    // changed; the window's form then sets its texts again.
    if (current) {
        QCoreApplication::removeTranslator(current.get());
        current.reset();
        currentTexts().reset();
    }
    if (loaded) {
        QCoreApplication::installTranslator(next.get());
        current = std::move(next);
        currentTexts() = std::move(texts);
    }
}
