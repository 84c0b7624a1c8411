/*
 * Fixes the dotted name and kind 2 for default construction.
 */
#pragma once
#include "ui/shiwai/DiaoPai.h"

namespace ui::shiwai {

class DiaoPai2 : public DiaoPai {
public:
    DiaoPai2() : DiaoPai("ui.shiwai.DiaoPai2", 2) {}
};

}  // namespace ui::shiwai
