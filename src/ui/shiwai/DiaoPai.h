#pragma once
#include <string>

#include "ui/base/InteractiveObj.h"

namespace ui::shiwai {

// A luggage tag; diaoPaiId is its kind (1 to 3), also the frame a suitcase's
// tag slot shows while it holds the tag.
class DiaoPai : public ui::base::InteractiveObj {
public:
    // The class of the tag of a kind ("ui.shiwai.DiaoPai2").
    static std::string classOf(int kind) { return "ui.shiwai.DiaoPai" + std::to_string(kind); }

    int diaoPaiId = 0;

protected:
    DiaoPai(const std::string& symbolName, int kind);
};

}  // namespace ui::shiwai
