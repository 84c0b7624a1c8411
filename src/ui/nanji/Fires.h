#pragma once
#include <memory>

#include "ui/base/NormalSceneItem.h"

class MouseClick;

namespace ui::nanji {

// The campfire. A tap puts its flames (`fire`) out or lights them again; its
// light is the night layer's hole "lamp2" and its crackle loops while it
// burns and is on screen.
class Fires : public ui::base::NormalSceneItem {
public:
    static constexpr const char* HOLE = "lamp2";
    static constexpr const char* SOUND_KEY = "nanji_fire2";

    Fires();
    ~Fires() override;

    rt::Rect getPlaceArea() override { return {-121, 21, 242, 133}; }
    bool isBurning() const;

private:
    void onTap(const rt::Point& pt);
    void sendLamp();
    void loop(bool on);

    std::shared_ptr<MouseClick> click_;
    bool shown_ = false;
};

}  // namespace ui::nanji
