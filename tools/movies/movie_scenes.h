// tools/movies/movie_scenes.h -- the nine movies as scenes: each paints its
// picture at any time and mixes its soundtrack, from the game's own art and
// sound effects.
#pragma once

#include <QPainter>
#include <QString>
#include <functional>
#include <vector>

#include "tools/movies/movie_sound.h"
#include "tools/movies/movie_writer.h"

// The game's effects by their number in the sound manager.
enum MovieEffect : int {
    FxClick = 0,
    FxSpeed,
    FxCrash,
    FxLevelEnd,
    FxLose,
    FxStretch,
    FxWagon,
    FxCompact,
    FxLife,
    FxCount
};

struct MovieEffects {
    std::vector<float> effect[FxCount];
};
// Reads Resources/Sounds/<name>.wav for every effect (a missing one stays
// silent with a warning).
MovieEffects loadMovieEffects(const QString& resourceFolder);

// Paints the whole picture (kMovieWidth by kMovieHeight) at time t.
using ScenePainter = std::function<void(QPainter& painter, double t)>;

struct MovieScene {
    QString fileName;  // in Resources/movies
    MovieContainer container = MovieContainer::Avi;
    double seconds = 5.0;
    // Paints the scene's still parts once and returns its painter; run on
    // the thread that renders the movie.
    std::function<ScenePainter()> prepare;
    std::function<Soundtrack()> sound;
};

MovieScene openingScene(const MovieEffects& effects);
std::vector<MovieScene> interludeScenes(const MovieEffects& effects);  // movie1 to movie6
MovieScene crashScene(const MovieEffects& effects);
MovieScene creditsScene(const MovieEffects& effects);
