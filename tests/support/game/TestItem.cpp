/*
 * Draws a toy in one of three looks and logs the actions sent to it. The shapes are built once in
 * the constructor, entirely above y 0, so the origin is where the toy stands.
 */
#include "TestItem.h"

#include <memory>

#include "log.h"
#include "rt/display/Container.h"

namespace testbed {

TestItem::TestItem(Look look, uint32_t colour, int32_t itemType, double size) {
    setClassName("testbed.TestItem");
    type = itemType;
    auto art = std::make_shared<rt::Shape>();
    art->setName("art");
    auto& g = art->graphics();
    // At size 100 the ball has radius 50 and its centre at y -50, so it touches y 0.
    double h = size / 2;
    switch (look) {
        case Look::Ball:
            g.beginFill(colour);
            g.drawCircle(0, -h, h);
            g.endFill();
            g.beginFill(0xffffff, 0.6);
            g.drawCircle(-h * 0.35, -h * 1.35, h * 0.2);
            g.endFill();
            break;
        case Look::Block:
            g.beginFill(colour);
            g.drawRoundRect(-h, -size, size, size, size * 0.2);
            g.endFill();
            g.beginFill(0xffffff, 0.35);
            g.drawRoundRect(-h * 0.6, -size * 0.8, size * 0.6, size * 0.6, size * 0.12);
            g.endFill();
            break;
        case Look::Cake:
            g.beginFill(0xf5d0a0);
            g.drawRoundRect(-h, -size * 0.6, size, size * 0.6, size * 0.1);
            g.endFill();
            g.beginFill(colour);
            // At size 100 the icing covers y -75 to -45 and overlaps the body, whose top is at
            // -60, by 15.
            g.drawRoundRect(-h, -size * 0.75, size, size * 0.3, size * 0.15);
            g.endFill();
            g.beginFill(0xd32f2f);
            g.drawCircle(0, -size * 0.85, size * 0.12);
            g.endFill();
            break;
    }
    addChild(art);
}

void TestItem::doAction(const vo::ItemAction& action) {
    // The base class reacts first, so an action sent from inside that call is listed before this
    // one.
    ui::base::InteractiveObj::doAction(action);
    actions.push_back(action.type);
    log(this, name(), action.type);
}

}  // namespace testbed
