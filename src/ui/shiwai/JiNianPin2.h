#pragma once
#include "ui/base/IBook.h"
#include "ui/shiwai/JiNianPin.h"

namespace ui::shiwai {

// A souvenir booklet; held in a hand it opens at page 5.
class JiNianPin2 : public JiNianPin, public ui::base::IBook {
public:
    JiNianPin2();
    int getBookId() override { return 5; }
};

}  // namespace ui::shiwai
