// host/host_translation.cpp -- one translator for the window's texts at a
// time, replaced when the game's language changes.
#include "host/host_translation.h"

#include <QCoreApplication>
#include <QFile>
#include <QTranslator>

#include <memory>

namespace {

std::unique_ptr<QTranslator>& currentTranslator() {
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

}  // namespace

void hostUseTranslation(const std::string& path) {
    if (QCoreApplication::instance() == nullptr) return;
    std::unique_ptr<QTranslator>& current = currentTranslator();
    auto next = std::make_unique<QTranslator>();
    const bool loaded = !path.empty() && next->load(QFile::decodeName(QByteArray::fromStdString(path)));
    // Removing and installing each tell every window that the language
    // changed; the window's form then sets its texts again.
    if (current) {
        QCoreApplication::removeTranslator(current.get());
        current.reset();
    }
    if (loaded) {
        QCoreApplication::installTranslator(next.get());
        current = std::move(next);
    }
}
