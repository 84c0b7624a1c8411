/*
 * Paints a stage-wide background and a handful of toys drawn from vector shapes, and lets pointers
 * drag them. Joining the stage paints, hooks the stage's move, release and resize events and, the
 * first time, lays out the toys; leaving it unhooks those events and drops the drags. A press
 * records a drag under its pointer id, moves with that id place the toy, and the release forgets
 * it.
 */
#include "rt/app/DemoScene.h"

#include <algorithm>

#include "rt/display/Stage.h"
#include "rt/input/PointerEvent.h"

namespace rt {
namespace {

struct Toy {
    uint32_t colour;
    bool round;
    double w, h;    // in units of the toy size
    double fx, fy;  // place on the stage, as fractions
};

constexpr Toy kToys[] = {
    {0xFF5A5F, false, 1.0, 1.0, 0.18, 0.32}, {0xFFC93C, true, 1.1, 1.1, 0.38, 0.62},
    {0x3FA7F5, false, 1.5, 0.9, 0.60, 0.30}, {0x5CD65C, true, 0.9, 0.9, 0.80, 0.62},
    {0xB57BFF, false, 0.8, 1.3, 0.50, 0.78},
};

// The shapes are drawn around the sprite's own origin, so setPosition() places the middle of the
// toy's body. With size 216 the third toy is 1.5 * 216 = 324 wide and 0.9 * 216 = 194.4 high.
std::shared_ptr<Sprite> makeToy(const Toy& toy, double size) {
    auto s = std::make_shared<Sprite>();
    double w = toy.w * size, h = toy.h * size;
    auto& g = s->graphics();
    // Soft shadow, body, then a friendly face.
    g.beginFill(0x000000, 0.12);
    if (toy.round)
        g.drawEllipse(-w / 2 + size * 0.05, -h / 2 + size * 0.08, w, h);
    else
        g.drawRoundRect(-w / 2 + size * 0.05, -h / 2 + size * 0.08, w, h, size * 0.4);
    g.endFill();
    g.beginFill(toy.colour);
    if (toy.round)
        g.drawEllipse(-w / 2, -h / 2, w, h);
    else
        g.drawRoundRect(-w / 2, -h / 2, w, h, size * 0.4);
    g.endFill();
    g.beginFill(0xFFFFFF);
    g.drawCircle(-size * 0.17, -size * 0.08, size * 0.12);
    g.drawCircle(size * 0.17, -size * 0.08, size * 0.12);
    g.endFill();
    g.beginFill(0x333344);
    g.drawCircle(-size * 0.15, -size * 0.06, size * 0.06);
    g.drawCircle(size * 0.19, -size * 0.06, size * 0.06);
    g.endFill();
    g.beginFill(0x333344);
    g.drawEllipse(-size * 0.12, size * 0.14, size * 0.24, size * 0.1);
    g.endFill();
    return s;
}

}  // namespace

DemoScene::DemoScene() {
    setClassName("DemoScene");
    addEventListener(Event::ADDED_TO_STAGE, this, &DemoScene::onAdded);
    addEventListener(Event::REMOVED_FROM_STAGE, this, &DemoScene::onRemoved);
    addEventListener(PointerEvent::MOUSE_DOWN, this, &DemoScene::onPress);
    addEventListener(PointerEvent::TOUCH_BEGIN, this, &DemoScene::onPress);
}

void DemoScene::drawBackground() {
    Stage* s = stage();
    if (!s) return;
    auto& g = graphics();
    g.clear();
    g.beginFill(0xF4F1E8);
    g.drawRect(0, 0, s->stageWidth(), s->stageHeight());
    g.endFill();
}

// Moves and releases are heard on the stage rather than on the toy, so a drag goes on when the
// pointer outruns the toy. Without a stage this does nothing, so unhooking must happen while
// stage() is still set.
void DemoScene::listenOnStage(bool on) {
    Stage* s = stage();
    if (!s) return;
    for (auto type : {PointerEvent::MOUSE_MOVE, PointerEvent::TOUCH_MOVE}) {
        if (on)
            s->addEventListener(type, this, &DemoScene::onMove);
        else
            s->removeEventListener(type, this, &DemoScene::onMove);
    }
    for (auto type : {PointerEvent::MOUSE_UP, PointerEvent::TOUCH_END}) {
        if (on)
            s->addEventListener(type, this, &DemoScene::onRelease);
        else
            s->removeEventListener(type, this, &DemoScene::onRelease);
    }
    if (on)
        s->addEventListener(Event::RESIZE, this, &DemoScene::onResize);
    else
        s->removeEventListener(Event::RESIZE, this, &DemoScene::onResize);
}

void DemoScene::onAdded(Event&) {
    drawBackground();
    listenOnStage(true);
    // On a later return to the stage the toys stay where they were dragged.
    if (laidOut_) return;
    laidOut_ = true;
    Stage* s = stage();
    double w = s->stageWidth(), h = s->stageHeight();
    // On a 1920 by 1080 stage this is 1080 / 5 = 216.
    double size = std::min(w, h) / 5;
    int n = 0;
    for (const Toy& toy : kToys) {
        auto item = makeToy(toy, size);
        item->setName("toy" + std::to_string(++n));
        item->setPosition(toy.fx * w, toy.fy * h);
        addChild(item);
    }
}

void DemoScene::onRemoved(Event&) {
    listenOnStage(false);
    drags_.clear();
}

void DemoScene::onResize(Event&) {
    drawBackground();
}

void DemoScene::onPress(PointerEvent& e) {
    // The toy is the child of this scene that holds the target.
    auto* obj = dynamic_cast<DisplayObject*>(e.target());
    while (obj && obj->parent() != this) obj = obj->parent();
    // Null when the walk met no child of this scene, as when the target is the scene itself.
    if (!obj) return;
    for (auto& [id, d] : drags_)
        if (d.item == obj) return;          // one pointer per toy
    setChildIndex(obj, numChildren() - 1);  // to the top
    // Keeping the offset stops the toy from jumping to the pointer: a toy at x 500 pressed at 520
    // stores -20, and a move to 600 puts it at 580.
    drags_[e.pointerId] = {obj, obj->x() - e.stageX, obj->y() - e.stageY};
}

void DemoScene::onMove(PointerEvent& e) {
    auto it = drags_.find(e.pointerId);
    // A toy taken out of the scene during its drag is not moved.
    if (it == drags_.end() || getChildIndex(it->second.item) < 0) return;
    it->second.item->setPosition(e.stageX + it->second.dx, e.stageY + it->second.dy);
}

void DemoScene::onRelease(PointerEvent& e) {
    drags_.erase(e.pointerId);
}

}  // namespace rt
