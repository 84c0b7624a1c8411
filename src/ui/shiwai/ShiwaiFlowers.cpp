/*
 * Builds the hall's flowers; NormalSceneItem brings the behaviour.
 */
#include "ui/shiwai/ShiwaiFlowers.h"

namespace ui::shiwai {

ShiwaiFlowers::ShiwaiFlowers() : NormalSceneItem("ui.shiwai.ShiwaiFlowers") {}

}  // namespace ui::shiwai
