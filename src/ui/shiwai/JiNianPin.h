#pragma once
#include <string>

#include "ui/base/InteractiveObj.h"

namespace ui::shiwai {

// The souvenir base: a draggable keepsake of the trip.
class JiNianPin : public ui::base::InteractiveObj {
public:
    JiNianPin();

protected:
    explicit JiNianPin(const std::string& symbolName);

private:
    void init();
};

}  // namespace ui::shiwai
