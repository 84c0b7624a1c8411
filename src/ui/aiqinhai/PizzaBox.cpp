#include "ui/aiqinhai/PizzaBox.h"

#include "MouseTouch.h"
#include "log.h"
#include "rt/input/PointerEvent.h"

namespace ui::aiqinhai {

PizzaBox::PizzaBox() : DropContainer("ui.aiqinhai.PizzaBox") {
    setClassName("ui.aiqinhai.PizzaBox");
    gotoAndStop(1);
    box_ = getChildByName("box");
    auto pizza = getChild<rt::Container>("pizza");
    pizza_ = pizza;
    if (pizza) {
        whole_ = pizza->getChildByName("s");
        cut_ = pizza->getChildByName("c");
    }
    if (!box_ || !pizza_ || !whole_ || !cut_) {
        log(this, "art missing: box, pizza, s or c");
        return;
    }
    box_->setVisible(true);
    pizza_->setVisible(false);
    whole_->setVisible(true);
    cut_->setVisible(false);
    // The press as the device sends it (a finger or the mouse), like the box's tap.
    MouseTouch::addEventListener(whole_.get(), rt::PointerEvent::MOUSE_DOWN, this, &PizzaBox::onPizzaDown);
    click_ = std::make_shared<MouseClick>(this, &PizzaBox::onTap, this);
}

bool PizzaBox::isOpen() const {
    return pizza_ && pizza_->visible();
}

bool PizzaBox::isCut() const {
    return cut_ && cut_->visible();
}

void PizzaBox::onTap(const rt::Point&) {
    if (!box_) return;
    box_->setVisible(!box_->visible());
    pizza_->setVisible(!box_->visible());
}

void PizzaBox::onPizzaDown(rt::Event& e) {
    if (!whole_->visible()) return;
    // The cut takes this press: it is no tap on the box.
    e.stopImmediatePropagation();
    whole_->setVisible(false);
    cut_->setVisible(true);
}

}  // namespace ui::aiqinhai
