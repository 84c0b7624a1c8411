/*
 * Declares a suitcase type that overrides none of Package's methods.
 */
#pragma once
#include "ui/shiwai/Package.h"

namespace ui::shiwai {

class Package3 : public Package {
public:
    Package3();
};

}  // namespace ui::shiwai
