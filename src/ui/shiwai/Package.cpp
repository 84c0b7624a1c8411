/*
 * Runs a suitcase with compartments for items and a slot for one luggage tag. The constructor
 * finds the views in the art and reads the compartments from layoutOf; canAcceptItem and
 * handleDrop then treat tags apart from other items. The slot's state has two parts that must
 * agree: the frame of diaoPaiView says which tag shows, and lastDiaoPai holds the stored tag, or
 * nothing while the shown tag has not been made yet. Items go into container, where getDangeTypes
 * looks for dangerous ones.
 */
#include "ui/shiwai/Package.h"

#include <algorithm>
#include <cmath>

#include "MouseTouch.h"
#include "log.h"
#include "rt/input/PointerEvent.h"
#include "rt/registry/ClassRegistry.h"
#include "ui/base/DropSearch.h"
#include "ui/shiwai/DiaoPai.h"
#include "ui/shiwai/SecurityMachine.h"
#include "vo/Constant.h"
#include "vo/TouchedPointItem.h"

namespace ui::shiwai {

using ui::base::InteractiveObj;

namespace {

double diagonal(const rt::Rect& r) {
    return std::hypot(r.width, r.height);
}

// More than half of the item's width and height lie in the compartment.
bool mostlyInside(const rt::Rect& item, const rt::Rect& room) {
    rt::Rect in = item.intersection(room);
    return in.width > item.width / 2 && in.height > item.height / 2;
}

// What tells the numbered suitcases apart.
struct Layout {
    rt::Rect placeArea;
    std::vector<rt::Rect> dropRects;
    std::optional<rt::Rect> leftDropRect = {};
    std::optional<double> inHandLimit = {};  // none: the base's
    int tagFrame = Package::NO_TAG_FRAME;    // the slot shows this tag with no tag object
};

const Layout& layoutOf(int number) {
    static const std::vector<Layout> layouts{
        {.placeArea = {-125, -150, 241, 276},
         .dropRects = {{-73, -102, 136, 180}, {-225, -101, 136, 180}},
         .leftDropRect = rt::Rect{-225, -101, 136, 110}},
        {.placeArea = {-72, -133, 155, 256},
         .dropRects = {{-72, -90, 160, 180}, {-218, -84, 134, 160}},
         .leftDropRect = rt::Rect{-218, -84, 134, 98}},
        {.placeArea = {-87, -143, 164, 258},
         .dropRects = {{-79, -90, 148, 156}, {-235, -90, 148, 156}},
         .leftDropRect = rt::Rect{-235, -90, 148, 95}},
        {.placeArea = {-99, -184, 208, 258}, .dropRects = {{-75, -57, 168, 154}}, .inHandLimit = 150, .tagFrame = 2},
    };
    // A number outside 1 to 4 gets this empty layout; with no compartments, canAcceptItem takes
    // nothing but tags.
    static const Layout none;
    return number >= 1 && number <= static_cast<int>(layouts.size()) ? layouts[number - 1] : none;
}

void moveKeepingPlace(const std::shared_ptr<rt::DisplayObject>& view, rt::Container* layer) {
    // Read before addChild, since the mapping starts from the view's old parent.
    rt::Point p = ui::base::dropsearch::toLocal(view.get(), layer);
    layer->addChild(view);
    view->setPosition(p.x, p.y);
}

}  // namespace

Package::Package(const std::string& dottedName, int number)
    : InteractiveContainer(dottedName), placeArea_(layoutOf(number).placeArea) {
    setClassName(dottedName);
    type = vo::Constant::TYPE_PACKAGE;
    disacceptableList.push_back(vo::Constant::TYPE_PERSON);
    diaoPaiView = getChild<rt::MovieClip>("diaoPai");
    openedView = getChildByName("opened");
    closedView = getChildByName("closed");
    if (auto opened = std::dynamic_pointer_cast<rt::Container>(openedView)) {
        container = opened->getChild<rt::Container>("container");
        if (!container) {
            // Art without the layer still takes items.
            container = std::make_shared<rt::Sprite>();
            container->setName("container");
            opened->addChild(container);
        }
    } else {
        log(this, "Error no opened view");
    }
    if (diaoPaiView) {
        diaoPaiView->gotoAndStop(NO_TAG_FRAME);
        MouseTouch::addEventListener(diaoPaiView.get(), rt::PointerEvent::MOUSE_DOWN, this, &Package::onTagDown);
    }
    if (openedView) openedView->setVisible(false);
    areaRect = placeArea_;
    const Layout& layout = layoutOf(number);
    dropRects = layout.dropRects;
    leftDropRect = layout.leftDropRect;
    if (layout.inHandLimit) inHandLimit = *layout.inHandLimit;
    // Comes after the reset to NO_TAG_FRAME above. lastDiaoPai is not set here, so takeSlotTag
    // makes the tag when it is first pulled out.
    if (diaoPaiView && layout.tagFrame != NO_TAG_FRAME) diaoPaiView->gotoAndStop(layout.tagFrame);
}

int Package::slotFrame() const {
    return diaoPaiView ? diaoPaiView->currentFrame() : NO_TAG_FRAME;
}

// Gives indices into DANGERS, one per dangerous item, so two items of one type give the same index
// twice. Only direct children of container are looked at.
std::vector<int> Package::getDangeTypes() {
    std::vector<int> found;
    if (!container) return found;
    const auto& dangers = SecurityMachine::DANGERS;
    for (const auto& child : container->children()) {
        auto* obj = dynamic_cast<InteractiveObj*>(child.get());
        if (!obj) continue;
        auto it = std::find(dangers.begin(), dangers.end(), obj->type);
        if (it != dangers.end()) found.push_back(static_cast<int>(it - dangers.begin()));
    }
    return found;
}

void Package::handleAsClick() {
    InteractiveContainer::handleAsClick();
    if (openedView) openedView->setVisible(!openedView->visible());
}

std::shared_ptr<DiaoPai> Package::takeSlotTag() {
    int frame = slotFrame();
    if (frame < 1 || frame >= NO_TAG_FRAME) return nullptr;
    std::shared_ptr<DiaoPai> tag = lastDiaoPai;
    // A tag shown by the layout alone has no object yet, so one is made from the class for the
    // frame number: frame 2 gives ui.shiwai.DiaoPai2.
    if (!tag) tag = std::dynamic_pointer_cast<DiaoPai>(rt::ClassRegistry::tryCreate(DiaoPai::classOf(frame)));
    if (!tag) {
        log(this, "Error no tag class", DiaoPai::classOf(frame));
        return nullptr;
    }
    tag->setPosition(diaoPaiView->x(), diaoPaiView->y());
    addChild(tag);
    // Stored tag and frame are cleared together so that the two keep agreeing.
    lastDiaoPai = nullptr;
    diaoPaiView->gotoAndStop(NO_TAG_FRAME);
    return tag;
}

void Package::onTagDown(rt::Event& e) {
    // The slot's press never picks up the suitcase itself.
    e.stopPropagation();
    // Holds the suitcase while the tag is taken out and its drag begins.
    auto keep = keepAlive();
    if (auto tag = takeSlotTag()) tag->prepare4Drag(e);
}

bool Package::canAcceptItem(const vo::TouchedPointItem& item) {
    auto* obj = dynamic_cast<InteractiveObj*>(item.view.get());
    if (!obj) return false;
    if (obj->type == vo::Constant::TYPE_DIAO_PAI) {
        // A tag needs only to overlap the closed view, in that view's coordinates, whether the
        // suitcase is open or not.
        return closedView && obj->getBounds(closedView.get()).intersects(closedView->localBounds());
    }
    if (!isOpen() || !container) return false;
    rt::Rect r = obj->getValidRect(this);
    return std::any_of(dropRects.begin(), dropRects.end(), [&r](const rt::Rect& room) {
        // One compartment must pass all three tests. One of 136 by 180 has a diagonal of about
        // 226, so an item's diagonal may reach about 451.
        return r.intersects(room) && diagonal(r) <= 2 * diagonal(room) && mostlyInside(r, room);
    });
}

void Package::handleDrop(const vo::TouchedPointItem& item) {
    auto obj = std::dynamic_pointer_cast<InteractiveObj>(item.view.lock());
    if (!obj) return;
    auto keep = keepAlive();
    if (auto tag = std::dynamic_pointer_cast<DiaoPai>(obj); tag && obj->type == vo::Constant::TYPE_DIAO_PAI) {
        dropTag(tag);
    } else {
        dropInside(obj);
    }
}

void Package::dropTag(const std::shared_ptr<DiaoPai>& tag) {
    if (!diaoPaiView) return;
    // The tag it showed goes out first, to whatever lies under the slot.
    if (auto old = takeSlotTag()) old->moveByAndRelease({0, 0}, this);
    // The old tag must be out by now: once the new frame and lastDiaoPai are set, takeSlotTag
    // would hand back the new tag.
    if (tag->diaoPaiId >= 1 && tag->diaoPaiId < NO_TAG_FRAME) diaoPaiView->gotoAndStop(tag->diaoPaiId);
    tag->setPosition(diaoPaiView->x(), diaoPaiView->y());
    // The pointer held by handleDrop keeps the tag alive between leaving its parent and being
    // stored in lastDiaoPai.
    if (auto* p = tag->parent()) p->removeChild(tag.get());
    lastDiaoPai = tag;
}

void Package::dropInside(const std::shared_ptr<InteractiveObj>& obj) {
    if (!container) return;
    moveKeepingPlace(obj, container.get());
    // Measured after the move, in the suitcase's coordinates, as canAcceptItem does.
    rt::Rect r = obj->getValidRect(this);
    for (size_t i = 0; i < dropRects.size(); ++i) {
        const rt::Rect& room = dropRects[i];
        // The first compartment that fits wins; if none does, the item stays where it was dropped.
        if (!mostlyInside(r, room)) continue;
        double dx = 0, dy = 0;
        if (r.left() < room.left()) {
            // Shifts by just the part that sticks out: a left edge at -90 in a compartment
            // starting at -73 gives dx 17.
            dx = room.left() - r.left();
        } else if (r.right() > room.right()) {
            dx = room.right() - r.right();
        }
        if (r.top() < room.top()) {
            dy = room.top() - r.top();
        } else if (r.bottom() > room.bottom()) {
            dy = room.bottom() - r.bottom();
        }
        if (i == 1 && leftDropRect) {
            rt::Rect moved = r.offset(dx, dy);
            double centre = moved.top() + moved.height / 2;
            // In the second compartment the item's centre may not end below leftDropRect: with
            // that bottom at 9, a centre at 30 adds -21 to dy.
            if (centre > leftDropRect->bottom()) dy += leftDropRect->bottom() - centre;
        }
        obj->moveBy(dx, dy);
        return;
    }
}

}  // namespace ui::shiwai
