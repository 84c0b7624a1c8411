#pragma once
#include "ui/bingfang/BingFangBalloon.h"

namespace ui::bingfang {

// The balloon of the holder's slot "p2".
class BingFangBalloon2 : public BingFangBalloon {
public:
    BingFangBalloon2();
};

}  // namespace ui::bingfang
