/*
 * Fixes the dotted name and kind 3 for default construction.
 */
#pragma once
#include "ui/shiwai/DiaoPai.h"

namespace ui::shiwai {

class DiaoPai3 : public DiaoPai {
public:
    DiaoPai3() : DiaoPai("ui.shiwai.DiaoPai3", 3) {}
};

}  // namespace ui::shiwai
