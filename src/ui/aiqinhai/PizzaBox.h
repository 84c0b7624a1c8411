#pragma once
#include <memory>

#include "MouseClick.h"
#include "ui/base/DropContainer.h"

namespace ui::aiqinhai {

// The pizza box: a tap opens or closes it; the first press on the whole
// pizza cuts it, for the run. It takes no drop.
class PizzaBox : public ui::base::DropContainer {
public:
    PizzaBox();

    bool isOpen() const;
    bool isCut() const;

private:
    void onTap(const rt::Point& stagePt);
    void onPizzaDown(rt::Event& e);

    std::shared_ptr<rt::DisplayObject> box_, pizza_, whole_, cut_;
    std::shared_ptr<MouseClick> click_;
};

}  // namespace ui::aiqinhai
