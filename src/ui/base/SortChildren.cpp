/*
 * Measures every child's foot line, sorts the entries and refills the container in that order, so
 * a lower foot line is drawn nearer the front within its group. measure supplies the rounded
 * bottoms, before compares two entries, and sort does the rest.
 */
#include "ui/base/SortChildren.h"

#include <cmath>
#include <vector>

#include "log.h"
#include "ui/base/IStaticObj.h"
#include "ui/base/InteractiveObj.h"

namespace ui::base {

namespace {
constexpr const char* CLASS_NAME = "ui.base.SortChildren";

struct Entry {
    rt::DisplayObjectPtr obj;
    double measure = 0;
    bool isStatic = false;
};

// Half up, exact even just below .5 (floor(v + 0.5) is not).
double roundHalfUp(double v) {
    // 2.5 gives 3 and -2.5 gives -2; 0.49999999999999994 gives 0, though adding 0.5 to it first
    // would round to 1.
    double f = std::floor(v);
    return v - f >= 0.5 ? f + 1 : f;
}

Entry measure(const rt::DisplayObjectPtr& obj, rt::Container* container, const std::optional<rt::Point>& moveBy) {
    rt::Rect r;
    if (auto* item = dynamic_cast<InteractiveObj*>(obj.get())) {
        r = item->getValidRect(container);
    } else {
        r = obj->getBounds(container);
    }
    // Shifts only the measured rect, not the object: a bottom at 100 with moveBy y 20 ranks as
    // 120.
    if (moveBy) r = r.offset(moveBy->x, moveBy->y);
    return {obj, roundHalfUp(r.bottom()), dynamic_cast<IStaticObj*>(obj.get()) != nullptr};
}

// Whether b must come before a.
bool before(const Entry& b, const Entry& a) {
    if (b.isStatic != a.isStatic) return b.isStatic;
    return b.measure < a.measure;
}
}  // namespace

void SortChildren::sort(rt::Container* container, rt::DisplayObject* child, std::optional<rt::Point> moveBy,
                        bool debug) {
    if (!container || !child) return;
    if (container->numChildren() <= 1) return;
    if (child->parent() != container) {
        log(CLASS_NAME, "Error " + child->className() + " is not a child of " + container->className());
        return;
    }
    std::vector<Entry> list;
    rt::DisplayObjectPtr given;
    for (const auto& c : container->children()) {
        if (c.get() == child) {
            given = c;
        } else {
            list.push_back(measure(c, container, std::nullopt));
        }
    }
    list.push_back(measure(given, container, moveBy));
    // The exchange sort the stacking order is defined by (not stable).
    for (size_t i = 0; i + 1 < list.size(); ++i) {
        // Equal entries are not swapped with each other, yet can still trade places: bottoms 20a,
        // 20b, 10 end as 10, 20b, 20a. Replacing this with a library sort could change how ties
        // stack.
        for (size_t j = i + 1; j < list.size(); ++j) {
            if (before(list[j], list[i])) std::swap(list[i], list[j]);
        }
    }
    container->removeChildren();
    for (const auto& e : list) {
        container->addChild(e.obj);
        if (debug) log(CLASS_NAME, e.obj->className(), e.obj->name(), e.measure);
    }
}

}  // namespace ui::base
