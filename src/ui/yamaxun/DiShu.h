#pragma once
#include <memory>

#include "MouseClick.h"
#include "ui/base/NormalSceneItem.h"

namespace ui::yamaxun {

// The gopher: a tap plays its pop-up once through.
class DiShu : public ui::base::NormalSceneItem {
public:
    DiShu();
    rt::Rect getPlaceArea() override { return {-44, -50, 92, 100}; }

private:
    void onTap(const rt::Point&);
    std::unique_ptr<MouseClick> click_;
};

}  // namespace ui::yamaxun
