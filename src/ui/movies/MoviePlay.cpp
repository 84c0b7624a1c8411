/*
 * Runs the player screen by connecting the video player, the strip of cartoons and the back
 * button. A cartoon starts through playMovie, whether it comes from show, a strip tap or the end
 * of the previous one, so curIndex_ and the strip's mark stay in step with the player. init builds
 * the player and the strip that the other methods use. show also starts listening for the stage's
 * activation events, and back undoes this, stops the player and returns to the list.
 */
#include "ui/movies/MoviePlay.h"

#include "MouseTouch.h"
#include "controller/MoviesController.h"
#include "log.h"
#include "rt/display/Stage.h"
#include "rt/input/PointerEvent.h"
#include "ui/movies/MovieList.h"
#include "ui/movies/ThumbEvent.h"
#include "vo/GameData.h"
#include "vo/MovieEntry.h"

namespace ui::movies {

namespace {
std::unique_ptr<MoviePlay>& slot() {
    static std::unique_ptr<MoviePlay> instance;
    return instance;
}
}  // namespace

MoviePlay& MoviePlay::getInstance() {
    if (!slot()) slot().reset(new MoviePlay());
    return *slot();
}

// back runs while the object still exists, so the stage listeners that capture it are removed
// first. It also calls MovieList::getInstance, which creates a list if there is none.
void MoviePlay::resetInstance() {
    if (auto& p = slot(); p && p->isShowing()) p->back();
    slot().reset();
}

MoviePlay::MoviePlay() {
    setClassName("ui.movies.MoviePlay");
}

void MoviePlay::init(std::shared_ptr<rt::MovieClip> view, rt::Container* container) {
    curIndex_ = 0;
    view_ = std::move(view);
    container_ = container;
    lang_ = vo::movieLangKey();
    mask_ = std::make_shared<rt::Shape>();
    view_->addChild(mask_);
    // The mask has no shape until layout draws it.
    if (auto bg = view_->getChildByName("bg")) bg->setMask(mask_);
    MouseTouch::listen(
        view_->getChildByName("btnBack").get(), rt::PointerEvent::CLICK, [this](rt::Event&) { back(); }, this);

    player_ = std::make_shared<VPlayerAndroid>(view_->getChild<rt::MovieClip>("vplayer"));
    player_->listen(
        VPlayer::CONTRL_BAR_SHOW,
        [this](rt::Event&) {
            // Only on a pad does the back button come and go with the control bar; on wider
            // screens it is left alone.
            if (auto b = view_->getChildByName("btnBack"); b && isPad_) b->setVisible(true);
        },
        this);
    player_->listen(
        VPlayer::CONTRL_BAR_HIDE,
        [this](rt::Event&) {
            if (auto b = view_->getChildByName("btnBack"); b && isPad_) b->setVisible(false);
        },
        this);
    player_->listen(
        VPlayer::FULL_SCREEN,
        [this](rt::Event&) {
            // strip_ is created further down in init; the handler reads it when the event arrives,
            // not now.
            strip_->hide();
            if (auto bg = view_->getChildByName("bg")) bg->setVisible(false);
        },
        this);
    player_->listen(
        VPlayer::NORMAL_SCREEN,
        [this](rt::Event&) {
            strip_->show();
            if (auto bg = view_->getChildByName("bg")) bg->setVisible(true);
        },
        this);
    player_->listen(
        rt::Event::COMPLETE, [this](rt::Event&) { onComplete(); }, this);

    strip_ = std::make_unique<ThumbsList>(view_->getChild<rt::MovieClip>("movieList"));
    strip_->listen(
        ThumbEvent::THUMB_CLICKED,
        [this](rt::Event& e) {
            if (auto* t = dynamic_cast<ThumbEvent*>(&e)) playMovie(t->thumbId);
        },
        this);
}

void MoviePlay::layout(double w, double h) {
    if (!view_) return;
    // A 4:3 screen gives 1.33 and counts as a pad, 16:9 gives 1.78 and does not. This is set
    // before the strip's layout, which takes it as an argument.
    isPad_ = w / h < PAD_RATIO;
    double s = w / 1920;
    if (auto bg = view_->getChildByName("bg")) {
        bg->setScale(s);
        bg->setY((h - 1080 * s) / 2);
    }
    if (auto b = view_->getChildByName("btnBack")) {
        b->setScale(s);
        b->setPosition(98 * s, 98 * s);
    }
    strip_->layout(w, h, s, isPad_);
    double p, x, y;
    if (isPad_) {
        // On a pad the height decides the player's scale. For 1024 by 768, s is 0.533 and p = (768
        // - 186.7) / 820 = 0.709, which puts x at about 26 and y at about 18.
        p = (h - 350 * s) / 820;
        x = (w - 1370 * p) / 2;
        y = 25 * p;
    } else {
        // Otherwise the width decides, and y follows the vertically centred background: 1920 by
        // 1080 gives scale 1 at (52, 201).
        p = s;
        x = 52 * s;
        y = (h - 1080 * s) / 2 + 201 * s;
    }
    if (auto* v = player_->view.get()) {
        v->setScale(p);
        v->setPosition(x, y);
    }
    player_->layout(p);
    // The background shows everywhere but in the video rectangle.
    double left = x + 44 * p, top = y + 50 * p, rw = 1280 * p, rh = 720 * p;
    double right = left + rw, bottom = top + rh;
    auto& g = mask_->graphics();
    g.clear();
    g.beginFill(0x000000);
    // Four rectangles that do not overlap surround the hole: the left column, the part above, the
    // right column and the part below. At 1920 by 1080 the hole runs from (96, 251) to (1376,
    // 971).
    g.drawRect(0, 0, left, h);
    g.drawRect(left, 0, w - left, top);
    g.drawRect(right, top, w - right, h);
    g.drawRect(left, bottom, rw, h - bottom);
}

bool MoviePlay::isShowing() const {
    auto* c = container_.get();
    return view_ && c && view_->parent() == c;
}

void MoviePlay::show(int n) {
    auto* c = container_.get();
    if (!view_ || !c) return;
    // The section's mute is the controller's: opening it muted the game.
    if (auto* stage = vo::GameData::stage.get(); stage && !activateId_) {
        // The stage is remembered so that back removes the listeners from the same object that
        // holds them. The check on activateId_ above keeps a second show from adding them twice.
        activeSource_ = stage;
        activateId_ = stage->listen(
            rt::Event::ACTIVATE, [this](rt::Event&) { onActivate(true); }, this);
        deactivateId_ = stage->listen(
            rt::Event::DEACTIVATE, [this](rt::Event&) { onActivate(false); }, this);
    }
    c->addChild(view_);
    playMovie(n);
}

void MoviePlay::onActivate(bool active) {
    if (player_) player_->onActive(active);
}

// Takes a cartoon number from 1, while curIndex_ counts from 0. A number out of range is logged
// and leaves the current cartoon and the strip's mark as they are.
void MoviePlay::playMovie(int n) {
    const auto& list = controller::MoviesController::getInstance().getMoviesConfig();
    if (n < 1 || n > static_cast<int>(list.size())) {
        log(this, "no cartoon", n);
        return;
    }
    curIndex_ = n - 1;
    player_->playVideo(list[curIndex_].version(lang_).movie);
    strip_->setPlayed(n);
}

void MoviePlay::onComplete() {
    int count = controller::MoviesController::getInstance().getMoviesCount();
    // The next number is curIndex_ + 2, as index 1 is cartoon 2 and the next is 3. After the last
    // cartoon nothing more starts.
    if (curIndex_ < count - 1) playMovie(curIndex_ + 2);
}

void MoviePlay::back() {
    player_->destroy();
    if (auto* c = container_.get(); c && view_->parent() == c) c->removeChild(view_.get());
    if (auto* source = activeSource_.get()) {
        source->unlisten(activateId_);
        source->unlisten(deactivateId_);
    }
    // Zero ids tell the next show to register the listeners again.
    activateId_ = deactivateId_ = 0;
    activeSource_ = nullptr;
    MovieList::getInstance().show();
}

}  // namespace ui::movies
