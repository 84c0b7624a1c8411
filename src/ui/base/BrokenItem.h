#pragma once
#include <memory>
#include <string>

#include "ui/base/InteractiveObj.h"

namespace ui::base {

// The broken form of an item that fell too far. It is dragged like any item
// and bins take it; sent to its birth place, it gives way to the unbroken
// item it stands for.
class BrokenItem : public InteractiveObj {
public:
    BrokenItem();

    // The unbroken item, kept alive off the display while this piece lies about.
    std::shared_ptr<InteractiveObj> view;

    void reborn() override;

protected:
    explicit BrokenItem(const std::string& symbolName);
};

}  // namespace ui::base
