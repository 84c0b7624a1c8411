#pragma once
#include <memory>
#include <vector>

#include "rt/display/DisplayObject.h"
#include "vo/SceneItemInfo.h"

namespace ui::base {
class Person;
}

namespace vo {

// The person panel's snapshot of where the thirteen persons are in one scene.
struct PersonPanelInfo {
    // A person in the panel's row, with its row position.
    struct Cur {
        std::shared_ptr<ui::base::Person> view;
        double x = 0;
        double y = 0;
    };
    // Any other person: seated (an empty placeholder holds its place in its
    // seat's container) or standing (a copy of its floor record).
    struct Other {
        std::shared_ptr<ui::base::Person> view;
        bool visible = true;
        int status = 1;
        bool isOnRope = false;
        bool isSit = false;
        rt::DisplayObjectPtr holder;  // seated
        SceneItemInfo::Ptr sinfo;     // standing
    };

    std::vector<Cur> cur;
    std::vector<Other> others;
};

}  // namespace vo
