#include "ui/shiwai/DiaoPai.h"

#include "vo/Constant.h"

namespace ui::shiwai {

DiaoPai::DiaoPai(const std::string& symbolName, int kind) : InteractiveObj(symbolName), diaoPaiId(kind) {
    setClassName(symbolName);
    type = vo::Constant::TYPE_DIAO_PAI;
}

}  // namespace ui::shiwai
