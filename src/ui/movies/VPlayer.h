#pragma once
#include <memory>
#include <string>

#include "rt/events/EventDispatcher.h"
#include "rt/timeline/MovieClip.h"

namespace ui::movies {

// The base of the cartoon player: holds the player's view, the operations
// the player screen calls, and the player's notifications.
class VPlayer : public rt::EventDispatcher {
public:
    static constexpr const char* CONTRL_BAR_SHOW = "ContrlBarShow";
    static constexpr const char* CONTRL_BAR_HIDE = "ContrlBarHide";
    static constexpr const char* FULL_SCREEN = "FullScreen";
    static constexpr const char* NORMAL_SCREEN = "NormalScreen";
    // A cartoon played to its end: rt::Event::COMPLETE.

    explicit VPlayer(std::shared_ptr<rt::MovieClip> view);

    std::shared_ptr<rt::MovieClip> view;

    virtual void onActive(bool active);
    virtual void layout(double scale);
    virtual void destroy();
    virtual void playVideo(const std::string& url);
    virtual void reShow();
    virtual void setFullScreen(bool full);

protected:
    void onPlayComplete();
    void onCtrlBarShow(bool show);
};

}  // namespace ui::movies
