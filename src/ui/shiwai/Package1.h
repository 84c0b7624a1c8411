/*
 * Declares a suitcase type that adds only a constructor to Package.
 */
#pragma once
#include "ui/shiwai/Package.h"

namespace ui::shiwai {

class Package1 : public Package {
public:
    Package1();
};

}  // namespace ui::shiwai
