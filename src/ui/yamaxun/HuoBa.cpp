/*
 * Lets the clip's frame stand for the flame, and after each click brings the lamp event and the
 * looping sound into line with it.
 */
#include "ui/yamaxun/HuoBa.h"

#include "controller/sound/SoundIds.h"
#include "controller/sound/ViewAndSound.h"
#include "events/ExEvent.h"
#include "ui/base/BaseLamp.h"
#include "vo/LampData.h"

namespace ui::yamaxun {

using controller::sound::ViewAndSound;

HuoBa::HuoBa() : Click2Loop("ui.yamaxun.HuoBa") {}

void HuoBa::handleClick() {
    // Must come first: isLit() below reads the frame this leaves.
    Click2Loop::handleClick();
    dispatchEvent(events::ExEvent(ui::base::BaseLamp::LAMP, vo::LampData{HOLE, isLit()}, true));
    if (!isLit()) {
        ViewAndSound::getInstance().removeItemById(SOUND_KEY);
    } else {
        ViewAndSound::getInstance().addItem(this, controller::sound::SoundIds::FX_FIRE, SOUND_KEY);
    }
}

}  // namespace ui::yamaxun
