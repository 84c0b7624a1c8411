#include "controller/sound/FxSound.h"

#include "controller/sound/SoundCtrller.h"

namespace controller::sound {

FxSound::FxSound(SoundCtrller& owner, std::string id, int loop, SoundCallback callback, int group,
                 uint32_t startOffset)
    : owner_(owner),
      soundId_(std::move(id)), loop_(loop), callback_(std::move(callback)), groupId_(group), startOffset_(startOffset) {
    setClassName("controller.sound.FxSound");
    playOnce();
}

FxSound::~FxSound() {
    stop();
}

void FxSound::stop() {
    stopped_ = true;
    if (!channel_) return;
    auto ch = std::move(channel_);
    ch->stop();
}

void FxSound::destroy() {
    stop();
    callback_ = {};
}

void FxSound::update() {
    if (channel_) channel_->setVolume(owner_.fxVolume());
}

void FxSound::playOnce() {
    // A sound that cannot start leaves the effect registered and never completing.
    channel_ = rt::Audio::instance().play(soundId_, startOffset_, owner_.fxVolume());
    if (!channel_) return;
    rt::SoundChannel* played = channel_.get();
    channel_->listen(
        rt::Event::SOUND_COMPLETE, [this, played](rt::Event&) { onPlayEnded(played); }, this);
}

void FxSound::onPlayEnded(rt::SoundChannel* ended) {
    if (stopped_ || channel_.get() != ended) return;
    // The service may drop its last reference to this effect below.
    auto self = keepAlive();
    ++count_;
    if (loop_ == 0 || count_ < loop_) {
        playOnce();
        return;
    }
    channel_.reset();
    callback_();
    // A callback that stopped this effect has taken it out itself.
    if (!stopped_) owner_.onFxComplete(*this);
}

}  // namespace controller::sound
