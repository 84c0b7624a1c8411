/*
 * Attaches the return-to-parent action to the clip's last frame when it is built.
 */
#include "ui/yamaxun/ClickRabbit.h"

#include "GeneratedClip.h"

namespace ui::yamaxun {

ClickRabbit::ClickRabbit() : rt::MovieClip("ui.yamaxun.ClickRabbit") {
    setClassName("ui.yamaxun.ClickRabbit");
    generated::addReturnParentAction(*this, LAST_FRAME);
}

}  // namespace ui::yamaxun
