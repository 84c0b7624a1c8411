#pragma once
#include <memory>
#include <string>

#include "rt/display/DisplayObject.h"

namespace vo {

// One tile of the promotion column, from the app information.
struct CrossPromoThumb {
    std::string id;        // key into the answer's info
    std::string viewName;  // the child of the resource package's root that pictures it
    std::string link;      // what a tap opens, from info[id].link
    // The picture once the package is in; null before, or when the package
    // has no child of that name.
    rt::DisplayObjectPtr view;
};

}  // namespace vo
