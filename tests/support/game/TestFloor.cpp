/*
 * Builds a one-screen play scene and routes drags through it. A DRAG_START event lifts a view out
 * of its parent into the drag layer and appends its record to dragedArr; pointer moves then carry
 * it. A release or a DRAG_DROP event sends it to the drop search, which walks sceneItems from the
 * newest record back. An item that no target takes is set down in the items layer and recorded
 * again. setUp has to run first, because it creates both layers.
 */
#include "TestFloor.h"

#include <algorithm>

#include "MouseTouch.h"
#include "TestItem.h"
#include "TestTarget.h"
#include "controller/ScreenSolution.h"
#include "core/Ticker.h"
#include "events/DragEvent.h"
#include "log.h"
#include "rt/display/Stage.h"
#include "rt/display/TextField.h"
#include "rt/input/PointerEvent.h"
#include "ui/base/IDropHandler.h"
#include "ui/base/InteractiveObj.h"
#include "ui/base/SortChildren.h"
#include "vo/Constant.h"
#include "vo/GameData.h"
#include "vo/ItemAction.h"
#include "vo/SceneItemRow.h"
#include "vo/TouchedPointItem.h"

namespace testbed {

namespace {

using ui::base::InteractiveObj;
using vo::Constant;

constexpr double MARGIN = 400;  // records keep the floors' left margin in their rows

// x and y are in the parent's coordinates, so the parent converts them to global ones, not the
// view itself. Without a parent the position is taken as global already.
rt::Point into(const rt::DisplayObject& view, const rt::DisplayObject& space) {
    rt::Point p{view.x(), view.y()};
    if (auto* parent = view.parent()) p = parent->localToGlobal(p);
    return space.globalToLocal(p);
}

// A null view or one that is no InteractiveObj fails the cast and is skipped, so callers need not
// check first.
void tell(rt::DisplayObject* view, const char* type) {
    if (auto* item = dynamic_cast<InteractiveObj*>(view)) item->doAction(vo::ItemAction(type));
}

std::shared_ptr<rt::TextField> label(const std::string& text, double x, double y) {
    auto t = std::make_shared<rt::TextField>();
    t->setText(text);
    t->setSize(30);
    t->setBold(true);
    t->setColor(0x4e342e);
    t->setAlign(rt::TextAlign::Center);
    // The box reaches 200 to each side of the position, so a label placed at x 520 is centred
    // there and spans 320 to 720.
    t->setBox({-200, 0, 400, 40});
    t->setPosition(x, y);
    t->setMouseEnabled(false);
    return t;
}

}  // namespace

TestFloor::TestFloor() {
    setClassName("testbed.TestFloor");
    addEventListener(rt::Event::ADDED_TO_STAGE, this, &TestFloor::onAdded);
    addEventListener(events::DragEvent::DRAG_START, this, &TestFloor::onDragStart);
    addEventListener(events::DragEvent::DRAG_DROP, this, &TestFloor::onDragDrop);
}

void TestFloor::onAdded(rt::Event&) {
    setUp();
}

void TestFloor::setUp() {
    // onAdded calls this whenever the floor is added to the stage, and a test may have called it
    // before; a second run would add a second set of layers and toys.
    if (setUpDone_) return;
    setUpDone_ = true;
    auto* stage = this->stage();
    // What the shell would have set up before any item exists.
    MouseTouch::init();
    core::Ticker::getInstance().init(*this);
    auto& screen = controller::ScreenSolution::getInstance();
    // With no stage the screen object is not updated, and the scale and offsets it already holds
    // are applied below.
    if (stage) {
        vo::GameData::stage = stage;
        screen.update(stage->stageWidth(), stage->stageHeight());
    }
    setScale(screen.scale);
    setPosition(screen.xOffset, screen.yOffset);

    auto bg = std::make_shared<rt::Sprite>();
    bg->setName("bg");
    // The backdrop and its labels are kept from being pointer targets. It is added first, then the
    // items, then the drag layer, so a dragged view draws over both.
    bg->setMouseEnabled(false);
    bg->setMouseChildren(false);
    auto& g = bg->graphics();
    g.beginFill(0xfff3d6);
    g.drawRect(0, 0, WIDTH, GROUND_TOP);
    g.endFill();
    g.beginFill(0xffe0a3);
    g.drawRect(0, GROUND_TOP - 40, WIDTH, 40);
    g.endFill();
    g.beginFill(0xc8e6c9);
    g.drawRect(0, GROUND_TOP, WIDTH, HEIGHT - GROUND_TOP);
    g.endFill();
    // Spans x 700 to 1020 and y 680 to 820. The drawing below reads this same rectangle, so
    // changing it moves the picture along with the area that putOnGround checks.
    pond.rect = {700, 680, 320, 140};
    pond.addAdjustPolicy(vo::AdjustMethod(vo::AdjustMethod::Y, 20));
    g.beginFill(0x4fc3f7);
    g.drawEllipse(pond.rect.x, pond.rect.y, pond.rect.width, pond.rect.height);
    g.endFill();
    for (int i = 0; i < 12; ++i) {
        g.beginFill(0xffffff, 0.5);
        // Centres run from x 120 to 1880, and i % 3 steps y through 200, 260 and 320.
        g.drawCircle(120 + i * 160, 200 + (i % 3) * 60, 36);
        g.endFill();
    }
    bg->addChild(label("apples only", 520, 1030));
    bg->addChild(label("no balls", 1400, 1030));
    addChild(bg);

    itemsLayer = std::make_shared<rt::Sprite>();
    itemsLayer->setName("itemsLayer");
    addChild(itemsLayer);
    dragLayer = std::make_shared<rt::Sprite>();
    dragLayer->setName("dragLayer");
    addChild(dragLayer);
    vo::GameData::dragLayer = dragLayer.get();

    // The trays go in before the toys, so the toys start in front of them. The crate is recorded
    // after the basket and is therefore reached first by the drop search.
    auto basket = std::make_shared<TestTarget>(0x66bb6a);
    basket->acceptableList = {Constant::TYPE_APPLE};
    place(basket, 520, 920, "basket");
    auto crate = std::make_shared<TestTarget>(0xa1887f);
    crate->disacceptableList.push_back(Constant::TYPE_TENNIS_BALL);
    place(crate, 1400, 920, "crate");

    place(std::make_shared<TestItem>(TestItem::Look::Ball, 0xe53935, Constant::TYPE_APPLE), 220, 1000, "apple");
    place(std::make_shared<TestItem>(TestItem::Look::Ball, 0xfdd835, Constant::TYPE_TENNIS_BALL, 80), 900, 1020,
          "ball");
    place(std::make_shared<TestItem>(TestItem::Look::Cake, 0xf48fb1, Constant::TYPE_CAKE1), 1060, 1000, "cake");
    place(std::make_shared<TestItem>(TestItem::Look::Block, 0x42a5f5, Constant::TYPE_JI_MU), 1720, 1010, "block");
}

void TestFloor::place(const std::shared_ptr<rt::DisplayObject>& view, double x, double y, const std::string& name) {
    view->setName(name);
    view->setPosition(x, y);
    itemsLayer->addChild(view);
    vo::SceneItemRow row;
    // Only the row has the margin taken off: the basket at x 520 gets row x 120, while its view
    // stays at 520.
    row.x = x - MARGIN;
    row.y = y;
    row.n = name;
    row.c = view->className();
    row.view = view;
    // If no record is made the view still shows, but the drop search never reaches it.
    if (auto rec = vo::SceneItemInfo::create(row, itemsLayer.get())) sceneItems.push_back(rec);
}

void TestFloor::putItem(InteractiveObj* item, const rt::Point& pt) {
    if (!item) return;
    vo::SceneItemInfo::Ptr rec = item->getSceneInfo();
    if (!rec) {
        vo::SceneItemRow row;
        row.x = pt.x - MARGIN;
        row.y = pt.y;
        row.n = item->name();
        row.c = item->className();
        row.view = std::dynamic_pointer_cast<rt::DisplayObject>(item->keepAlive());
        rec = vo::SceneItemInfo::create(row, itemsLayer.get());
        if (!rec) return;
    } else {
        // The record may have been made for another place, so its container is set together with
        // the point.
        rec->x = pt.x;
        rec->y = pt.y;
        rec->container = itemsLayer.get();
    }
    // Compared by record, so an item put down twice is listed once and keeps its place in the
    // order unless removeItem took it out in between.
    auto same = [&rec](const vo::SceneItemInfo::Ptr& r) { return r.get() == rec.get(); };
    if (std::none_of(sceneItems.begin(), sceneItems.end(), same)) sceneItems.push_back(rec);
    // The sort is given the way still left from the item's present position to pt, which is zero
    // when it already stands there.
    if (item->parent() == itemsLayer.get())
        ui::base::SortChildren::sort(itemsLayer.get(), item, rt::Point{pt.x - item->x(), pt.y - item->y()});
}

void TestFloor::removeItem(rt::DisplayObject* item) {
    sceneItems.erase(std::remove_if(sceneItems.begin(), sceneItems.end(),
                                    [item](const vo::SceneItemInfo::Ptr& r) { return r->view().get() == item; }),
                     sceneItems.end());
}

bool TestFloor::canHandleDrop(const vo::TouchedPointItem& item, ui::base::IDropHandler* lastHandler) {
    // Newest records first; culled or plain items take nothing.
    std::vector<vo::SceneItemInfo::Ptr> records = sceneItems;
    for (auto it = records.rbegin(); it != records.rend(); ++it) {
        rt::DisplayObjectPtr view = (*it)->view();
        auto* target = dynamic_cast<ui::base::IDropHandler*>(view.get());
        if (!target || !view->isOnStage()) continue;
        // The handler returned need not be the target that was asked, and it is the one that gets
        // the drop. Null moves the search on to the next older record.
        ui::base::IDropHandler* handler = target->findHandler(item, lastHandler);
        if (!handler) continue;
        auto* handlerView = dynamic_cast<rt::DisplayObject*>(handler);
        rt::DisplayObject* dropped = item.view.get();
        log(this, "drop", dropped ? dropped->name() : "?", handlerView ? handlerView->name() : "?");
        handler->handleDrop(item);
        return true;
    }
    return false;
}

void TestFloor::handleDrop(const vo::TouchedPointItem& item, ui::base::IDropHandler* lastHandler) {
    if (canHandleDrop(item, lastHandler)) return;
    auto* obj = dynamic_cast<InteractiveObj*>(item.view.get());
    if (!obj) {
        log(this, "Error drop of a view that is no item");
        return;
    }
    putOnGround(*obj);
}

// Works in three steps: the item is shifted inside the floor at once, then sent down to the ground
// if its feet are above it, then pushed out of the pond. Each step starts from the result of the
// one before.
void TestFloor::putOnGround(InteractiveObj& item) {
    // Holds the item while it changes parents. Its point is worked out before addChild, since it
    // is read through the old parent.
    auto keep = item.keepAlive();
    rt::Point p = into(item, *itemsLayer);
    itemsLayer->addChild(std::dynamic_pointer_cast<rt::DisplayObject>(keep));
    item.setPosition(p.x, p.y);
    // Kept inside the floor at once.
    rt::Rect r = item.getValidRect(itemsLayer.get());
    double dx = 0, dy = 0;
    // A bottom edge at 1120 gives dy -40. The bottom is tested before the top, so an item taller
    // than the floor is fitted to its bottom edge.
    if (r.bottom() > HEIGHT) {
        dy = HEIGHT - r.bottom();
    } else if (r.top() < 0) {
        dy = -r.top();
    }
    if (r.left() < 0) {
        dx = -r.left();
    } else if (r.right() > WIDTH) {
        dx = WIDTH - r.right();
    }
    item.setPosition(item.x() + dx, item.y() + dy);
    // r was measured before the shift, hence the added dy. With a bottom at 500, no shift and a
    // bottomOffset of 10 the foot is at 490, and the target lies 150 lower, at 640.
    double foot = r.bottom() + dy - item.bottomOffset;
    rt::Point target{item.x(), item.y()};
    // Let go against the wall: it falls onto the ground.
    if (foot < GROUND_TOP) {
        target.y += GROUND_TOP - foot;
        item.moveTo(target.x, target.y);
    }
    // Feet in the pond: pushed out below it.
    rt::Rect settled = r.offset(dx + target.x - item.x(), dy + target.y - item.y());
    if (auto push = pond.adjust(settled)) {
        target = {target.x + push->x, target.y + push->y};
        item.moveTo(target.x, target.y);
        log(this, "blocked", item.name(), target);
    }
    log(this, "ground", item.name(), target, dx != 0 || dy != 0);
    // The record gets the target, not the item's present position, so it holds the place where the
    // item ends up.
    putItem(&item, target);
}

void TestFloor::onDragStart(events::DragEvent& e) {
    std::shared_ptr<vo::TouchedPointItem> record = e.touchedPointItem;
    rt::DisplayObjectPtr view = record ? record->view.lock() : nullptr;
    if (!view) return;
    // Taken before addChild, while the old parent can still convert the position.
    rt::Point p = into(*view, *dragLayer);
    // Once lifted, the item is not asked as a drop target, and putItem later appends it as the
    // newest record.
    if (view->parent() == itemsLayer.get()) removeItem(view.get());
    dragLayer->addChild(view);
    view->setPosition(p.x, p.y + controller::ScreenSolution::getInstance().dragOffsetY);
    record->touchedPoint = p;
    rt::Point grab = dragLayer->globalToLocal(record->curPoint);
    // curPoint changes meaning here, from the global pointer position to the grab offset from the
    // view's origin. A pointer at (500, 400) on a view at (480, 430) gives (20, -30); when it
    // moves to (600, 400), onMove puts the view at (580, 430).
    record->curPoint = {grab.x - view->x(), grab.y - view->y()};
    dragedArr.push_back(record);
    log(this, "drag_start", view->name());
    if (dragedArr.size() != 1) return;
    // The first dragged record brings in the stage listeners and later ones share them, since both
    // handlers pick records by touch id. dragMode_ tells endDragMode that there is something to
    // remove.
    if (auto* stage = vo::GameData::stage.get()) {
        MouseTouch::addEventListener(stage, rt::PointerEvent::MOUSE_MOVE, this, &TestFloor::onMove);
        MouseTouch::addEventListener(stage, rt::PointerEvent::MOUSE_UP, this, &TestFloor::onRelease);
        dragMode_ = true;
    }
    tell(view.get(), vo::ItemAction::DRAG_START);
}

void TestFloor::onDragDrop(events::DragEvent& e) {
    std::shared_ptr<vo::TouchedPointItem> record = e.touchedPointItem;
    rt::DisplayObjectPtr view = record ? record->view.lock() : nullptr;
    if (!view) return;
    tell(view.get(), vo::ItemAction::DRAG_STOP);
    // Hands on the event's lastHandler, which onRelease leaves null.
    handleDrop(*record, e.lastHandler);
}

void TestFloor::onMove(rt::Event& e) {
    auto* p = dynamic_cast<rt::PointerEvent*>(&e);
    if (!p) return;
    int id = MouseTouch::getTouchID(e);
    auto it = std::find_if(dragedArr.begin(), dragedArr.end(), [id](const auto& r) { return r->touchedId == id; });
    if (it == dragedArr.end()) return;
    // Copied out of the list so that the record outlives the erase below.
    std::shared_ptr<vo::TouchedPointItem> record = *it;
    rt::DisplayObjectPtr view = record->view.lock();
    if (view) {
        rt::Point pt = dragLayer->globalToLocal({p->stageX, p->stageY});
        view->setPosition(pt.x - record->curPoint.x, pt.y - record->curPoint.y);
        tell(view.get(), vo::ItemAction::DRAG_MOVE);
    }
    // Checked after DRAG_MOVE, because the item's reaction may take it off its parent. Such a drag
    // ends without a drop search.
    if (!view || !view->parent()) {
        dragedArr.erase(std::remove(dragedArr.begin(), dragedArr.end(), record), dragedArr.end());
        if (dragedArr.empty()) endDragMode();
    }
}

void TestFloor::onRelease(rt::Event& e) {
    int id = MouseTouch::getTouchID(e);
    // Gathered first, because the drop handling below can change dragedArr while it runs.
    std::vector<std::shared_ptr<vo::TouchedPointItem>> released;
    for (const auto& r : dragedArr)
        if (r->touchedId == id) released.push_back(r);
    for (const auto& record : released) {
        dragedArr.erase(std::remove(dragedArr.begin(), dragedArr.end(), record), dragedArr.end());
        rt::DisplayObjectPtr view = record->view.lock();
        if (!view) continue;
        tell(view.get(), vo::ItemAction::DRAG_STOP);
        handleDrop(*record);
        tell(view.get(), vo::ItemAction::HANDLED);
    }
    if (dragedArr.empty()) endDragMode();
}

void TestFloor::endDragMode() {
    // Makes repeated calls harmless, and skips the removal when no stage was there to listen on.
    if (!dragMode_) return;
    dragMode_ = false;
    if (auto* stage = vo::GameData::stage.get()) {
        MouseTouch::removeEventListener(stage, rt::PointerEvent::MOUSE_MOVE, this, &TestFloor::onMove);
        MouseTouch::removeEventListener(stage, rt::PointerEvent::MOUSE_UP, this, &TestFloor::onRelease);
    }
}

}  // namespace testbed
