#pragma once
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "controller/sound/BgSound.h"
#include "controller/sound/FxItem.h"
#include "controller/sound/FxRequest.h"
#include "controller/sound/SoundCallback.h"

namespace controller::sound {

class FxSound;

// The sound service: one looping music, effects keyed by id or by a caller's
// key (a new play under a key cuts the old one off), a queue of exclusive
// effects played one after another, and muting by volume 0.
class SoundCtrller {
public:
    static SoundCtrller& getInstance();

    // loop: number of plays, 0 for endless. An exclusive request
    // (parallel false) waits while another exclusive one plays or waits.
    void showFx(const std::string& id, int loop = 1, SoundCallback onComplete = {}, bool parallel = true,
                SoundCallback onStart = {}, uint32_t startOffset = 0);
    // A parallel effect registered under `key` instead of its id.
    void showFxWithId(const std::string& key, const std::string& id, int loop = 1, SoundCallback onComplete = {});
    // Stops the effect under the key without its completion callback.
    void stopFx(const std::string& key);
    void stopAllFxs();
    void showMusic(const std::string& id);

    void autoMute(bool flag);
    void videoMute(bool flag);

    // The volumes in force; setting one stores the base value and applies it.
    double bgVolume() const;
    void setBgVolume(double v);
    double fxVolume() const;
    void setFxVolume(double v);

    void tryShow(const std::string& id);
    bool hasFx(const std::string& key) const;
    void toggleMusic();
    void toggleFx();
    void changeBgMulti(double m);
    void showBalloon();
    // Plays the ids one after another, each once, then calls `callback`.
    void playQueen(const std::vector<std::string>& ids, SoundCallback callback = {});

    // Reported by an effect after its last play.
    void onFxComplete(FxSound& fx);

    BgSound& music() { return *music_; }
    const std::map<std::string, FxItem>& fxList() const { return fxList_; }
    const std::deque<FxRequest>& appendList() const { return appendList_; }
    bool isFxPlaying() const { return isFxPlaying_; }
    bool isAutoMute() const { return isAutoMute_; }
    bool isVideoMute() const { return isVideoMute_; }

private:
    SoundCtrller();
    SoundCtrller(const SoundCtrller&) = delete;
    SoundCtrller& operator=(const SoundCtrller&) = delete;

    void startFx(FxRequest req);
    void silence(const std::shared_ptr<FxSound>& fx);
    void startNextExclusive();
    void applyVolumes();
    void playQueenStep(std::shared_ptr<const std::vector<std::string>> ids, size_t index, SoundCallback callback);
    bool muted() const { return isAutoMute_ || isVideoMute_; }

    std::shared_ptr<BgSound> music_;
    std::map<std::string, FxItem> fxList_;
    std::deque<FxRequest> appendList_;
    bool isFxPlaying_ = false;
    // The exclusive effect now playing; stopping it lets the queue go on.
    std::weak_ptr<FxSound> exclusive_;
    double _bgVolume = 0.8;
    double _bgMulti = 0.8;
    double _fxVolume = 1;
    bool isAutoMute_ = false;
    bool isVideoMute_ = false;
};

}  // namespace controller::sound
