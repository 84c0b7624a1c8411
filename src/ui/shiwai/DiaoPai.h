#pragma once
#include <string>

#include "ui/base/InteractiveObj.h"

namespace ui::shiwai {

// A luggage tag; diaoPaiId is its kind (1 to 3), also the frame a suitcase's
// tag slot shows while it holds the tag. The three are this class made with
// their kind: DiaoPai("ui.shiwai.DiaoPai2", 2).
class DiaoPai : public ui::base::InteractiveObj {
public:
    // The class of the tag of a kind ("ui.shiwai.DiaoPai2").
    static std::string classOf(int kind) { return "ui.shiwai.DiaoPai" + std::to_string(kind); }

    // Built from the symbol of its dotted name.
    DiaoPai(const std::string& dottedName, int kind);

    int diaoPaiId = 0;
};

}  // namespace ui::shiwai
