#pragma once
#include "rt/display/DisplayObject.h"
#include "ui/base/DarkLayer.h"

namespace ui::shiwai {

// The hall's night layer. Its light holes belong to the hall's four lamps,
// each named after its lamp; the game activity opens and closes them.
class YouLeChangDark : public ui::base::DarkLayer {
public:
    YouLeChangDark();

    // Null when the art lacks the hole (traced).
    rt::DisplayObjectPtr lamp1;
    rt::DisplayObjectPtr lamp4;
    rt::DisplayObjectPtr lamp5;
    rt::DisplayObjectPtr lamp6;

private:
    rt::DisplayObjectPtr findHole(const char* name);
};

}  // namespace ui::shiwai
