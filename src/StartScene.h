#pragma once
#include <memory>

#include "IClipActivity.h"
#include "core/MessageData.h"

// The start screen: plays its intro `ani`, whose last frame enables the play
// button `btnPlay`; the play button asks for an interstitial and then sends
// the bubbling "StartComplete". Fills the screen height, centred across.
class StartScene : public IClipActivity {
public:
    static constexpr const char* START_COMPLETE = "StartComplete";

    StartScene();

    void onStart(const std::any& data = {}) override;
    void onStop() override;

    void layout();

    rt::MovieClip* ani() const { return ani_.get(); }
    rt::DisplayObject* btnPlay() const { return btnPlay_.get(); }
    rt::DisplayObject* btnMovie() const { return btnMovie_.get(); }
    bool playEnabled() const { return playEnabled_; }

private:
    void onAdded(rt::Event& event);
    void onResize(core::MessageData& data);
    void onIntroEnd();
    void onPlayClick(rt::Event& event);
    void onInterstitialDone();

    std::shared_ptr<rt::MovieClip> ani_;
    std::shared_ptr<rt::DisplayObject> btnPlay_, btnMovie_;
    bool playEnabled_ = false;
};
