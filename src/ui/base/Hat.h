#pragma once
#include <string>

#include "ui/base/InteractiveObj.h"

namespace ui::base {

// The base of hats. hatId is the frame a person's hat view shows when worn.
// The hall's hats are this class made with a number: "ui.hats.Hat6" is
// Hat("ui.hats.Hat6", 6), registered as a numbered family in classes/.
class Hat : public InteractiveObj {
public:
    Hat();
    // Built from the symbol of its dotted name.
    Hat(const std::string& dottedName, int hatId);

    // _hatId, or (while that is -1) the number that ends the class name (0 if
    // none), remembered from then on.
    int hatId();

protected:
    // Built from that symbol; its hat id comes from its class name.
    explicit Hat(const std::string& symbolName);

    int _hatId = -1;

private:
    void init();
};

}  // namespace ui::base
