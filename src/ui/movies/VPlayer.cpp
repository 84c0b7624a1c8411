/*
 * Gives the player base empty operations for a subclass to override, and turns the end of play and
 * the showing or hiding of the bar into events.
 */
#include "ui/movies/VPlayer.h"

namespace ui::movies {

VPlayer::VPlayer(std::shared_ptr<rt::MovieClip> v) : view(std::move(v)) {
    setClassName("ui.movies.VPlayer");
}

void VPlayer::onActive(bool) {}
void VPlayer::layout(double) {}
void VPlayer::destroy() {}
void VPlayer::playVideo(const std::string&) {}
void VPlayer::reShow() {}
void VPlayer::setFullScreen(bool) {}

void VPlayer::onPlayComplete() {
    dispatchEvent(rt::Event(rt::Event::COMPLETE));
}

void VPlayer::onCtrlBarShow(bool show) {
    dispatchEvent(rt::Event(show ? CONTRL_BAR_SHOW : CONTRL_BAR_HIDE));
}

}  // namespace ui::movies
