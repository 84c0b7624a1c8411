#pragma once
#include <string>

#include "rt/timeline/MovieClip.h"

namespace ui::base {

// A placeholder drawn into scenery: on its first arrival at the stage it
// turns into a folded cloth of its clothId at its own place and depth. The
// hall's packs are this class made with their cloth:
// PackageCloth("ui.shiwai.PackageCloth1", 15).
class PackageCloth : public rt::MovieClip {
public:
    PackageCloth();
    // Built from the symbol of its dotted name.
    PackageCloth(const std::string& dottedName, int clothId);

protected:
    int clothId = 0;

private:
    void init();
    void onPackageAddedToStage(rt::Event& e);
};

}  // namespace ui::base
