#pragma once
#include "ui/bingfang/BingFangBalloon.h"

namespace ui::bingfang {

// The balloon of the holder's slot "p3".
class BingFangBalloon3 : public BingFangBalloon {
public:
    BingFangBalloon3();
};

}  // namespace ui::bingfang
