#pragma once
#include <string>

#include "ui/base/InteractiveObj.h"

namespace ui::shiwai {

// The souvenir base: a draggable keepsake of the trip. A souvenir that is no
// book is this class made with its dotted name ("ui.shiwai.JiNianPin3"); the
// booklets are JiNianPinBook.
class JiNianPin : public ui::base::InteractiveObj {
public:
    JiNianPin();
    // Built from the symbol of its dotted name.
    explicit JiNianPin(const std::string& dottedName);

private:
    void init();
};

}  // namespace ui::shiwai
