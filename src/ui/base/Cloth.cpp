#include "ui/base/Cloth.h"

#include "log.h"
#include "vo/Constant.h"

namespace ui::base {

namespace {

// The picture drawn in the cloth's art, else one made from its own symbol.
std::shared_ptr<rt::MovieClip> picture(rt::MovieClip& cloth, const std::string& name) {
    if (auto drawn = cloth.getChild<rt::MovieClip>(name)) return drawn;
    auto made = std::dynamic_pointer_cast<rt::MovieClip>(rt::instantiateSymbol(name));
    if (!made) made = std::make_shared<rt::MovieClip>();
    made->setName(name);
    cloth.addChild(made);
    return made;
}

}  // namespace

Cloth::Cloth() : InteractiveObj("ui.base.Cloth") {
    setClassName("ui.base.Cloth");
    type = vo::Constant::TYPE_CLOTHE;
    stop();
    expanded_ = picture(*this, "Cloth_Expanded");
    folded_ = picture(*this, "Cloth_Folded");
    // The folded picture lies above the unfolded one.
    if (getChildIndex(folded_.get()) < getChildIndex(expanded_.get())) setChildIndex(folded_.get(), numChildren() - 1);
    expanded_->setScale(EXPANDED_SCALE);
    folded_->setScale(FOLDED_SCALE);
    expanded_->stop();
    folded_->stop();
    showFolded(false);
}

int Cloth::clothId() const {
    return clothId_ > 0 ? clothId_ : expanded_->currentFrame();
}

void Cloth::selectFrame(int n) {
    clothId_ = n;
    // The cloth's own timeline may be a single frame that holds the pictures.
    if (totalFrames() > 1) gotoAndStop(n);
    expanded_->gotoAndStop(n);
    folded_->gotoAndStop(n);
}

void Cloth::showFolded(bool folded) {
    expanded_->setVisible(!folded);
    folded_->setVisible(folded);
}

void Cloth::doAction(const vo::ItemAction& action) {
    InteractiveObj::doAction(action);
    if (action.type == vo::ItemAction::SELECTED) {
        showFolded(false);
    } else if (action.type == vo::ItemAction::RELEASED || action.type == vo::ItemAction::DRAG_STOP) {
        showFolded(true);
    }
}

rt::Rect Cloth::getValidRect(const rt::DisplayObject* container) {
    // The base places an area at the item's position; the area here is the
    // folded picture's, whichever picture shows.
    std::optional<rt::Rect> saved = areaRect;
    areaRect = folded_->getBounds(this);
    rt::Rect r = InteractiveObj::getValidRect(container);
    areaRect = saved;
    return r;
}

}  // namespace ui::base
