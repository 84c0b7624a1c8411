#pragma once
#include <string>

#include "rt/timeline/MovieClip.h"

namespace ui::base {

// A red-eye overlay drawn in the doll art; registers itself with its person,
// which keeps it hidden.
class RedEye : public rt::MovieClip {
public:
    RedEye();

    // Both halves fully opaque, the overlay shown.
    void setSick();
    // Fades the "left" or "right" half out in 0.5 s.
    void treat(const std::string& side);

private:
    void onEyeAddedToStage(rt::Event& e);
};

}  // namespace ui::base
