// tools/movies/gen_movies_main.cpp -- renders and encodes every movie into
// Resources/movies; with --stills, also PNG pictures of each movie once a
// second for review.
//   gen_movies <resources folder> <output folder> [--stills <folder>] [--only <file name>]
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <thread>

#include "tools/art/paint_common.h"
#include "tools/movies/movie_scenes.h"
#include "tools/movies/movie_stage.h"

namespace {

// Loads the sound effects, gathers the movie scenes and lets a few threads turn each scene into
// one movie file. A worker takes the next scene from a shared counter and runs renderMovie, which
// first mixes the whole soundtrack and opens the writer with it, then paints and adds the pictures
// one at a time. The workers share the effects and the scene list for reading; the counter and the
// failure flag, which they change, are atomic.
constexpr int kQuantiser = 3;
constexpr int kMaxThreads = 4;

// Entry i is loaded into effect slot i, so the order here must match the Fx numbering the scenes
// use.
const char* const kEffectFiles[FxCount] = {"clic", "speed", "crash", "end", "lose", "etire", "wagon", "reduit", "live"};

bool renderMovie(const MovieScene& scene, const QString& outFolder, const QString& stills) {
    MovieWriterSettings settings;
    settings.container = scene.container;
    settings.width = kMovieWidth;
    settings.height = kMovieHeight;
    settings.framesPerSecond = kMovieFps;
    settings.quantiser = kQuantiser;
    settings.sampleRate = kSoundRate;
    settings.channels = 1;
    Soundtrack sound = scene.sound();
    const std::string path = (outFolder + "/" + scene.fileName).toStdString();
    MovieWriter* writer = movieWriterOpen(path, settings, finishSoundtrack(sound));
    if (!writer) return false;
    const ScenePainter paint = scene.prepare();
    // Rounded rather than cut off, since seconds times the rate can land just below a whole number
    // and lose the last picture.
    const int pictures = static_cast<int>(std::lround(scene.seconds * kMovieFps));
    QImage picture(kMovieWidth, kMovieHeight, QImage::Format_RGB32);
    bool ok = true;
    for (int k = 0; k < pictures && ok; ++k) {
        picture.fill(Qt::black);
        QPainter painter(&picture);
        paint(painter, static_cast<double>(k) / kMovieFps);
        // The painter must finish before the picture's bytes are read.
        painter.end();
        ok = movieWriterAddPicture(writer, picture.constBits(), static_cast<int>(picture.bytesPerLine()));
        if (!stills.isEmpty() && k % kMovieFps == 0)
            picture.save(QString("%1/%2_%3.png").arg(stills, scene.fileName).arg(k / kMovieFps, 2, 10, QChar('0')));
    }
    // Closed even after a failed picture, and a failed close counts as a failed movie.
    if (!movieWriterClose(writer)) ok = false;
    if (!ok) std::fprintf(stderr, "gen_movies: %s failed\n", qPrintable(scene.fileName));
    return ok;
}

}  // namespace

MovieEffects loadMovieEffects(const QString& resourceFolder) {
    MovieEffects effects;
    for (int i = 0; i < FxCount; ++i)
        effects.effect[i] = loadEffect((resourceFolder + "/Sounds/" + kEffectFiles[i] + ".wav").toStdString());
    return effects;
}

int main(int argc, char** argv) {
    // Must be set before QGuiApplication starts, which reads it; no display is needed then.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: gen_movies <resources> <output> [--stills <folder>] [--only <name>]\n");
        return 2;
    }
    const QString resources = QString::fromLocal8Bit(argv[1]);
    const QString out = QString::fromLocal8Bit(argv[2]);
    QString stills, only;
    // Options come in pairs, so a last option without its value is passed over.
    for (int i = 3; i + 1 < argc; i += 2) {
        if (QString(argv[i]) == "--stills") stills = QString::fromLocal8Bit(argv[i + 1]);
        if (QString(argv[i]) == "--only") only = QString::fromLocal8Bit(argv[i + 1]);
    }
    QDir().mkpath(out);
    if (!stills.isEmpty()) QDir().mkpath(stills);
    paint::registerFonts();

    QElapsedTimer timer;
    timer.start();
    // Sound functions of the scenes hold references to this, so it must live until the workers are
    // joined.
    const MovieEffects effects = loadMovieEffects(resources);
    std::vector<MovieScene> scenes;
    scenes.push_back(openingScene(effects));
    for (MovieScene& s : interludeScenes(effects)) scenes.push_back(std::move(s));
    scenes.push_back(crashScene(effects));
    scenes.push_back(creditsScene(effects));
    if (!only.isEmpty()) std::erase_if(scenes, [&](const MovieScene& s) { return s.fileName != only; });

    // The longest first, so the threads finish together.
    std::stable_sort(scenes.begin(), scenes.end(),
                     [](const MovieScene& a, const MovieScene& b) { return a.seconds > b.seconds; });
    std::atomic<size_t> next{0};
    std::atomic<bool> failed{false};
    // The core count may be reported as 0, hence the lower bound of 1; 2 cores give 2 threads, 16
    // give 4.
    const unsigned threads = std::max(1u, std::min<unsigned>(kMaxThreads, std::thread::hardware_concurrency()));
    std::vector<std::thread> workers;
    for (unsigned w = 0; w < threads; ++w)
        workers.emplace_back([&] {
            // Reading and raising the counter is one step, so no two workers get the same scene.
            for (size_t i = next++; i < scenes.size(); i = next++)
                if (!renderMovie(scenes[i], out, stills)) failed = true;
        });
    for (std::thread& w : workers) w.join();
    std::printf("gen_movies: %zu movies in %.1f s\n", scenes.size(), timer.elapsed() / 1000.0);
    return failed ? 1 : 0;
}
