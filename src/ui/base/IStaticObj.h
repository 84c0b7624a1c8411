#pragma once

namespace ui::base {

// Carrying this marker is what the "isStaticObj" property means: SortChildren
// stacks such children below all others, whatever the value.
class IStaticObj {
public:
    virtual ~IStaticObj() = default;
    bool isStaticObj = true;
};

}  // namespace ui::base
