#pragma once
#include <memory>

#include "rt/core/Geometry.h"
#include "rt/timeline/MovieClip.h"

namespace ui {

// A full-screen map picture that flies in from its button. Nothing shows it
// in this configuration.
class TreasureMap : public rt::MovieClip {
public:
    static std::shared_ptr<TreasureMap> getInstance();

    // The map must already stand in a container: it starts at the button's
    // size at stagePt and grows to full size at the stage's centre.
    void show(const rt::Point& stagePt);
    void hide();

    TreasureMap();

private:
    void onPress(rt::Event& e);
};

}  // namespace ui
