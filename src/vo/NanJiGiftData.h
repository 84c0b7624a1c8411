#pragma once
#include "rt/display/DisplayObject.h"

namespace vo {

// The payload of "NanJiGift": the surprise out of a gift box and the box.
struct NanJiGiftData {
    rt::DisplayObjectPtr view;   // the surprise
    rt::DisplayObjectPtr sview;  // the gift box
};

}  // namespace vo
