#pragma once
#include <string>

#include "rt/timeline/MovieClip.h"

namespace ui::base {

// A placeholder drawn into scenery: on its first arrival at the stage it
// turns into a folded cloth of its clothId at its own place and depth.
class PackageCloth : public rt::MovieClip {
public:
    PackageCloth();

protected:
    explicit PackageCloth(const std::string& symbolName);

    int clothId = 0;

private:
    void init();
    void onPackageAddedToStage(rt::Event& e);
};

}  // namespace ui::base
