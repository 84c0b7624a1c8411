#pragma once
#include <memory>

#include "MouseClick.h"
#include "ui/base/NormalSceneItem.h"

namespace ui::yamaxun {

// The river's tap area, invisible: a tap makes a fish jump.
class WaterArea : public ui::base::NormalSceneItem {
public:
    WaterArea();

private:
    void onTap(const rt::Point&);
    std::unique_ptr<MouseClick> click_;
};

}  // namespace ui::yamaxun
