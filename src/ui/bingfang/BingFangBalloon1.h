#pragma once
#include "ui/bingfang/BingFangBalloon.h"

namespace ui::bingfang {

// The balloon of the holder's slot "p1".
class BingFangBalloon1 : public BingFangBalloon {
public:
    BingFangBalloon1();
};

}  // namespace ui::bingfang
