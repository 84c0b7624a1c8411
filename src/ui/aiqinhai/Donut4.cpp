#include "ui/aiqinhai/Donut4.h"

namespace ui::aiqinhai {

Donut4::Donut4() : NormalSceneItem("ui.aiqinhai.Donut4") {}

}  // namespace ui::aiqinhai
