#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "controller/MovieScreens.h"
#include "rt/assets/Packages.h"
#include "rt/core/Object.h"
#include "rt/device/Device.h"
#include "rt/display/Container.h"
#include "rt/events/Event.h"
#include "vo/MovieEntry.h"
#include "vo/MovieSetting.h"

namespace controller {

// The cartoon section's entry point: takes the list and the settings, loads
// the interface package, builds the screens, binds the start screen's
// cartoon button and opens and closes the section over the screen
// container. Nothing calls load unless the app is told to, so the section
// normally stays off: the button hidden, show doing nothing, no hint.
class MoviesController : public rt::Object {
public:
    static constexpr const char* RECORD = "kelvo_movie_hint";
    static constexpr const char* ROOT_SYMBOL = "MoviesUI";

    static MoviesController& getInstance();
    // A fresh controller (tests).
    static void resetInstance();

    // The screens that load builds; the app installs them before load.
    void setScreens(std::shared_ptr<MovieScreens> screens) { screens_ = std::move(screens); }

    // asset: the interface package's name. A second call, bad settings or an
    // empty list leave the section as it is, with a trace.
    void load(const std::string& asset, rt::Container* container, const nlohmann::json& movieConfig,
              const nlohmann::json& movieSetting);
    void show();
    void hide();
    void playVideo(int n);

    const std::vector<vo::MovieEntry>& getMoviesConfig() const { return movies_; }
    const vo::MovieSetting& getMovieSetting() const { return setting_; }
    int getMoviesCount() const { return static_cast<int>(movies_.size()); }
    const vo::MovieEntry* getMovieConfig(int i) const;

    // The start screen's hooks.
    void showNewVideoMessage();
    void stopShowNewVideo();
    // Shows the button only while the section is switched on.
    void bindVideoBtn(const std::shared_ptr<rt::DisplayObject>& button);
    void unbindVideoBtn();

    bool isReady() const { return isReady_; }
    bool isOpen() const { return open_; }
    bool isSwitchedOn() const { return videoOn_; }
    bool hintAllowed() const { return canShowNewVideoMessage_; }
    const std::string& lastVideoId() const { return lastVideoId_; }
    const std::string& newVideoId() const { return newVideoId_; }
    rt::DisplayObject* boundButton() const { return button_.get(); }
    rt::Container* container() const { return container_.get(); }

private:
    MoviesController();
    void onVideoBtnClick(rt::Event& event);
    void onLoaded();
    void onStageResize(rt::Event& event);
    void layoutScreens();
    void showNewVideoHint();
    void saveNewVideo();
    void writeRecord();

    std::shared_ptr<MovieScreens> screens_;
    rt::PackageLoadPtr load_;
    bool loadCalled_ = false;
    bool isReady_ = false;
    bool open_ = false;
    bool videoOn_ = false;
    bool hasNewVideo_ = false;
    std::string newVideoId_;
    std::string lastVideoId_;
    nlohmann::json record_;
    bool canShowNewVideoMessage_ = false;
    rt::Weak<rt::DisplayObject> button_;
    rt::Weak<rt::Container> container_;
    std::vector<vo::MovieEntry> movies_;
    vo::MovieSetting setting_;
    std::shared_ptr<rt::MovieClip> root_;
    // Each child of the container, and each layer above it, with the
    // visibility it had when the section opened.
    std::vector<std::pair<rt::Weak<rt::DisplayObject>, bool>> visibleStatus_;
    rt::Orientation lastOrientation_ = rt::Orientation::Default;
    rt::ListenerId resizeId_ = 0;
};

}  // namespace controller
