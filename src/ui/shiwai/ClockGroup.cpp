/*
 * Passes the group's name to NormalSceneItem and adds no behaviour.
 */
#include "ui/shiwai/ClockGroup.h"

namespace ui::shiwai {

ClockGroup::ClockGroup() : NormalSceneItem("ui.shiwai.ClockGroup") {}

}  // namespace ui::shiwai
