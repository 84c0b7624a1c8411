#pragma once
#include "ui/base/IBook.h"
#include "ui/shiwai/JiNianPin.h"

namespace ui::shiwai {

// A souvenir booklet; held in a hand it opens at page 1.
class JiNianPin1 : public JiNianPin, public ui::base::IBook {
public:
    JiNianPin1();
    int getBookId() override { return 1; }
};

}  // namespace ui::shiwai
