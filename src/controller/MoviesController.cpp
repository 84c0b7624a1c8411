/*
 * Runs a cartoon section that covers the app's screen container while open. load checks its input,
 * reads the stored record of the last cartoon announced and starts the package; onLoaded then
 * builds the screens and sets isReady_, without which show and playVideo do nothing. A hint or
 * button that came earlier is caught up at that point. The screens must be installed before the
 * package arrives. show notes visibility and orientation, and hide puts them back from those
 * notes.
 */
#include "controller/MoviesController.h"

#include <algorithm>

#include "LogApp.h"
#include "MouseTouch.h"
#include "controller/AdmobController.h"
#include "controller/GDTController.h"
#include "controller/sound/SoundCtrller.h"
#include "log.h"
#include "rt/display/Stage.h"
#include "rt/input/PointerEvent.h"
#include "rt/store/Store.h"
#include "vo/GameData.h"

namespace controller {

namespace {
std::unique_ptr<MoviesController>& slot() {
    static std::unique_ptr<MoviesController> instance;
    return instance;
}
}  // namespace

MoviesController& MoviesController::getInstance() {
    if (!slot()) slot().reset(new MoviesController());
    return *slot();
}

// The button and stage listeners refer to the controller, so both are detached before it is
// destroyed.
void MoviesController::resetInstance() {
    if (auto& c = slot()) {
        c->unbindVideoBtn();
        if (auto* stage = vo::GameData::stage.get(); stage && c->resizeId_) stage->unlisten(c->resizeId_);
    }
    slot().reset();
}

MoviesController::MoviesController() {
    setClassName("controller.MoviesController");
}

// Counts from 0 and gives null outside the list, whereas playVideo counts from 1. The pointer
// refers into movies_.
const vo::MovieEntry* MoviesController::getMovieConfig(int i) const {
    return i >= 0 && i < getMoviesCount() ? &movies_[i] : nullptr;
}

void MoviesController::load(const std::string& asset, rt::Container* container, const nlohmann::json& movieConfig,
                            const nlohmann::json& movieSetting) {
    if (loadCalled_) {
        log(this, "already loaded; ignored");
        return;
    }
    if (!container) {
        log(this, "no container; the section stays off");
        return;
    }
    std::string problem;
    auto setting = vo::MovieSetting::fromJson(movieSetting, problem);
    if (!setting) {
        log(this, "bad settings; the section stays off", problem);
        return;
    }
    auto movies = vo::MovieEntry::listFromJson(movieConfig);
    if (movies.empty()) {
        log(this, "no cartoons; the section stays off");
        return;
    }
    // Set only once the container, settings and list have passed, so a rejected call does not
    // block a later one with good input.
    loadCalled_ = true;
    setting_ = *setting;
    movies_ = std::move(movies);
    container_ = container;
    lastVideoId_.clear();
    videoOn_ = setting_.on();

    record_ = rt::Store::instance().read(RECORD);
    if (record_.is_object() && record_.contains("video") && record_["video"].is_string()) {
        lastVideoId_ = record_["video"].get<std::string>();
    } else {
        // An object that merely lacks a text under "video" keeps its other fields; anything else
        // is replaced by an empty object.
        if (!record_.is_object()) record_ = nlohmann::json::object();
        writeRecord();
    }
    hasNewVideo_ = setting_.hasNewVideo;
    newVideoId_ = setting_.newVideo;

    log(this, "load res", asset);
    load_ = rt::Packages::load(asset);
    // Until this event isReady_ stays false, so a package that fails leaves show and playVideo
    // without effect.
    load_->listen(
        rt::Event::COMPLETE, [this](rt::Event&) { onLoaded(); }, this);
    load_->listen(
        rt::PackageLoad::ERROR,
        [this](rt::Event& e) {
            auto* pe = dynamic_cast<rt::PackageEvent*>(&e);
            log(this, pe ? pe->message : std::string("package not loaded"));
        },
        this);
}

void MoviesController::writeRecord() {
    record_["video"] = lastVideoId_;
    if (!rt::Store::instance().write(RECORD, record_)) log(this, "record not saved");
}

void MoviesController::onLoaded() {
    load_.reset();
    log(this, "res loaded");
    auto root = std::make_shared<rt::MovieClip>(ROOT_SYMBOL);
    auto* container = container_.get();
    // Missing screens or a container that has since gone end here too, before isReady_ is set.
    if (!container || !screens_ || !screens_->build(*root, *container)) {
        log(this, "package without its screens; the section stays off");
        return;
    }
    root_ = root;
    layoutScreens();
    if (auto* stage = vo::GameData::stage.get())
        resizeId_ = stage->listen(
            rt::Event::RESIZE, [this](rt::Event& e) { onStageResize(e); }, this);
    isReady_ = true;
    // showNewVideoMessage may have been called while the package was loading; its request is met
    // now.
    if (canShowNewVideoMessage_) showNewVideoHint();
    // A button bound before load was hidden, as videoOn_ was still false then, so its visibility
    // is set again.
    if (auto* button = button_.get()) button->setVisible(videoOn_);
}

void MoviesController::layoutScreens() {
    auto* stage = vo::GameData::stage.get();
    double sw = stage ? stage->stageWidth() : 1920, sh = stage ? stage->stageHeight() : 1080;
    // Laid out for landscape whatever the orientation now.
    screens_->layout(std::max(sw, sh), std::min(sw, sh));
}

void MoviesController::onStageResize(rt::Event&) {
    if (screens_ && isReady_) layoutScreens();
}

void MoviesController::show() {
    // A second show while open would record the already hidden layers as hidden, and hide could
    // then not bring them back.
    if (!isReady_ || open_) return;
    open_ = true;
    AdmobController::getInstance().hideBanner();
    GDTController::getInstance().holdIdle(true);  // a cartoon playing is not idleness
    // Opening the section counts as having seen the new cartoon, so its hint will not appear
    // later.
    saveNewVideo();
    sound::SoundCtrller::getInstance().videoMute(true);
    auto& device = rt::Device::instance();
    lastOrientation_ = device.orientation();
    // Only these two orientations are turned; in any other the device is left as it is.
    if (lastOrientation_ == rt::Orientation::Default || lastOrientation_ == rt::Orientation::UpsideDown)
        device.setOrientation(rt::Orientation::RotatedRight);

    visibleStatus_.clear();
    auto* container = container_.get();
    if (container) {
        // Each child's visibility is noted before it is hidden, so children that were already
        // hidden stay so after closing.
        for (const auto& child : container->children()) {
            visibleStatus_.emplace_back(child.get(), child->visible());
            child->setVisible(false);
        }
        // The layers above the container (promotion, ads, overlays) would
        // cover the section.
        if (auto* parent = container->parent()) {
            int at = parent->getChildIndex(container);
            // With the container at index 2 of 5 layers, layers 3 and 4 are hidden, while 0 and 1
            // lie beneath it and are not touched.
            for (int i = at + 1; i < parent->numChildren(); ++i) {
                auto layer = parent->getChildAt(i);
                visibleStatus_.emplace_back(layer.get(), layer->visible());
                layer->setVisible(false);
            }
        }
    }
    // Comes after the hiding, so the loops above cannot hide what it brings up.
    screens_->showList();
}

void MoviesController::hide() {
    if (!open_) return;
    open_ = false;
    // The references are weak: a child destroyed while the section was open is skipped.
    for (auto& [child, was] : visibleStatus_)
        if (auto* c = child.get()) c->setVisible(was);
    visibleStatus_.clear();
    sound::SoundCtrller::getInstance().videoMute(false);
    GDTController::getInstance().holdIdle(false);
    auto& device = rt::Device::instance();
    // Compared with the present orientation, so a device that was not turned gets no needless
    // call.
    if (device.orientation() != lastOrientation_) device.setOrientation(lastOrientation_);
}

void MoviesController::playVideo(int n) {
    // With 3 cartoons, 1 to 3 are played, while 0 and 4 are only logged.
    if (!isReady_ || n < 1 || n > getMoviesCount()) {
        log(this, "no cartoon", n);
        return;
    }
    screens_->hideList();
    screens_->play(n);
}

// The permission is remembered when the package is not there yet, and onLoaded acts on it.
void MoviesController::showNewVideoMessage() {
    canShowNewVideoMessage_ = true;
    if (isReady_) showNewVideoHint();
}

void MoviesController::stopShowNewVideo() {
    // Withdraws a hint still waiting for the package; one already shown is not taken down.
    canShowNewVideoMessage_ = false;
}

void MoviesController::showNewVideoHint() {
    if (!hasNewVideo_ || lastVideoId_ == newVideoId_) return;
    saveNewVideo();  // seen before it pops up, so it never shows twice
    screens_->showHint();
}

// Writes only when the announced id differs from the stored one, so repeated calls cost no further
// writes.
void MoviesController::saveNewVideo() {
    if (!hasNewVideo_ || lastVideoId_ == newVideoId_) return;
    lastVideoId_ = newVideoId_;
    writeRecord();
}

void MoviesController::bindVideoBtn(const std::shared_ptr<rt::DisplayObject>& button) {
    if (!button) return;
    // The previous button loses its listener first, so only one button at a time opens the
    // section. A null argument returns earlier and leaves the present binding alone.
    unbindVideoBtn();
    button_ = button.get();
    button->setVisible(videoOn_);
    MouseTouch::addEventListener(button.get(), rt::PointerEvent::CLICK, this, &MoviesController::onVideoBtnClick);
}

void MoviesController::unbindVideoBtn() {
    if (auto* button = button_.get())
        MouseTouch::removeEventListener(button, rt::PointerEvent::CLICK, this, &MoviesController::onVideoBtnClick);
    button_ = nullptr;
}

void MoviesController::onVideoBtnClick(rt::Event&) {
    LogApp::getInstance().logEvent("点击动画片按钮");
    // The click is logged even if show then does nothing because the section is not ready.
    show();
}

}  // namespace controller
