/*
 * Holds one channel for the current music and plays it afresh whenever it completes. A completion
 * counts only when it comes from the channel still held, so a replaced music cannot restart
 * itself.
 */
#include "controller/sound/BgSound.h"

#include "controller/sound/SoundCtrller.h"

namespace controller::sound {

BgSound::BgSound() {
    setClassName("controller.sound.BgSound");
}

BgSound::~BgSound() {
    stopChannel();
}

void BgSound::changeSound(const std::string& id) {
    if (id == soundId_) return;
    stopChannel();
    soundId_ = id;
    if (!soundId_.empty()) playFromStart();
}

void BgSound::update() {
    if (channel_) channel_->setVolume(SoundCtrller::getInstance().bgVolume());
}

void BgSound::playFromStart() {
    channel_ = rt::Audio::instance().play(soundId_, 0, SoundCtrller::getInstance().bgVolume());
    if (!channel_) return;  // unknown or failed: silent until another music is asked for
    rt::SoundChannel* played = channel_.get();
    channel_->listen(
        rt::Event::SOUND_COMPLETE,
        [this, played](rt::Event&) {
            // Only the current music loops.
            if (channel_.get() == played) playFromStart();
        },
        this);
}

void BgSound::stopChannel() {
    if (!channel_) return;
    // The member is emptied before stop() runs, so a completion raised during the stop matches
    // nothing and starts no replay.
    auto ch = std::move(channel_);
    ch->stop();
}

}  // namespace controller::sound
