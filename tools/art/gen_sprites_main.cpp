// tools/art/gen_sprites_main.cpp -- writes sprites.dat, language.dat and one
// image file per language; with --sheets, PNG contact sheets of every sprite.
//   gen_sprites <assets folder> <output folder> [--sheets <folder>]
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <functional>
#include <thread>
#include <vector>

#include "graphics/page_words.h"
#include "graphics/sprite_ids.h"
#include "tools/art/paint_common.h"
#include "tools/art/sprite_makers.h"

namespace {

bool writeFile(const QString& path, const std::vector<uint8_t>& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "gen_sprites: cannot write %s\n", qPrintable(path));
        return false;
    }
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    return true;
}

// All frames of one sprite on a checkerboard, each with a cross at its hot
// spot, so that alpha and alignment can be judged at a glance.
void writeSheet(const QString& folder, const QString& name, const ArtSprite& sprite) {
    if (sprite.empty()) return;
    int cellW = 0, cellH = 0;
    for (const ArtFrame& f : sprite) {
        cellW = std::max(cellW, f.image.width());
        cellH = std::max(cellH, f.image.height());
    }
    cellW += 8;
    cellH += 8;
    const int count = static_cast<int>(sprite.size());
    int columns = std::max(1, std::min(count, std::max(1, 2048 / cellW)));
    if (count > 40 && cellW * 20 <= 2400) columns = 20;
    const int rows = (count + columns - 1) / columns;
    QImage sheet(columns * cellW, rows * cellH, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&sheet);
    for (int y = 0; y < sheet.height(); y += 8)
        for (int x = 0; x < sheet.width(); x += 8)
            p.fillRect(x, y, 8, 8, ((x + y) / 8) % 2 ? QColor(200, 200, 200) : QColor(150, 150, 150));
    for (int i = 0; i < count; ++i) {
        const ArtFrame& f = sprite[static_cast<size_t>(i)];
        const int ox = (i % columns) * cellW + 4, oy = (i / columns) * cellH + 4;
        p.drawImage(ox, oy, f.image);
        p.setPen(QColor(255, 0, 255));
        p.drawLine(ox + f.hotX - 3, oy + f.hotY, ox + f.hotX + 3, oy + f.hotY);
        p.drawLine(ox + f.hotX, oy + f.hotY - 3, ox + f.hotX, oy + f.hotY + 3);
    }
    p.end();
    sheet.save(folder + "/" + name + ".png");
}

// Runs task(0) to task(count - 1) on every core the machine has, each
// thread taking the next task still waiting.
void runInParallel(int count, const std::function<void(int)>& task) {
    std::atomic<int> next{0};
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::thread> workers;
    for (unsigned k = 0; k < std::min<unsigned>(cores, static_cast<unsigned>(count)); ++k)
        workers.emplace_back([&] {
            for (int t = next++; t < count; t = next++) task(t);
        });
    for (std::thread& worker : workers) worker.join();
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: gen_sprites <assets> <output> [--sheets <folder>]\n");
        return 2;
    }
    setAssetsFolder(QString::fromLocal8Bit(argv[1]));
    const QString out = QString::fromLocal8Bit(argv[2]);
    QString sheets;
    for (int i = 3; i + 1 < argc; ++i)
        if (QString(argv[i]) == "--sheets") sheets = QString::fromLocal8Bit(argv[i + 1]);
    QDir().mkpath(out);
    if (!sheets.isEmpty()) QDir().mkpath(sheets);

    // The shared tables and fonts are set up once, before the painters run
    // side by side; each sprite is then painted on a thread of its own and
    // the files are written in order, so the bytes are those of one thread.
    paint::registerFonts();
    const std::vector<LanguageInfo>& languages = shippedLanguages();
    const int languageCount = static_cast<int>(languages.size());
    const ArtSprite loading = makeLoadingAnimationSprite();

    std::vector<ArtSprite> game(kSpriteFileCount);
    std::vector<ArtSprite> flags(static_cast<size_t>(languageCount));
    std::vector<std::vector<ArtSprite>> pictures(static_cast<size_t>(languageCount));
    std::vector<ArtSprite> pageWords(static_cast<size_t>(languageCount));
    runInParallel(kSpriteFileCount + languageCount, [&](int task) {
        if (task < kSpriteFileCount) {
            ArtSprite sprite = makeGameSprite(task);
            // The cars, the items and the puff are redrawn and erased every
            // frame of play: store only their visible pixels.
            if (task <= SpritePuff) trimToVisiblePixels(sprite);
            game[static_cast<size_t>(task)] = std::move(sprite);
        } else {
            const int lang = task - kSpriteFileCount;
            flags[static_cast<size_t>(lang)] = makeFlagSprite(lang);
            pictures[static_cast<size_t>(lang)] = makeLanguagePictures(lang);
            pageWords[static_cast<size_t>(lang)] = makePageWords(lang);
        }
    });

    std::vector<uint8_t> spritesDat;
    for (int index = 0; index < kSpriteFileCount; ++index) {
        const ArtSprite& sprite = game[static_cast<size_t>(index)];
        appendSpriteRecord(spritesDat, toSpriteRecord(sprite));
        if (!sheets.isEmpty()) writeSheet(sheets, QString("sprite%1").arg(index, 2, 10, QChar('0')), sprite);
    }
    if (!writeFile(out + "/sprites.dat", spritesDat)) return 1;

    std::vector<std::string> names;
    std::vector<SpriteRecordData> flagRecords;
    for (int lang = 0; lang < languageCount; ++lang) {
        const LanguageInfo& info = languages[static_cast<size_t>(lang)];
        names.push_back(info.fileName.toStdString());
        const ArtSprite& flag = flags[static_cast<size_t>(lang)];
        flagRecords.push_back(toSpriteRecord(flag));
        if (!sheets.isEmpty()) writeSheet(sheets, "flag_" + info.code, flag);

        std::vector<uint8_t> image;
        const std::vector<ArtSprite>& words = pictures[static_cast<size_t>(lang)];
        if (static_cast<int>(words.size()) != kLanguageImageCount) {
            std::fprintf(stderr, "gen_sprites: language %s has %zu pictures\n", qPrintable(info.code), words.size());
            return 1;
        }
        for (size_t k = 0; k < words.size(); ++k) {
            appendSpriteRecord(image, toSpriteRecord(words[k]));
            if (!sheets.isEmpty())
                writeSheet(sheets, QString("text_%1_%2").arg(info.code).arg(45 + static_cast<int>(k)), words[k]);
        }
        // The page words follow the numbered pictures as one more record.
        const ArtSprite& later = pageWords[static_cast<size_t>(lang)];
        if (static_cast<int>(later.size()) != kPageWordFrameCount) {
            std::fprintf(stderr, "gen_sprites: language %s has %zu page words\n", qPrintable(info.code), later.size());
            return 1;
        }
        appendSpriteRecord(image, toSpriteRecord(later));
        if (!sheets.isEmpty()) writeSheet(sheets, QString("text_%1_words").arg(info.code), later);
        if (!writeFile(out + "/" + info.fileName, image)) return 1;
    }
    if (!sheets.isEmpty()) writeSheet(sheets, "sprite44_loading", loading);
    if (!writeFile(out + "/language.dat", buildLanguageFile(names, flagRecords, toSpriteRecord(loading)))) return 1;
    return 0;
}
