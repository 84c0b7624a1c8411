#pragma once
#include <memory>
#include <string>

#include "rt/display/Container.h"
#include "ui/base/IStaticObj.h"

namespace ui::nanji {

// A layer of drawn scenery inside a container that re-stacks its children:
// it always stays behind them.
class StaticLayer : public rt::Sprite, public ui::base::IStaticObj {
public:
    // A layer at the bottom of parent holding parent's art child `name`, or
    // null when parent has no such child.
    static std::shared_ptr<StaticLayer> wrap(rt::Container& parent, const std::string& name);
};

}  // namespace ui::nanji
