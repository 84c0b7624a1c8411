/*
 * Seats dolls in a swinging clip and lets other code reach the hammock through getInstance().
 * Dolls become children of holder(), so they move with it, and both the drop test and the placing
 * work in that holder's coordinates. The constructor places the resident itself, without going
 * through handleDrop.
 */
#include "ui/yamaxun/DiaoChuang.h"

#include "log.h"
#include "ui/base/InteractiveObj.h"
#include "ui/base/Person.h"
#include "ui/base/PersonPanel.h"
#include "ui/yamaxun/RestingClip.h"
#include "vo/Constant.h"
#include "vo/ItemAction.h"
#include "vo/TouchedPointItem.h"

namespace ui::yamaxun {

using ui::base::InteractiveObj;

namespace {
// Weak, so getInstance() gives null once the hammock is gone; a newly built one takes over the
// slot.
rt::Weak<DiaoChuang> instance;
}

DiaoChuang::DiaoChuang() : DropContainer("ui.yamaxun.DiaoChuang") {
    setClassName("ui.yamaxun.DiaoChuang");
    instance = this;
    acceptableList = {vo::Constant::TYPE_PERSON};
    ani_ = getChild<rt::MovieClip>("ani");
    if (!ani_) {
        // An empty clip keeps ani_ from being null, which holder() and handleDrop rely on.
        ani_ = std::make_shared<rt::MovieClip>();
        ani_->setName("ani");
        addChild(ani_);
    }
    monkey_ = getChild<rt::MovieClip>("monkey");
    if (monkey_) {
        restOnFirstFrame(*monkey_);
        monkey_->gotoAndStop(1);
    }
    ani_->stop();
    takeResident();
    ani_->play();
}

DiaoChuang* DiaoChuang::getInstance() {
    return instance.get();
}

rt::Container* DiaoChuang::holder() const {
    if (auto h = ani_->getChild<rt::Container>("holder")) return h.get();
    return ani_.get();
}

void DiaoChuang::takeResident() {
    auto panel = ui::base::PersonPanel::getInstance();
    std::shared_ptr<ui::base::Person> person = panel ? panel->getPerson(RESIDENT) : nullptr;
    if (!person) {
        log(this, "Error no person", RESIDENT);
        return;
    }
    holder()->addChild(person);
    person->setPosition(residentPoint().x, residentPoint().y);
}

// Tests the doll's origin, not its outline, with exclusive limits: (0, 150) passes, (0, 202) does
// not.
bool DiaoChuang::canAcceptItem(const vo::TouchedPointItem& item) {
    auto* obj = dynamic_cast<InteractiveObj*>(item.view.get());
    if (!obj || !obj->parent()) return false;
    rt::Point p = holder()->globalToLocal(obj->parent()->localToGlobal({obj->x(), obj->y()}));
    return p.x > -300 && p.x < 300 && p.y > 88 && p.y < 202;
}

void DiaoChuang::handleDrop(const vo::TouchedPointItem& item) {
    auto obj = std::dynamic_pointer_cast<InteractiveObj>(item.view.lock());
    if (!obj || !obj->parent()) return;
    // Taken before addChild, since the doll's x and y mean something else under a new parent. This
    // keeps it where it was dropped on screen.
    rt::Point p = holder()->globalToLocal(obj->parent()->localToGlobal({obj->x(), obj->y()}));
    holder()->addChild(obj);
    obj->setPosition(p.x, p.y);
    ani_->play();
    obj->doAction(vo::ItemAction(vo::ItemAction::SIT));
}

void DiaoChuang::showMonkey() {
    // A clip with a single frame has no frame 2 to start from.
    if (monkey_ && monkey_->totalFrames() > 1) monkey_->gotoAndPlay(2);
}

}  // namespace ui::yamaxun
