// screens/movie_screen.cpp -- the movie player's passes as a screen of the
// loop, and the calls that play one movie on it.
#include "screens/movie_screen.h"

#include <string>
#include <utility>

namespace {

// Holds the movie open between enter and finish, with open_ telling whether an endMovie is still
// owed. Events and frames both lead to finish as soon as either yields a result; an empty optional
// lets the movie run on.
class MovieScreen : public Screen {
public:
    MovieScreen(std::string name, int width, int height, MovieResult* result)
        : name_(std::move(name)), width_(width), height_(height), result_(result) {}
    ~MovieScreen() override {
        // A screen dropped in mid-movie never reaches finish, so the movie is closed here.
        if (open_) endMovie();
    }

    void enter() override {
        MovieResult ended = MovieResult::Ended;
        open_ = beginMovie(name_.c_str(), width_, height_, ended);
        // beginMovie has put the reason into ended; open_ is false, so finish skips endMovie.
        if (!open_) finish(ended);
    }
    void event(SDL_Event& event) override {
        if (const std::optional<MovieResult> ended = movieEventResult(event)) finish(*ended);
    }
    void frame() override {
        if (const std::optional<MovieResult> ended = stepMovie()) finish(*ended);
    }

private:
    void finish(MovieResult ended) {
        if (open_) endMovie();
        // Cleared so that the destructor does not end the movie a second time.
        open_ = false;
        if (result_) *result_ = ended;
        endScreen(ended == MovieResult::Quit ? ScreenState::Quit : ScreenState::Stay);
    }

    std::string name_;
    int width_, height_;
    // Not owned, may be null; it must outlive the screen, as playMovie's local does by waiting in
    // runScreens.
    MovieResult* result_;
    bool open_ = false;
};

}  // namespace

std::unique_ptr<Screen> movieScreen(const char* name, int width, int height, MovieResult* result) {
    return std::make_unique<MovieScreen>(name ? name : "", width, height, result);
}

std::unique_ptr<Screen> interludeScreen(const char* name, MovieResult* result) {
    const std::string chosen = name ? name : interludeName();
    // The screen copies the name into its own string, so chosen may go when this returns.
    return movieScreen(chosen.c_str(), -1, -1, result);
}

MovieResult playMovie(const char* name, int width, int height) {
    MovieResult result = MovieResult::Ended;
    runScreens(movieScreen(name, width, height, &result));
    return result;
}

MovieResult playInterlude(const char* name) {
    MovieResult result = MovieResult::Ended;
    runScreens(interludeScreen(name, &result));
    return result;
}
