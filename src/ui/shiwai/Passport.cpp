#include "ui/shiwai/Passport.h"

namespace ui::shiwai {

Passport::Passport() : NormalSceneItem("ui.shiwai.Passport") {}

}  // namespace ui::shiwai
