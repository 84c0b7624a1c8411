#pragma once
#include <string>

#include "ui/base/NormalSceneItem.h"

namespace ui::nanji {

// A press plays the animation once with its sound, back to rest on frame 1;
// a press while it plays goes on to the scene behind. Santa
// ("ui.nanji.SantaAni") and the squirrel ("ui.nanji.SongGuoAni") are this
// class made with their names, sounds and place areas.
class TapAni : public ui::base::NormalSceneItem {
public:
    TapAni(const std::string& dottedName, const std::string& soundId, const rt::Rect& placeArea);

    rt::Rect getPlaceArea() override { return placeArea_; }

private:
    void onDown(rt::Event& e);

    std::string soundId_;
    rt::Rect placeArea_;
};

}  // namespace ui::nanji
