/*
 * Declares a suitcase type that differs from Package in construction alone.
 */
#pragma once
#include "ui/shiwai/Package.h"

namespace ui::shiwai {

class Package4 : public Package {
public:
    Package4();
};

}  // namespace ui::shiwai
