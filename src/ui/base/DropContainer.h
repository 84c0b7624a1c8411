#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "rt/core/Geometry.h"
#include "rt/timeline/MovieClip.h"
#include "ui/ISceneItem.h"
#include "ui/base/IDropHandler.h"

namespace ui::base {

class InteractiveObj;

// A drop target that stays in place (machines, seats, counters, tables,
// stands, doors, bins). Subclasses supply canAcceptItem and handleDrop.
class DropContainer : public rt::MovieClip, public IDropHandler, public ui::ISceneItem {
public:
    // Targets without art.
    DropContainer();

    // When it holds any id, only those types are considered.
    std::vector<int32_t> acceptableList;
    // Refused while the accept list is empty.
    std::vector<int32_t> disacceptableList;
    // Containers searched for nested targets, in order; the target appends
    // itself at its first search, so its own children come last.
    std::vector<rt::Weak<rt::Container>> childContainers;

    IDropHandler* findHandler(const vo::TouchedPointItem& item, IDropHandler* lastHandler = nullptr) override;
    void handleDrop(const vo::TouchedPointItem&) override {}
    void handleEnter(const vo::TouchedPointItem&) override {}

    rt::Rect getPlaceArea() override;

protected:
    // Subclasses with art pass the symbol of their own dotted name.
    explicit DropContainer(const std::string& symbolName);

    bool canAccept(int32_t type);
    virtual bool canAcceptItem(const vo::TouchedPointItem&) { return false; }
    virtual bool isVisible();
    IDropHandler* findInContainer(rt::Container* container, const vo::TouchedPointItem& item,
                                  IDropHandler* lastHandler);
    // The item's position in this target's coordinates.
    rt::Point getLocalPt(const InteractiveObj* item);

private:
    void init();
};

}  // namespace ui::base
