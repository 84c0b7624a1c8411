/*
 * Builds a tag whose symbol and class name both come from the dotted name.
 */
#include "ui/shiwai/DiaoPai.h"

#include "vo/Constant.h"

namespace ui::shiwai {

DiaoPai::DiaoPai(const std::string& dottedName, int kind) : InteractiveObj(dottedName), diaoPaiId(kind) {
    setClassName(dottedName);
    type = vo::Constant::TYPE_DIAO_PAI;
}

}  // namespace ui::shiwai
