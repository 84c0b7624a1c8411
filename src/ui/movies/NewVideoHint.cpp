/*
 * Puts the hint's view and a dimming shape into one wrapper, so that show and hide add or remove
 * both as a single child of the container. init builds the wrapper and connects the buttons, and
 * layout sets the scale. show grows the view from nothing to the scale it finds, so layout has to
 * come before it.
 */
#include "ui/movies/NewVideoHint.h"

#include <algorithm>
#include <cctype>

#include "MouseTouch.h"
#include "controller/MoviesController.h"
#include "rt/anim/Tween.h"
#include "rt/device/Device.h"
#include "rt/input/PointerEvent.h"

namespace ui::movies {

namespace {
std::unique_ptr<NewVideoHint>& slot() {
    static std::unique_ptr<NewVideoHint> instance;
    return instance;
}
}  // namespace

NewVideoHint& NewVideoHint::getInstance() {
    if (!slot()) slot().reset(new NewVideoHint());
    return *slot();
}

void NewVideoHint::resetInstance() {
    if (slot()) slot()->hide();
    slot().reset();
}

NewVideoHint::NewVideoHint() {
    setClassName("ui.movies.NewVideoHint");
}

void NewVideoHint::init(std::shared_ptr<rt::MovieClip> view, rt::Container* container) {
    view_ = std::move(view);
    container_ = container;
    std::string lang = rt::Device::instance().language();
    // The cast to unsigned char matters, since tolower is undefined for negative values other than
    // EOF.
    std::transform(lang.begin(), lang.end(), lang.begin(), [](unsigned char c) { return std::tolower(c); });
    // A match anywhere in the text is enough: "zh-CN" and "ZH_TW" give frame 2, "en-US" gives
    // frame 1.
    langFrame_ = lang.find("zh") != std::string::npos ? 2 : 1;
    if (auto txt = view_->getChild<rt::MovieClip>("txt")) txt->gotoAndStop(langFrame_);
    MouseTouch::listen(
        view_->getChildByName("btnVideo").get(), rt::PointerEvent::CLICK,
        [this](rt::Event&) {
            hide();
            controller::MoviesController::getInstance().show();
        },
        this);
    MouseTouch::listen(
        view_->getChildByName("btnClose").get(), rt::PointerEvent::CLICK, [this](rt::Event&) { hide(); }, this);

    wrapper_ = std::make_shared<rt::Sprite>();
    wrapper_->setName("newVideoHint");
    dim_ = std::make_shared<rt::Shape>();
    dim_->graphics().beginFill(DIM_COLOR, DIM_ALPHA);
    // The size here is only a base that layout stretches to the screen.
    dim_->graphics().drawRect(0, 0, 100, 100);
    // The dimming is the wrapper's own content, so the wrapper takes every tap on it.
    wrapper_->addChild(dim_);
    wrapper_->addChild(view_);
}

void NewVideoHint::layout(double w, double h) {
    if (!view_) return;
    view_->setScale(w / 1920);
    // The view's origin goes to the middle of the screen, and the growth in show spreads out from
    // that point.
    view_->setPosition(w / 2, h / 2);
    dim_->setPosition(0, 0);
    dim_->setWidth(w);
    dim_->setHeight(h);
}

bool NewVideoHint::isShowing() const {
    auto* c = container_.get();
    return wrapper_ && c && wrapper_->parent() == c;
}

void NewVideoHint::show() {
    auto* c = container_.get();
    if (!view_ || !c) return;
    c->addChild(wrapper_);
    // A tween still running from an earlier show would write the same scale properties as the new
    // one.
    rt::Tween::killTweensOf(view_.get());
    double sx = view_->scaleX(), sy = view_->scaleY();
    view_->setScale(0);
    rt::TweenOptions options;
    // This easing runs past the target scale and then settles back on it.
    options.ease = rt::Ease::backOut(OVERSHOOT);
    rt::Tween::to(view_, SHOW_SECONDS, {{"scaleX", sx}, {"scaleY", sy}}, options);
}

// Does nothing when the hint is not on the container, so resetInstance can call it even before
// init.
void NewVideoHint::hide() {
    auto* c = container_.get();
    if (wrapper_ && c && wrapper_->parent() == c) c->removeChild(wrapper_.get());
}

}  // namespace ui::movies
