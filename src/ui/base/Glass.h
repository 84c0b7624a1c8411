#pragma once
#include <string>

#include "ui/base/InteractiveObj.h"

namespace ui::base {

// The base of glasses. glassId is the frame a person's glasses view shows.
class Glass : public InteractiveObj {
public:
    Glass();

    // _glassId, or (while that is -1) the number that ends the class name (0 if
    // none), remembered from then on.
    int glassId();

protected:
    explicit Glass(const std::string& symbolName);

    int _glassId = -1;

private:
    void init();
};

}  // namespace ui::base
