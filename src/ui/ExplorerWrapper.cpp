/*
 * Shows a dark picture that a dragged lamp lights up, once its package has arrived. onLoaded finds
 * the named parts, slips a veil layer under the front parts and moves the beam into it; show then
 * fits the view to the screen. A press on the lamp starts a drag with listeners on the stage, and
 * stopDrag ends it, whether by release, by the back button or by destruction. A null game_ means
 * there is nothing to show, and touchInfo_ is set just while a drag runs.
 */
#include "ui/ExplorerWrapper.h"

#include "MouseTouch.h"
#include "controller/ScreenSolution.h"
#include "log.h"
#include "rt/display/Stage.h"
#include "rt/input/PointerEvent.h"

namespace ui {

std::shared_ptr<ExplorerWrapper> ExplorerWrapper::getInstance() {
    // Lives for the run; never destroyed, so exit order cannot matter.
    static auto* instance = new std::shared_ptr<ExplorerWrapper>(std::make_shared<ExplorerWrapper>());
    return *instance;
}

ExplorerWrapper::ExplorerWrapper() {
    setClassName("ui.ExplorerWrapper");
    setName("explorer");
    setVisible(false);
    load_ = rt::Packages::load(PACKAGE);
    load_->listen(
        rt::Event::COMPLETE, [this](rt::Event&) { onLoaded(); }, this);
    load_->listen(
        rt::PackageLoad::ERROR, [this](rt::Event&) { log(this, "package not loaded; the view stays empty"); }, this);
}

ExplorerWrapper::~ExplorerWrapper() {
    // The stage can outlive this view, so its listeners must go before the object they call.
    stopDrag();
}

void ExplorerWrapper::onLoaded() {
    auto root = std::make_shared<rt::MovieClip>(ROOT_SYMBOL);
    lamp_ = root->getChildByName("lamp");
    beam_ = root->getChildByName("explorerView");
    back_ = root->getChildByName("btnBack");
    // The child count is checked as well, because the veil layer's index below is the count minus
    // two. On failure the parts are reset and game_ stays null, which keeps show from doing
    // anything.
    if (!lamp_ || !beam_ || !back_ || root->numChildren() < 2) {
        log(this, "package without its lamp, beam and back button; the view stays empty");
        lamp_.reset(), beam_.reset(), back_.reset();
        return;
    }
    game_ = root;
    addChild(game_);
    // The veil and the beam are composited as one layer: the beam keeps only
    // as much of the veil as it is opaque.
    group_ = std::make_shared<rt::Sprite>();
    group_->setName("veilGroup");
    group_->setBlendMode(rt::BlendMode::Layer);
    group_->setMouseChildren(false);
    // With five children the layer goes in at index 3, leaving the last two above it.
    game_->addChildAt(group_, game_->numChildren() - 2);
    veil_ = std::make_shared<rt::Shape>();
    veil_->setName("veil");
    group_->addChild(veil_);
    drawVeil({0, 0, controller::ScreenSolution::getInstance().curW, controller::ScreenSolution::getInstance().curH});
    beam_->setBlendMode(rt::BlendMode::Alpha);
    group_->addChild(beam_);
    // The layer sits at the origin of game_, so lamp and beam positions can still be subtracted
    // directly after the beam has moved into it.
    lampOffset_ = {beam_->x() - lamp_->x(), beam_->y() - lamp_->y()};
    MouseTouch::listen(
        lamp_.get(), rt::PointerEvent::MOUSE_DOWN, [this](rt::Event& e) { onLampDown(e); }, this);
    MouseTouch::listen(
        back_.get(), rt::PointerEvent::MOUSE_DOWN,
        [this](rt::Event& e) {
            e.stopPropagation();
            // Ends a drag still held by another finger, so the hidden lamp does not keep following
            // it.
            stopDrag();
            setVisible(false);
        },
        this);
}

void ExplorerWrapper::show() {
    if (!game_) return;  // still loading, or nothing to show
    auto& screen = controller::ScreenSolution::getInstance();
    // With curH 800, a band of 80 and sh 1080 the scale is 720 / 1080, or two thirds. An sw of
    // 1920 then becomes 1280 wide, and a curW of 1400 gives x = 700 - 640 = 60.
    const double scale = (screen.curH - screen.yPlaceHolder) / screen.sh;
    setScale(scale);
    setPosition(screen.curW / 2 - screen.sw * scale / 2, screen.yPlaceHolder);
    // Scale and position must be set by now, since the corner and the veil's area are worked out
    // relative to this view and its clip.
    rt::Point corner = screen.getTopLeft(this, true);
    back_->setPosition(corner.x + BACK_X, corner.y + BACK_Y);
    drawVeil(screen.getViewport(game_.get()));
    setVisible(true);
}

void ExplorerWrapper::drawVeil(const rt::Rect& area) {
    auto& g = veil_->graphics();
    g.clear();
    g.beginFill(0x000000, VEIL_ALPHA);
    g.drawRect(area.x, area.y, area.width, area.height);
    g.endFill();
}

rt::Point ExplorerWrapper::pointerIn(const rt::Event& e) const {
    return game_->globalToLocal(MouseTouch::stagePoint(e));
}

void ExplorerWrapper::onLampDown(rt::Event& e) {
    e.stopPropagation();
    if (touchInfo_) return;  // one finger drives the flashlight
    rt::Stage* stage = this->stage();
    if (!stage) return;
    rt::Point p = pointerIn(e);
    // Keeps the grip so the lamp does not jump to the finger: pressed at (310, 205) with the lamp
    // at (300, 200) it stores (10, 5), and a move to (410, 255) puts the lamp at (400, 250).
    touchInfo_ = TouchInfo{MouseTouch::getTouchID(e), {p.x - lamp_->x(), p.y - lamp_->y()}};
    dragStage_ = stage;
    // Listening on the stage keeps the drag going when the finger leaves the lamp.
    moveId_ = MouseTouch::listen(
        stage, rt::PointerEvent::MOUSE_MOVE, [this](rt::Event& ev) { onStageMove(ev); }, this);
    upId_ = MouseTouch::listen(
        stage, rt::PointerEvent::MOUSE_UP, [this](rt::Event& ev) { onStageUp(ev); }, this);
}

void ExplorerWrapper::onStageMove(rt::Event& e) {
    if (!touchInfo_ || MouseTouch::getTouchID(e) != touchInfo_->id) return;
    rt::Point p = pointerIn(e);
    lamp_->setPosition(p.x - touchInfo_->pt.x, p.y - touchInfo_->pt.y);
    beam_->setPosition(lamp_->x() + lampOffset_.x, lamp_->y() + lampOffset_.y);
}

void ExplorerWrapper::onStageUp(rt::Event& e) {
    if (!touchInfo_ || MouseTouch::getTouchID(e) != touchInfo_->id) return;
    stopDrag();
}

void ExplorerWrapper::stopDrag() {
    // Does no harm without a drag: the stage is then null and the fields are just reset. The same
    // holds if the stage has gone meanwhile.
    if (auto* stage = dragStage_.get()) {
        MouseTouch::unlisten(stage, moveId_);
        MouseTouch::unlisten(stage, upId_);
    }
    dragStage_ = {};
    moveId_ = upId_ = 0;
    touchInfo_.reset();
}

}  // namespace ui
