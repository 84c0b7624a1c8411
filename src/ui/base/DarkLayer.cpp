#include "ui/base/DarkLayer.h"

#include "controller/ScreenSolution.h"
#include "core/DayNightListener.h"
#include "log.h"
#include "rt/display/Container.h"
#include "rt/display/Scrolling.h"
#include "rt/display/Stage.h"
#include "rt/render/Renderer.h"

namespace ui::base {

namespace {
bool isLampHole(const std::string& name) {
    return name.compare(0, 4, "lamp") == 0;
}
}  // namespace

DarkLayer::DarkLayer() {
    setClassName("ui.base.DarkLayer");
    init();
}

DarkLayer::DarkLayer(const std::string& symbolName) : rt::MovieClip(symbolName) {
    setClassName(symbolName);
    init();
}

void DarkLayer::init() {
    if (isOnStage()) {
        setUp();
    } else {
        addEventListener(rt::Event::ADDED_TO_STAGE, this, &DarkLayer::onAdded);
    }
}

void DarkLayer::onAdded(rt::Event& e) {
    if (e.target() != this) return;
    removeEventListener(rt::Event::ADDED_TO_STAGE, this, &DarkLayer::onAdded);
    setUp();
}

void DarkLayer::setUp() {
    if (setUpDone_) return;
    setUpDone_ = true;
    dirty_ = false;
    // Composited as a group so the erase holes cut only the veil, and the
    // scene beneath shows undimmed through them.
    setBlendMode(rt::BlendMode::Layer);
    for (const auto& child : children()) {
        child->setVisible(!isLampHole(child->name()));
        child->setX(child->x() + MARGIN);
        child->setBlendMode(rt::BlendMode::Erase);
        // A hole's soft light is costly to fill: its picture is kept and
        // only moved while the scene scrolls.
        child->setCacheAsBitmap(true);
    }
    nightShape_ = std::make_shared<rt::Shape>();
    nightShape_->setName("nightShape");
    // Kept over the screen as the layer scrolls: its moves change no pixel.
    rt::scrolling::markCover(*nightShape_);
    drawVeil();
    placeVeil();
    addChildAt(nightShape_, 0);

    auto& flag = core::DayNightListener::getInstance();
    setVisible(!flag.isDay());
    flag.addListener(&DarkLayer::onDayNight, this);
    addEventListener(rt::Event::ENTER_FRAME, this, &DarkLayer::onFrame);
}

void DarkLayer::onFrame(rt::Event&) {
    // At night the veil is drawn; by day its picture is made ahead while the
    // scene is shown and still (a light hole's soft glow is dear to fill).
    if (visible() || !nightShape_) return;
    rt::Stage* st = stage();
    if (!st || !parent()) return;
    for (const rt::DisplayObject* p = parent(); p; p = p->parent())
        if (!p->visible()) return;
    const rt::Matrix at = concatenatedMatrix();
    if (!(at == heldAt_)) {
        heldAt_ = at;
        stillFrames_ = 0;
        prepareFrames_ = 0;
        return;
    }
    if (stillFrames_ < STILL_FRAMES) {
        ++stillFrames_;
        return;
    }
    if (prepareFrames_ >= PREPARE_FRAMES) return;
    ++prepareFrames_;
    const rt::PixelRect screen{0, 0, st->stageWidth(), st->stageHeight()};
    if (rt::Renderer::shared().prepareLayer(*this, parent()->concatenatedMatrix(), screen, PREPARE_TILES))
        prepareFrames_ = PREPARE_FRAMES;
}

void DarkLayer::onDayNight(core::DayNightData&) {
    setVisible(!core::DayNightListener::getInstance().isDay());
    prepareAgain();
}

void DarkLayer::drawVeil() {
    if (!nightShape_) return;
    auto& screen = controller::ScreenSolution::getInstance();
    double width = screen.getTopRight(this).x - screen.getTopLeft(this).x;
    auto& g = nightShape_->graphics();
    g.clear();
    g.beginFill(0x000000, VEIL_ALPHA);
    g.drawRect(0, 0, width, VEIL_HEIGHT);
    g.endFill();
}

void DarkLayer::placeVeil() {
    if (!nightShape_) return;
    nightShape_->setX(controller::ScreenSolution::getInstance().getTopLeft(this).x);
}

void DarkLayer::updateView() {
    if (!isOnStage()) {
        dirty_ = true;
        return;
    }
    drawVeil();
    placeVeil();
    prepareAgain();
}

void DarkLayer::update() {
    // A pending redraw waits until the layer is on the stage, where the
    // screen's width in its units is known.
    if (dirty_ && isOnStage()) {
        updateView();
        dirty_ = false;
    }
    placeVeil();
}

bool DarkLayer::showHole(const std::string& name, bool visible) {
    auto hole = name.empty() || name == "nightShape" ? nullptr : getChildByName(name);
    if (!hole) {
        log(this, "no light hole", name);
        return false;
    }
    hole->setVisible(visible);
    prepareAgain();
    return true;
}

}  // namespace ui::base
