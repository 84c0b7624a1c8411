/*
 * Fixes the dotted name and kind 1 for default construction.
 */
#pragma once
#include "ui/shiwai/DiaoPai.h"

namespace ui::shiwai {

class DiaoPai1 : public DiaoPai {
public:
    DiaoPai1() : DiaoPai("ui.shiwai.DiaoPai1", 1) {}
};

}  // namespace ui::shiwai
