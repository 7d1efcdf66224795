// tools/credits/gen_credits_main.cpp -- writes the credits of every language
// in the table: the scrolling strip (credits_<code>.png) and the About box's
// page (credits_<code>.html).
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSaveFile>

#include <cstdio>

#include "tools/art/languages_common.h"
#include "tools/credits/credits_painter.h"

namespace {

// The face of a language's script, by its code in the game's language list.
paint::FontFace faceOf(const QString& code) {
    // The position is the language number given to languageFace, so the order matters: "en" is 0,
    // "ja" is 18. A code not listed gives -1.
    static const QStringList order = {
        QStringLiteral("en"), QStringLiteral("fr"), QStringLiteral("de"), QStringLiteral("es"), QStringLiteral("it"),
        QStringLiteral("pt"), QStringLiteral("nl"), QStringLiteral("sv"), QStringLiteral("da"), QStringLiteral("no"),
        QStringLiteral("fi"), QStringLiteral("pl"), QStringLiteral("cs"), QStringLiteral("hu"), QStringLiteral("tr"),
        QStringLiteral("el"), QStringLiteral("ru"), QStringLiteral("zh"), QStringLiteral("ja")};
    return languageFace(static_cast<int>(order.indexOf(code)));
}

// QSaveFile writes to a temporary file and puts it in place on commit. A failed write makes commit
// return false, so the result of write needs no check of its own.
bool writeText(const QString& path, const QString& text) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(text.toUtf8());
    return file.commit();
}

}  // namespace

int main(int argc, char** argv) {
    // Has to come before the application object, which picks its platform plugin when built;
    // offscreen lets the tool run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: gen_credits TABLE.tsv OUTPUT_FOLDER\n");
        return 2;
    }
    QFile source(QString::fromLocal8Bit(argv[1]));
    if (!source.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "gen_credits: %s cannot be read\n", argv[1]);
        return 1;
    }
    CreditsTable table;
    QString error;
    // The whole table is checked before any output, so a faulty one leaves existing files
    // untouched.
    if (!parseCreditsTable(QString::fromUtf8(source.readAll()), table, error)) {
        std::fprintf(stderr, "gen_credits: %s: %s\n", argv[1], qPrintable(error));
        return 1;
    }
    paint::registerFonts();
    const QString folder = QString::fromLocal8Bit(argv[2]);
    // A folder that cannot be made shows up below, when the first file fails to open.
    QDir().mkpath(folder);
    for (const QString& code : table.codes) {
        const QString stem = QDir(folder).filePath(QStringLiteral("credits_") + code);
        const QImage strip = paintCreditsStrip(creditLines(table, code), faceOf(code));
        QSaveFile png(stem + QStringLiteral(".png"));
        // The tests run left to right and stop at the first failure, so the page is written only
        // after its picture is committed. Files of languages already done stay in place.
        if (!png.open(QIODevice::WriteOnly) || !strip.save(&png, "PNG") || !png.commit() ||
            !writeText(stem + QStringLiteral(".html"), creditsPage(table, code))) {
            std::fprintf(stderr, "gen_credits: %s cannot be written\n", qPrintable(stem));
            return 1;
        }
    }
    return 0;
}
