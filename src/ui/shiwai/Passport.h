#pragma once
#include "ui/base/InteractiveObj.h"

namespace ui::shiwai {

// A passport lying in the hall (the service counter holds one too); a child
// can pick it up and put it down anywhere. No item type names a passport, so
// it keeps the default one and no target treats it specially.
class Passport : public ui::base::InteractiveObj {
public:
    Passport();
};

}  // namespace ui::shiwai
