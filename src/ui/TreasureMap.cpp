/*
 * Flies the map from a given stage point to the stage's centre in half a second, and takes it away
 * again on a press. hide also brings back the button that TreasureMapButton hid when it was
 * pressed.
 */
#include "ui/TreasureMap.h"

#include "MouseTouch.h"
#include "rt/anim/Tween.h"
#include "rt/display/Stage.h"
#include "rt/input/PointerEvent.h"
#include "ui/TreasureMapButton.h"

namespace ui {

std::shared_ptr<TreasureMap> TreasureMap::getInstance() {
    // Lives for the run.
    static auto* instance = new std::shared_ptr<TreasureMap>(std::make_shared<TreasureMap>());
    return *instance;
}

TreasureMap::TreasureMap() : rt::MovieClip("ui.TreasureMap") {
    setClassName("ui.TreasureMap");
    MouseTouch::addEventListener(this, rt::PointerEvent::MOUSE_DOWN, this, &TreasureMap::onPress);
}

void TreasureMap::show(const rt::Point& stagePt) {
    rt::Container* box = parent();
    if (!box) return;
    setScale(363.0 / 1329.0);
    rt::Point at = box->globalToLocal(stagePt);
    setPosition(at.x, at.y);
    rt::Stage* s = stage();
    // Without a stage the target is the starting point, so the map only grows in place.
    rt::Point centre = s ? box->globalToLocal({s->stageWidth() / 2.0, s->stageHeight() / 2.0}) : at;
    rt::Tween::to(this, 0.5, {{"x", centre.x}, {"y", centre.y}, {"scaleX", 1}, {"scaleY", 1}});
}

void TreasureMap::hide() {
    rt::Container* box = parent();
    if (!box) return;
    // The flight is stopped before removal, so a press midway leaves no tween moving a detached
    // map.
    rt::Tween::killTweensOf(this);
    box->removeChild(this);
    if (auto* button = TreasureMapButton::instance.get()) button->setVisible(true);
}

void TreasureMap::onPress(rt::Event& e) {
    e.stopPropagation();
    hide();
}

}  // namespace ui
