#pragma once
#include <string>

#include "ui/base/InteractiveObj.h"

namespace ui::base {

// The base of hats. hatId is the frame a person's hat view shows when worn.
class Hat : public InteractiveObj {
public:
    Hat();

    // _hatId, or (while that is -1) the number that ends the class name (0 if
    // none), remembered from then on.
    int hatId();

protected:
    explicit Hat(const std::string& symbolName);

    int _hatId = -1;

private:
    void init();
};

}  // namespace ui::base
