/*
 * Declares a suitcase type whose taps and drops are handled by Package.
 */
#pragma once
#include "ui/shiwai/Package.h"

namespace ui::shiwai {

class Package2 : public Package {
public:
    Package2();
};

}  // namespace ui::shiwai
