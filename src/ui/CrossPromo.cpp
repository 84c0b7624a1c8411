#include "ui/CrossPromo.h"

#include "MouseTouch.h"
#include "controller/AutoResize.h"
#include "controller/GDTController.h"
#include "log.h"
#include "rt/display/Graphics.h"
#include "rt/input/PointerEvent.h"

namespace ui {

namespace {

// A round corner button: a coloured disc with a white rim and a white sign.
std::shared_ptr<rt::Sprite> roundButton(const char* name, uint32_t colour) {
    auto btn = std::make_shared<rt::Sprite>();
    btn->setName(name);
    auto& g = btn->graphics();
    g.beginFill(0x000000, 0.18);
    g.drawCircle(0, 7, CrossPromo::BUTTON_RADIUS);
    g.endFill();
    g.lineStyle(8, 0xffffff);
    g.beginFill(colour);
    g.drawCircle(0, 0, CrossPromo::BUTTON_RADIUS);
    g.endFill();
    return btn;
}

void drawBackSign(rt::Graphics& g) {
    g.lineStyle(0, 0xffffff, 0);
    g.beginFill(0xffffff);
    g.moveTo(-34, 0);
    g.lineTo(0, -32);
    g.lineTo(0, -14);
    g.lineTo(30, -14);
    g.lineTo(30, 14);
    g.lineTo(0, 14);
    g.lineTo(0, 32);
    g.lineTo(-34, 0);
    g.endFill();
}

void drawMapSign(rt::Graphics& g) {
    // A folded map of three panels with a red pin.
    g.lineStyle(4, 0x2c6e2f);
    g.beginFill(0xfff3c4);
    g.moveTo(-36, -24);
    g.lineTo(-12, -32);
    g.lineTo(12, -24);
    g.lineTo(36, -32);
    g.lineTo(36, 24);
    g.lineTo(12, 32);
    g.lineTo(-12, 24);
    g.lineTo(-36, 32);
    g.lineTo(-36, -24);
    g.endFill();
    g.moveTo(-12, -32);
    g.lineTo(-12, 24);
    g.moveTo(12, -24);
    g.lineTo(12, 32);
    g.lineStyle(3, 0xffffff);
    g.beginFill(0xe8412c);
    g.drawCircle(0, -6, 9);
    g.endFill();
}

std::shared_ptr<controller::AutoResize> pinTopLeft(const std::shared_ptr<rt::Sprite>& btn) {
    auto pin = std::make_shared<controller::AutoResize>(btn);
    pin->setXPolicy(controller::AutoResize::TYPE_RELATIVE, 0);
    pin->setYPolicy(controller::AutoResize::TYPE_RELATIVE, 0);
    return pin;
}

}  // namespace

std::shared_ptr<CrossPromo> CrossPromo::getInstance() {
    // Lives for the run; never destroyed, so exit order cannot matter.
    static auto* instance = new std::shared_ptr<CrossPromo>(new CrossPromo());
    return *instance;
}

CrossPromo::CrossPromo() {
    setClassName("ui.CrossPromo");
    setName("crossPromo");
    setVisible(false);

    btnMap_ = roundButton("btnMap", 0x35a7e8);
    drawMapSign(btnMap_->graphics());
    btnBack_ = roundButton("btnBack", 0xff9a1f);
    drawBackSign(btnBack_->graphics());
    for (auto& btn : {btnMap_, btnBack_}) {
        btn->setPosition(BUTTON_X, BUTTON_Y);
        btn->setVisible(false);
        btn->setMouseChildren(false);
        addChild(btn);
    }
    mapPin_ = pinTopLeft(btnMap_);
    backPin_ = pinTopLeft(btnBack_);
    MouseTouch::addEventListener(btnMap_.get(), rt::PointerEvent::CLICK, this, &CrossPromo::onMapClick);
    MouseTouch::addEventListener(btnBack_.get(), rt::PointerEvent::CLICK, this, &CrossPromo::onBackClick);
}

CrossPromo::~CrossPromo() = default;

bool CrossPromo::mapVisible() const {
    return btnMap_->visible();
}

bool CrossPromo::backVisible() const {
    return btnBack_->visible();
}

void CrossPromo::setAsGame(bool flag) {
    isGame_ = flag;
    btnMap_->setVisible(flag);
    btnBack_->setVisible(false);
    rate_ = more_ = column_ = !flag;
    setVisible(true);
}

void CrossPromo::hideMapAndBack() {
    btnMap_->setVisible(false);
    btnBack_->setVisible(false);
}

void CrossPromo::showBack(bool flag) {
    btnMap_->setVisible(flag);
    btnBack_->setVisible(!flag);
}

void CrossPromo::hideBack(bool flag) {
    btnBack_->setVisible(!flag);
}

void CrossPromo::onMapClick(rt::Event&) {
    controller::GDTController::getInstance().showInterstitial();
    // The sibling map opens here once its art is built.
    log(this, "map");
}

void CrossPromo::onBackClick(rt::Event&) {
    dispatchEvent(rt::Event(BACK));
}

}  // namespace ui
