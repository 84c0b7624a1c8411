/*
 * Decides what a stump takes and settles what is dropped on it, with one table row of limits for
 * each stump. The acceptance test and the drop both work in the stump's own coordinates, and what
 * it holds are its direct children. A doll and items give way to each other: a new doll pushes out
 * what is there, a new item pushes out a lone doll.
 */
#include "ui/yamaxun/ShuZhuang.h"

#include <cmath>
#include <limits>

#include "log.h"
#include "ui/base/InteractiveObj.h"
#include "ui/base/Person.h"
#include "ui/base/PersonPanel.h"
#include "ui/base/SortChildren.h"
#include "vo/Constant.h"
#include "vo/ItemAction.h"
#include "vo/TouchedPointItem.h"

namespace ui::yamaxun {

using ui::base::InteractiveObj;
using vo::Constant;

namespace {
// Lies below every finite y, so the second stump's tests have no upper edge.
constexpr double kNoLimit = -std::numeric_limits<double>::infinity();
}

// Rows are counted from 1, and a number outside 1 to 3, such as 0 or 7, gets the first row. The
// table is static, so the reference a stump keeps stays valid for its whole life.
const ShuZhuang::Numbers& ShuZhuang::numbersOf(int n) {
    static const Numbers stumps[] = {
        {80, 20, 110, {8, 45}, 80, 20, 70, 0, {-100, 17, 206, 95}, 0},
        {70, kNoLimit, 260, {8, 175}, 40, kNoLimit, 202, 160, {-91, 167, 200, 78}, 4},
        {80, -28, 25, {0, 0}, 80, -20, 20, 0, {-94, -37, 216, 109}, 0},
    };
    return stumps[(n >= 1 && n <= 3 ? n : 1) - 1];
}

ShuZhuang::ShuZhuang(const std::string& dottedName, int number)
    : DropContainer(dottedName), number_(number), numbers_(numbersOf(number)) {
    setClassName(dottedName);
    if (!numbers_.resident) return;
    auto panel = ui::base::PersonPanel::getInstance();
    std::shared_ptr<ui::base::Person> person = panel ? panel->getPerson(numbers_.resident) : nullptr;
    if (!person) {
        log(this, "Error no person", numbers_.resident);
        return;
    }
    addChild(person);
    person->setPosition(numbers_.seat.x, numbers_.seat.y);
}

// A doll is tested by its own point, an item by the middle and foot of its rectangle, with strict
// limits. On stump 1 a doll at (79, 50) passes and one at (80, 50) does not.
bool ShuZhuang::canAcceptItem(const vo::TouchedPointItem& item) {
    auto* obj = dynamic_cast<InteractiveObj*>(item.view.get());
    if (!obj) return false;
    const Numbers& n = numbers_;
    if (obj->type == Constant::TYPE_PERSON) {
        rt::Point p = getLocalPt(obj);
        return std::abs(p.x) < n.personHalfWidth && p.y > n.personTop && p.y < n.personBottom;
    }
    rt::Rect r = obj->getValidRect(this);
    double foot = r.bottom() + obj->bottomOffset;
    return std::abs(r.x + r.width / 2) < n.itemHalfWidth && foot > n.footTop && foot < n.footBottom;
}

void ShuZhuang::handleDrop(const vo::TouchedPointItem& item) {
    auto obj = std::dynamic_pointer_cast<InteractiveObj>(item.view.lock());
    if (!obj) return;
    // Taken before addChild changes the parent, so the object can be put back at the spot where it
    // was let go.
    rt::Point p = getLocalPt(obj.get());
    if (obj->type == Constant::TYPE_PERSON) {
        // Everything on the stump makes room: down 100 and placed again, never here.
        for (int i = numChildren() - 1; i >= 0; --i) {
            // Counting down keeps the indexes still to visit right when a child leaves the list.
            auto held = std::dynamic_pointer_cast<InteractiveObj>(getChildAt(i));
            if (held && held != obj) held->moveByAndRelease({0, 100}, this);
        }
        addChild(obj);
        obj->setPosition(p.x, p.y);
        obj->moveTo(numbers_.seat.x, numbers_.seat.y);
        obj->doAction(vo::ItemAction(vo::ItemAction::SIT));
        return;
    }
    // Only a lone doll has to leave; items already lying here stay beside the new one.
    if (numChildren() == 1) {
        auto sitter = std::dynamic_pointer_cast<InteractiveObj>(getChildAt(0));
        if (sitter && sitter != obj && sitter->type == Constant::TYPE_PERSON) sitter->moveByAndRelease({0, 0}, this);
    }
    addChild(obj);
    obj->setPosition(p.x, p.y);
    double dy = 0;
    if (numbers_.restLine != 0) {
        rt::Rect r = obj->getValidRect(this);
        double foot = r.bottom() + obj->bottomOffset;
        // Items are only lowered, never raised: on stump 2, with its line at 160, a foot at 150
        // moves down 10 and one at 180 stays.
        if (foot < numbers_.restLine) dy = numbers_.restLine - foot;
    }
    if (dy != 0) obj->moveBy(0, dy);
    ui::base::SortChildren::sort(this, obj.get(), rt::Point{0, dy});
}

}  // namespace ui::yamaxun
