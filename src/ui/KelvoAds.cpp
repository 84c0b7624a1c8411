/*
 * Shows one full-screen advertisement at a time over a dimmed backdrop and reports back when it
 * closes. The rows are shuffled once at construction; show displays the current row and close
 * steps to the next, so the row stays the same while the view is open. Both the close button and
 * the store path end in close, which hides the view and calls the stored callback. layout fits the
 * 1920 by 1080 content to the screen at the first staging and after each resize.
 */
#include "ui/KelvoAds.h"

#include <algorithm>

#include "MouseTouch.h"
#include "controller/ScreenSolution.h"
#include "log.h"
#include "rt/anim/Tween.h"
#include "rt/device/UrlOpener.h"
#include "rt/input/PointerEvent.h"
#include "rt/time/Random.h"
#include "rt/timeline/MovieClip.h"
#include "ui/KelvoAdsConfig.h"
#include "vo/GameData.h"

namespace ui {

namespace {

// A null symbol gives a plain container whose children keep their own input. With a symbol the
// holder is made even if the art is missing, so callers can place it and listen on it without a
// check.
std::shared_ptr<rt::Sprite> holder(const char* name, double x, double y, const char* symbol, double px, double py) {
    auto view = std::make_shared<rt::Sprite>();
    view->setName(name);
    view->setPosition(x, y);
    if (symbol) {
        if (auto picture = rt::instantiateSymbol(symbol)) {
            picture->setPosition(px, py);
            view->addChild(picture);
        }
        view->setMouseChildren(false);
    }
    return view;
}

}  // namespace

std::shared_ptr<KelvoAds> KelvoAds::getInstance() {
    // Lives for the run; never destroyed, so exit order cannot matter.
    static auto* instance = new std::shared_ptr<KelvoAds>(new KelvoAds());
    return *instance;
}

KelvoAds::KelvoAds() {
    setClassName("ui.KelvoAds");
    setName("kelvoAds");
    backdrop_ = std::make_shared<rt::Sprite>();
    backdrop_->setName("backdrop");
    addChild(backdrop_);
    content_ = holder("content", 0, 0, nullptr, 0, 0);
    picHolder_ = holder("picHolder", 0, 0, nullptr, 0, 0);
    picHolder_->setMouseChildren(false);
    btnClose_ = holder("btnClose", 1880, 41, "ADS_CLOSE", -74, -74);
    btnDownload_ = holder("btnDownload", 1487, 671, "ADS_DOWNLOAD", 0, 0);
    content_->addChild(picHolder_);
    content_->addChild(btnClose_);
    content_->addChild(btnDownload_);
    addChild(content_);

    android_ = vo::GameData::isAndroid();
    btnDownload_->setVisible(android_);
    MouseTouch::listen(
        btnClose_.get(), rt::PointerEvent::CLICK, [this](rt::Event&) { close(); }, this);
    // Where the download button is hidden, the picture itself leads to the store.
    rt::EventDispatcher* storeButton = android_ ? btnDownload_.get() : picHolder_.get();
    MouseTouch::listen(
        storeButton, rt::PointerEvent::CLICK, [this](rt::Event&) { openStore(); }, this);

    // Shuffled once a run.
    for (size_t i = 0; i < KelvoAdsConfig::config().size(); ++i) order_.push_back(i);
    // Swaps each place, from the last down to the second, with a random place at or before it.
    // With i = 3 and a random value of 0.5, j is 1 and places 2 and 1 swap. The min keeps j in
    // range should the product reach i.
    for (size_t i = order_.size(); i > 1; --i) {
        auto j = std::min(i - 1, static_cast<size_t>(rt::random01() * double(i)));
        std::swap(order_[i - 1], order_[j]);
    }
    setVisible(false);
    listen(rt::Event::ADDED_TO_STAGE, [this](rt::Event& e) { onAdded(e); });
}

void KelvoAds::onAdded(rt::Event&) {
    // Guards against a second resize listener when the view is added to a stage again.
    if (started_) return;
    started_ = true;
    controller::ScreenSolution::getInstance().addListener(&KelvoAds::onResize, this);
    layout();
}

double KelvoAds::centredY() const {
    auto& screen = controller::ScreenSolution::getInstance();
    // With curH 1200 and scale 1 this gives (1200 - 1080) / 2 = 60.
    return (screen.curH - 1080 * screen.scale) / 2;
}

void KelvoAds::layout() {
    auto& screen = controller::ScreenSolution::getInstance();
    rt::Point tl = screen.getTopLeft(this), br = screen.getBottomRight(this);
    auto& g = backdrop_->graphics();
    g.clear();
    g.beginFill(0x000000, 0.7);
    g.drawRect(tl.x, tl.y, br.x - tl.x, br.y - tl.y);
    g.endFill();
    content_->setScale(screen.scale);
    content_->setPosition((screen.curW - 1920 * screen.scale) / 2, centredY());
}

void KelvoAds::show(Callback callback, rt::Object* thisObj, std::vector<std::any> args) {
    callback_ = std::move(callback);
    thisObj_ = thisObj;
    // Remembers that an owner was given, so close can tell a call without an owner from one whose
    // owner has since been destroyed.
    hasThisObj_ = thisObj != nullptr;
    args_ = std::move(args);
    if (picture_) picHolder_->removeChild(picture_.get());
    picture_.reset();
    if (!order_.empty()) {
        std::string name = KelvoAdsConfig::config()[currentRow()].def;
        // Replaces the first six-character mark with the language: "AD_#LANG#" becomes "AD_EN"
        // when lang is 1 and "AD_ZH" for any other value. Names without the mark are used as they
        // are.
        if (auto at = name.find("#LANG#"); at != std::string::npos)
            name.replace(at, 6, vo::GameData::lang == 1 ? "EN" : "ZH");
        log(this, "show " + name);
        picture_ = rt::instantiateSymbol(name);
        if (picture_) {
            picture_->setPosition(-15, -32);
            picHolder_->addChild(picture_);
        } else {
            log(this, "no picture " + name);
        }
    }
    setVisible(true);
    double y = centredY();
    content_->setAlpha(0);
    // Starts DROP units above the resting place and fades in while sliding down to it.
    content_->setY(y - DROP);
    rt::Tween::to(content_, SHOW_SECONDS, {{"alpha", 1}, {"y", y}});
}

void KelvoAds::close() {
    setVisible(false);
    // Callback and arguments are moved out and the fields cleared before the call, so a callback
    // that calls show again does not have its new state wiped.
    auto callback = std::move(callback_);
    auto args = std::move(args_);
    // With an owner given, the callback runs just while that owner still exists; without one it
    // runs whenever it is set.
    bool call = callback && (!hasThisObj_ || thisObj_.get());
    callback_ = nullptr;
    args_.clear();
    thisObj_ = nullptr;
    hasThisObj_ = false;
    // Wraps round: with three rows, position 2 is followed by 0. The check for an empty order
    // avoids a division by zero.
    if (!order_.empty()) position_ = (position_ + 1) % order_.size();
    if (call) callback(args);
}

void KelvoAds::openStore() {
    if (!order_.empty()) {
        const auto& row = KelvoAdsConfig::config()[currentRow()];
        // On Android the row's id goes straight into a market link; elsewhere it is looked up in
        // IDS, and an id without an entry opens nothing.
        if (android_) {
            rt::UrlOpener::instance().open("market://details?id=" + row.id);
        } else if (auto it = KelvoAdsConfig::IDS().find(row.id); it != KelvoAdsConfig::IDS().end()) {
            rt::UrlOpener::instance().open(it->second);
        }
    }
    // Comes last because close moves on to the next row. It runs even when no link was opened, so
    // the caller still gets its callback.
    close();
}

}  // namespace ui
