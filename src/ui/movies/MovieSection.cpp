/*
 * Splits the package's root clip into the list, player and hint screens and passes the
 * controller's calls on to their single instances. build has to succeed first, because it gives
 * those instances their views and the container.
 */
#include "ui/movies/MovieSection.h"

#include "log.h"
#include "ui/movies/MovieList.h"
#include "ui/movies/MoviePlay.h"
#include "ui/movies/NewVideoHint.h"

namespace ui::movies {

bool MovieSection::build(rt::MovieClip& root, rt::Container& container) {
    auto list = root.getChild<rt::MovieClip>("movieList");
    auto play = root.getChild<rt::MovieClip>("moviesView");
    auto hint = root.getChild<rt::MovieClip>("newMovieHint");
    // Everything is checked before anything is detached, so a failed build leaves the root clip
    // whole. The two inner clips are needed because MoviePlay::init builds the player and the
    // strip from them.
    if (!list || !play || !hint || !play->getChild<rt::MovieClip>("vplayer") ||
        !play->getChild<rt::MovieClip>("movieList")) {
        log("ui.movies.MovieSection", "package without movieList, moviesView or newMovieHint");
        return false;
    }
    // The screens leave the root clip: each is shown on the container by itself.
    for (auto* child : {list.get(), play.get(), hint.get()}) root.removeChild(child);
    // The local shared pointers have kept the detached clips alive until the screens take them
    // over here.
    MovieList::getInstance().init(list, &container);
    MoviePlay::getInstance().init(play, &container);
    NewVideoHint::getInstance().init(hint, &container);
    return true;
}

void MovieSection::layout(double w, double h) {
    MovieList::getInstance().layout(w, h);
    MoviePlay::getInstance().layout(w, h);
    NewVideoHint::getInstance().layout(w, h);
}

void MovieSection::showList() {
    MovieList::getInstance().show();
}

void MovieSection::hideList() {
    MovieList::getInstance().hide();
}

void MovieSection::play(int n) {
    MoviePlay::getInstance().show(n);
}

void MovieSection::showHint() {
    NewVideoHint::getInstance().show();
}

}  // namespace ui::movies
