#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "ui/base/IDropHandler.h"
#include "ui/base/InteractiveObj.h"

namespace ui::base {

// A draggable item that is also a drop target (persons, suitcases, the
// trolley, plates, cups, baskets). Only its registered containers are
// searched for nested targets.
class InteractiveContainer : public InteractiveObj, public IDropHandler {
public:
    InteractiveContainer();

    std::vector<int32_t> acceptableList;
    std::vector<int32_t> disacceptableList;
    std::vector<rt::Weak<rt::Container>> childContainers;

    IDropHandler* findHandler(const vo::TouchedPointItem& item, IDropHandler* lastHandler = nullptr) override;
    void handleDrop(const vo::TouchedPointItem&) override {}
    void handleEnter(const vo::TouchedPointItem&) override {}

    // The item's position in this target's coordinates.
    rt::Point getLocalPt(const InteractiveObj* item);

protected:
    explicit InteractiveContainer(const std::string& symbolName);

    bool canAccept(int32_t type);
    virtual bool canAcceptItem(const vo::TouchedPointItem&) { return false; }
    // False off the stage.
    virtual bool isVisible();
    IDropHandler* findInContainer(rt::Container* container, const vo::TouchedPointItem& item,
                                  IDropHandler* lastHandler);

private:
    void init();
};

}  // namespace ui::base
