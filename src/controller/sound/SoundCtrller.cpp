/*
 * Starts every effect through startFx, which builds a self-playing FxSound and files it in fxList_
 * under its key. An exclusive request waits in appendList_ while isFxPlaying_ is set; when the
 * playing one ends through onFxComplete, or is cut off through silence, the flag is cleared and
 * the next one starts. Volumes are worked out on reading from the base values, the music
 * multiplier and the two mute flags, then pushed to whatever is playing.
 */
#include "controller/sound/SoundCtrller.h"

#include "controller/sound/FxSound.h"
#include "controller/sound/SoundIds.h"
#include "core/DayNightListener.h"
#include "log.h"
#include "rt/audio/Audio.h"
#include "rt/time/Random.h"

namespace controller::sound {

namespace {
// The day/night flag sits below this service; it is told here, before any
// switch can be pressed, which sound a switch makes.
[[maybe_unused]] const bool kSwitchSoundWired = [] {
    // The lambda looks the service up only when a switch fires, so wiring it here does not build
    // the service during static initialisation.
    core::DayNightListener::getInstance().setSwitchSound(
        [] { SoundCtrller::getInstance().showFx(SoundIds::FX_SWITCH_DAY_NIGHT); });
    return true;
}();
}  // namespace

SoundCtrller& SoundCtrller::getInstance() {
    static SoundCtrller instance;
    return instance;
}

SoundCtrller::SoundCtrller() : music_(std::make_shared<BgSound>()) {}

void SoundCtrller::showFx(const std::string& id, int loop, SoundCallback onComplete, bool parallel,
                          SoundCallback onStart, uint32_t startOffset) {
    FxRequest req;
    req.sound_id = id;
    req.loop = loop;
    req.onComplete = std::move(onComplete);
    req.onStart = std::move(onStart);
    req.group = parallel ? FxRequest::GROUP_PARALLEL : FxRequest::GROUP_EXCLUSIVE;
    req.startOffset = startOffset;
    // Testing the queue as well as the flag keeps a new request from overtaking those already
    // waiting.
    if (!parallel && (isFxPlaying_ || !appendList_.empty())) {
        appendList_.push_back(std::move(req));
        return;
    }
    startFx(std::move(req));
}

void SoundCtrller::showFxWithId(const std::string& key, const std::string& id, int loop, SoundCallback onComplete) {
    FxRequest req;
    req.sound_id = id;
    req.loop = loop;
    req.onComplete = std::move(onComplete);
    req.id = key;
    startFx(std::move(req));
}

void SoundCtrller::startFx(FxRequest req) {
    if (req.group == FxRequest::GROUP_EXCLUSIVE) isFxPlaying_ = true;
    log("controller.sound.SoundCtrller", "show fx", req.sound_id);
    auto fx = std::make_shared<FxSound>(*this, req.sound_id, req.loop, std::move(req.onComplete), req.group, req.startOffset);
    if (req.group == FxRequest::GROUP_EXCLUSIVE) exclusive_ = fx;
    std::string key = req.id.empty() ? req.sound_id : req.id;
    std::shared_ptr<FxSound> old;
    auto it = fxList_.find(key);
    // Kept alive past the overwrite so that silence can compare it with exclusive_. If the map
    // dropped the last reference here, the sound would stop but isFxPlaying_ would stay set and
    // the queue would stall.
    if (it != fxList_.end()) old = std::move(it->second.fx);
    fxList_[key] = FxItem{key, fx};
    // Cut off silently; registered first so the queue never sees the key empty.
    silence(old);
    // The effect is already playing and registered at this point, so the callback can stop it by
    // its key.
    req.onStart();
}

void SoundCtrller::silence(const std::shared_ptr<FxSound>& fx) {
    if (!fx) return;
    fx->stop();
    // A stopped exclusive effect never completes: let the queue go on.
    if (fx == exclusive_.lock()) {
        // Both are reset before the next start, because startFx sets them again for its own
        // effect.
        exclusive_.reset();
        isFxPlaying_ = false;
        startNextExclusive();
    }
}

void SoundCtrller::startNextExclusive() {
    if (isFxPlaying_ || appendList_.empty()) return;
    FxRequest next = std::move(appendList_.front());
    appendList_.pop_front();
    startFx(std::move(next));
}

void SoundCtrller::onFxComplete(FxSound& fx) {
    // Searched by address because an effect knows its sound id but not its key, and a keyed play
    // is filed under another name.
    for (auto it = fxList_.begin(); it != fxList_.end();) {
        if (it->second.fx.get() == &fx)
            it = fxList_.erase(it);
        else
            ++it;
    }
    // A parallel effect never held the queue, so its end must not release it.
    if (fx.groupId() != FxRequest::GROUP_EXCLUSIVE) return;
    if (exclusive_.lock().get() == &fx) exclusive_.reset();
    isFxPlaying_ = false;
    startNextExclusive();
}

void SoundCtrller::stopFx(const std::string& key) {
    auto it = fxList_.find(key);
    if (it == fxList_.end()) return;
    auto fx = std::move(it->second.fx);
    // Erased before silencing: that may start a waiting effect under the same key, which a later
    // erase would remove instead.
    fxList_.erase(it);
    silence(fx);
}

void SoundCtrller::stopAllFxs() {
    // The queue is emptied first and stop() is called directly, not through silence, so no waiting
    // request starts up midway.
    auto list = std::move(fxList_);
    fxList_.clear();
    appendList_.clear();
    isFxPlaying_ = false;
    exclusive_.reset();
    for (auto& [key, item] : list)
        if (item.fx) item.fx->stop();
}

void SoundCtrller::showMusic(const std::string& id) {
    music_->changeSound(id);
}

void SoundCtrller::autoMute(bool flag) {
    isAutoMute_ = flag;
    applyVolumes();
}

void SoundCtrller::videoMute(bool flag) {
    isVideoMute_ = flag;
    applyVolumes();
}

void SoundCtrller::applyVolumes() {
    music_->update();
    for (auto& [key, item] : fxList_)
        if (item.fx) item.fx->update();
}

double SoundCtrller::bgVolume() const {
    // With the initial values this gives 0.8 * 0.8 = 0.64.
    return muted() ? 0 : _bgVolume * _bgMulti;
}

void SoundCtrller::setBgVolume(double v) {
    _bgVolume = rt::checkedVolume(v, _bgVolume);
    music_->update();
}

double SoundCtrller::fxVolume() const {
    return muted() ? 0 : _fxVolume;
}

void SoundCtrller::setFxVolume(double v) {
    _fxVolume = rt::checkedVolume(v, _fxVolume);
    applyVolumes();
}

void SoundCtrller::tryShow(const std::string& id) {
    if (!hasFx(id)) showFx(id);
}

bool SoundCtrller::hasFx(const std::string& key) const {
    return fxList_.count(key) > 0;
}

void SoundCtrller::toggleMusic() {
    setBgVolume(1 - _bgVolume);
}

void SoundCtrller::toggleFx() {
    setFxVolume(1 - _fxVolume);
}

void SoundCtrller::changeBgMulti(double m) {
    _bgMulti = rt::checkedVolume(m, _bgMulti);
    music_->update();
}

void SoundCtrller::showBalloon() {
    showFx(rt::random01() < 0.5 ? "FX_BALLOON_BOMB_1" : "FX_BALLOON_BOMB_2");
}

void SoundCtrller::playQueen(const std::vector<std::string>& ids, SoundCallback callback) {
    playQueenStep(std::make_shared<const std::vector<std::string>>(ids), 0, std::move(callback));
}

void SoundCtrller::playQueenStep(std::shared_ptr<const std::vector<std::string>> ids, size_t index,
                                 SoundCallback callback) {
    // For two ids, step 0 plays the first, its completion runs step 1, and step 2 finds the end
    // and calls back. An empty list calls back at once. Cutting a step off drops its completion,
    // so the chain ends there without the callback.
    if (index >= ids->size()) {
        callback();
        return;
    }
    const std::string& id = (*ids)[index];
    showFx(id, 1, [this, ids, index, callback] { playQueenStep(ids, index + 1, callback); });
}

}  // namespace controller::sound
