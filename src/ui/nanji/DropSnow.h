#pragma once
#include "rt/timeline/MovieClip.h"

namespace ui::nanji {

// A puff of snow that plays once and takes itself away.
class DropSnow : public rt::MovieClip {
public:
    DropSnow();
};

}  // namespace ui::nanji
