// Which drop target takes a dropped item: nested targets before their
// container, never the item itself nor the handler it left, type lists,
// visibility, the records newest first, and the geometry items are measured by.
#include <gtest/gtest.h>

#include "ItemFixture.h"
#include "TestFloor.h"
#include "TestTarget.h"
#include "ui/base/DropContainer.h"
#include "ui/base/InteractiveContainer.h"
#include "vo/Constant.h"
#include "vo/SceneItemRow.h"

using testbed::ProbeItem;
using ui::base::IDropHandler;
using vo::Constant;

namespace {

// A target that takes what its flag says and counts the searches that reach it.
class Target : public ui::base::DropContainer {
public:
    explicit Target(bool takes = true) : takes(takes) {}
    bool takes;
    int asked = 0;
    using DropContainer::canAccept;
    using DropContainer::getLocalPt;
    IDropHandler* findHandler(const vo::TouchedPointItem& item, IDropHandler* lastHandler = nullptr) override {
        ++asked;
        return DropContainer::findHandler(item, lastHandler);
    }
    bool canAcceptItem(const vo::TouchedPointItem&) override { return takes; }
};

// A draggable target (a suitcase, a person).
class Holder : public ui::base::InteractiveContainer {
public:
    Holder() {
        inner = std::make_shared<rt::Sprite>();
        addChild(inner);
        childContainers.emplace_back(inner.get());
    }
    std::shared_ptr<rt::Sprite> inner;
    bool takes = true;
    bool canAcceptItem(const vo::TouchedPointItem&) override { return takes; }
};

class DropSearchTest : public testbed::ItemFixture {
protected:
    vo::TouchedPointItem recordOf(rt::DisplayObject* view) { return vo::TouchedPointItem(view); }
};

TEST_F(DropSearchTest, NestedTargetsAnswerFirstLowestChildFirstOwnChildrenLast) {
    auto outer = std::make_shared<Target>();
    scene->addChild(outer);
    auto shelf = std::make_shared<rt::Sprite>();
    outer->addChild(shelf);
    outer->childContainers.emplace_back(shelf.get());
    auto own = std::make_shared<Target>();  // a direct child of the target
    outer->addChild(own);
    auto lower = std::make_shared<Target>();
    auto upper = std::make_shared<Target>();
    shelf->addChild(lower);
    shelf->addChild(upper);
    auto item = addItem(*scene, 0, 0);
    auto rec = recordOf(item.get());

    EXPECT_EQ(outer->findHandler(rec), lower.get());
    lower->takes = false;
    EXPECT_EQ(outer->findHandler(rec), upper.get());
    upper->takes = false;
    EXPECT_EQ(outer->findHandler(rec), own.get());
    own->takes = false;
    EXPECT_EQ(outer->findHandler(rec), outer.get());
    outer->takes = false;
    EXPECT_EQ(outer->findHandler(rec), nullptr);
    // The target listed itself once, after the registered containers.
    ASSERT_EQ(outer->childContainers.size(), 2u);
    EXPECT_EQ(outer->childContainers[1].get(), outer.get());
}

TEST_F(DropSearchTest, NeverTheItemItselfNorTheHandlerItJustLeft) {
    auto suitcase = std::make_shared<Holder>();
    scene->addChild(suitcase);
    auto pocket = std::make_shared<Target>();
    suitcase->inner->addChild(pocket);
    // Dragged over itself: neither it nor anything inside it is asked.
    auto self = recordOf(suitcase.get());
    EXPECT_EQ(suitcase->findHandler(self), nullptr);
    EXPECT_EQ(pocket->asked, 0);

    // Pushed out of a seat: the seat passes, a target nested in it may take it.
    auto seat = std::make_shared<Target>();
    scene->addChild(seat);
    auto cushion = std::make_shared<Target>();
    seat->addChild(cushion);
    auto item = addItem(*scene, 0, 0);
    auto rec = recordOf(item.get());
    EXPECT_EQ(seat->findHandler(rec, seat.get()), cushion.get());
    cushion->takes = false;
    EXPECT_EQ(seat->findHandler(rec, seat.get()), nullptr);
    EXPECT_EQ(seat->findHandler(rec, cushion.get()), seat.get());
    // The same for a draggable target and what it holds.
    EXPECT_EQ(suitcase->findHandler(rec, suitcase.get()), pocket.get());
    pocket->takes = false;
    EXPECT_EQ(suitcase->findHandler(rec, suitcase.get()), nullptr);
    EXPECT_EQ(suitcase->findHandler(rec), suitcase.get());
}

TEST_F(DropSearchTest, AcceptListWinsOverRefuseListAndCartsAreRefused) {
    struct Case {
        std::vector<int32_t> accept;
        std::vector<int32_t> refuse;  // appended to the default [cart]
        int32_t type;
        bool taken;
    };
    const Case cases[] = {
        {{}, {}, Constant::TYPE_APPLE, true},
        {{}, {}, Constant::TYPE_CART, false},
        {{}, {Constant::TYPE_COIN}, Constant::TYPE_COIN, false},
        {{Constant::TYPE_APPLE}, {}, Constant::TYPE_APPLE, true},
        {{Constant::TYPE_APPLE}, {}, Constant::TYPE_ORANGE, false},  // not refused, but not listed
        {{Constant::TYPE_CART}, {}, Constant::TYPE_CART, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        for (bool draggable : {false, true}) {
            std::shared_ptr<rt::DisplayObject> view;
            IDropHandler* target = nullptr;
            if (draggable) {
                auto h = std::make_shared<Holder>();
                h->acceptableList = c.accept;
                h->disacceptableList.insert(h->disacceptableList.end(), c.refuse.begin(), c.refuse.end());
                target = h.get();
                view = h;
            } else {
                auto t = std::make_shared<Target>();
                t->acceptableList = c.accept;
                t->disacceptableList.insert(t->disacceptableList.end(), c.refuse.begin(), c.refuse.end());
                target = t.get();
                view = t;
            }
            scene->addChild(view);
            auto item = addItem(*scene, 0, 0, 100.0, 100.0, c.type);
            EXPECT_EQ(target->findHandler(recordOf(item.get())) != nullptr, c.taken) << "draggable " << draggable;
            scene->removeChildren();
        }
    }
}

TEST_F(DropSearchTest, HiddenOrDetachedTargetsTakeNothing) {
    auto item = addItem(*scene, 0, 0);
    auto rec = recordOf(item.get());
    auto room = std::make_shared<rt::Sprite>();
    scene->addChild(room);
    auto target = std::make_shared<Target>();
    auto holder = std::make_shared<Holder>();
    room->addChild(target);
    room->addChild(holder);
    EXPECT_EQ(target->findHandler(rec), target.get());
    EXPECT_EQ(holder->findHandler(rec), holder.get());
    scene->setVisible(false);  // any hidden ancestor
    EXPECT_EQ(target->findHandler(rec), nullptr);
    EXPECT_EQ(holder->findHandler(rec), nullptr);
    scene->setVisible(true);
    // Off the stage: a fixed target still answers while its branch is shown,
    // a draggable one never does.
    scene->removeChild(room.get());
    EXPECT_EQ(target->findHandler(rec), target.get());
    EXPECT_EQ(holder->findHandler(rec), nullptr);
    room->setVisible(false);
    EXPECT_EQ(target->findHandler(rec), nullptr);
}

TEST_F(DropSearchTest, DropsOfViewsThatAreNoItemsOrGoneFindNothing) {
    auto target = std::make_shared<Target>();
    scene->addChild(target);
    auto plain = std::make_shared<rt::Sprite>();
    EXPECT_EQ(target->findHandler(recordOf(plain.get())), nullptr);
    vo::TouchedPointItem gone;
    {
        auto item = std::make_shared<ProbeItem>();
        gone.view = item.get();
    }
    EXPECT_EQ(target->findHandler(gone), nullptr);
}

TEST_F(DropSearchTest, TheFloorAsksItsNewestRecordsFirst) {
    auto floor = std::make_shared<testbed::TestFloor>();
    scene->addChild(floor);
    // Two trays on the same spot, the second recorded last.
    auto first = std::make_shared<testbed::TestTarget>(0x00ff00);
    auto second = std::make_shared<testbed::TestTarget>(0x0000ff);
    for (auto& t : {first, second}) {
        t->setPosition(960, 500);
        floor->itemsLayer->addChild(t);
        vo::SceneItemRow row;
        row.x = 560;
        row.y = 500;
        row.view = t;
        floor->sceneItems.push_back(vo::SceneItemInfo::create(row, floor->itemsLayer.get()));
    }
    auto item = addItem(*floor->dragLayer, 960, 450);
    vo::TouchedPointItem rec(item.get());
    EXPECT_TRUE(floor->canHandleDrop(rec));
    EXPECT_EQ(second->drops, 1);
    EXPECT_EQ(first->drops, 0);
    EXPECT_EQ(item->parent(), second->layer.get());
    // Leaving the second tray, it goes to the first.
    EXPECT_TRUE(floor->canHandleDrop(rec, second.get()));
    EXPECT_EQ(first->drops, 1);
    // A culled record takes nothing.
    floor->itemsLayer->removeChild(first.get());
    floor->itemsLayer->removeChild(second.get());
    EXPECT_FALSE(floor->canHandleDrop(rec));
}

TEST_F(DropSearchTest, ItemsAreMeasuredUnscaledAtTheirPosition) {
    auto parent = std::make_shared<rt::Sprite>();
    parent->setPosition(10, 20);
    scene->addChild(parent);
    auto item = addItem(*parent, 100, 200);
    item->setScale(2);  // not applied to the area
    auto space = std::make_shared<Target>();
    space->setPosition(500, 0);
    scene->addChild(space);
    EXPECT_EQ(item->getValidRect(space.get()), (rt::Rect{100 - 50 + 10 - 500, 200 - 100 + 20, 100, 100}));
    // A declared area wins over the drawn bounds.
    item->areaRect = rt::Rect{-10, -20, 20, 20};
    EXPECT_EQ(item->getValidRect(parent.get()), (rt::Rect{90, 180, 20, 20}));
    // A mirrored space still gives a positive width.
    space->setScaleX(-1);
    EXPECT_EQ(item->getValidRect(space.get()), (rt::Rect{500 - 120, 200, 20, 20}));
    EXPECT_EQ(space->getLocalPt(item.get()), (rt::Point{500 - 110, 220}));

    // A target off the stage measures in its floor's item layer, relative to itself.
    auto layer = std::make_shared<rt::Sprite>();
    layer->setPosition(-300, 0);
    scene->addChild(layer);
    auto culled = std::make_shared<Target>();
    culled->setPosition(700, 100);
    vo::SceneItemRow row;
    row.x = 300;
    row.y = 100;
    row.view = culled;
    auto info = vo::SceneItemInfo::create(row, layer.get());
    ASSERT_TRUE(info);
    EXPECT_EQ(item->getValidRect(culled.get()), (rt::Rect{110 - 10 + 300 - 700, 220 - 20 - 100, 20, 20}));
    EXPECT_EQ(culled->getLocalPt(item.get()), (rt::Point{110 + 300 - 700, 220 - 100}));
}

}  // namespace
