/*
 * Pays out and takes back notes through a sliding slot, with a clip and a class-wide count kept in
 * step. A tap opens the slot, a press on it creates a note and hands over the drag, and a dropped
 * note closes it again. Frame scripts halt the clip while it waits and choose between rest and the
 * empty animation; slotPressable_ and payingIn_ block input during the slides.
 */
#include "ui/shiwai/ATMMachine.h"

#include "MouseClick.h"
#include "MouseTouch.h"
#include "controller/sound/SoundCtrller.h"
#include "log.h"
#include "rt/anim/Tween.h"
#include "rt/input/PointerEvent.h"
#include "ui/base/DropSearch.h"
#include "ui/shiwai/Money.h"
#include "vo/Constant.h"
#include "vo/TouchedPointItem.h"

namespace ui::shiwai {

namespace {

void fx(const char* id) {
    controller::sound::SoundCtrller::getInstance().showFx(id);
}

}  // namespace

int ATMMachine::count = ATMMachine::STOCK;
rt::Weak<ATMMachine> ATMMachine::instance;

void ATMMachine::increase() {
    ++count;
    // A clip past FRAME_DECIDE is showing the empty animation; with a note back it can return to
    // frame 1 and accept taps.
    ATMMachine* machine = instance.get();
    if (machine && machine->ani && machine->ani->currentFrame() > FRAME_DECIDE) machine->ani->gotoAndStop(1);
}

ATMMachine::ATMMachine() : DropContainer("ui.shiwai.ATMMachine") {
    setClassName("ui.shiwai.ATMMachine");
    instance = this;
    // Building a machine refills the shared stock and makes this one the target of increase.
    count = STOCK;
    ani = std::dynamic_pointer_cast<rt::MovieClip>(getChildByName("ani"));
    moneyView = std::dynamic_pointer_cast<rt::Container>(getChildByName("moneyView"));
    hitView = getChildByName("hitView");
    if (!ani || !moneyView || !hitView) log(this, "art missing: ani, moneyView or hitView");
    if (ani) {
        ani->gotoAndStop(1);
        // The scripts belong to the clip, so capturing a shared pointer to it would make a cycle.
        rt::MovieClip* a = ani.get();
        ani->addFrameScript(1, [a] { a->stop(); });
        ani->addFrameScript(FRAME_NOTE_OUT, [a] { a->stop(); });
        // Reached after a note is taken. Taking the last note has already brought count to 0, so
        // the clip runs on from here to its final frame.
        ani->addFrameScript(FRAME_DECIDE, [a] {
            // Out of notes: play on into the empty animation.
            if (count != 0) a->gotoAndStop(1);
        });
        int last = ani->totalFrames();
        if (last > FRAME_DECIDE) ani->addFrameScript(last, [a] { a->stop(); });
    }
    if (moneyView) {
        moneyView->setMouseChildren(false);
        MouseTouch::addEventListener(moneyView.get(), rt::PointerEvent::MOUSE_DOWN, this, &ATMMachine::onSlotDown);
    }
    showSlot(false, false);
    mouseClick = std::make_shared<MouseClick>(this, &ATMMachine::onTap, this);
    acceptableList.push_back(vo::Constant::TYPE_MONEY);
}

ATMMachine::~ATMMachine() {
    if (mouseClick) mouseClick->destroy();
    // The running tween's setter uses this machine, so it must end first.
    rt::Tween::killTweensOf(&windowH_);
}

void ATMMachine::setWindow(double h) {
    windowH_ = h;
    // Shows the bottom h rows of the note: at h 30 the rectangle starts at 47 and ends at 77.
    // Growing h makes the note slide out, lower edge first.
    if (moneyView) moneyView->setScrollRect(rt::Rect{0, SLOT_H - h, SLOT_W, h});
}

// Visible and pressable are separate because the slot is seen, but inert, while it opens or
// closes.
void ATMMachine::showSlot(bool visible, bool pressable) {
    slotPressable_ = pressable;
    if (!moneyView) return;
    moneyView->setVisible(visible);
    moneyView->setMouseEnabled(pressable);
}

void ATMMachine::tweenWindow(double to, double seconds, std::function<void()> done) {
    // The address of windowH_ identifies the tween, so a new slide replaces the old one instead of
    // competing for the height.
    rt::Tween::killTweensOf(&windowH_);
    rt::TweenTarget target = rt::TweenTarget::fields(&windowH_, this)
                                 .field(
                                     "h", [this] { return windowH_; }, [this](double h) { setWindow(h); });
    rt::TweenOptions options;
    options.onComplete = std::move(done);
    rt::Tween::to(target, seconds, {{"h", to}}, options);
}

void ATMMachine::onTap(const rt::Point&) {
    if (!ani) return;
    // Comes before the rest check, because an empty machine stands past frame 1 and must still
    // answer a tap.
    if (count == 0) {
        ani->gotoAndPlay(FRAME_EMPTY);
        fx("FX_NO_MONEY");
        return;
    }
    if (ani->currentFrame() != 1 || payingIn_) return;
    fx("FX_ATM");
    ani->play();
    showSlot(true, false);
    setWindow(0);
    rt::Weak<ATMMachine> self(this);
    // The machine may be gone before the slide ends, hence the weak pointer.
    tweenWindow(SLOT_H, OPEN_SECONDS, [self] {
        if (auto* m = self.get()) m->showSlot(true, true);
    });
}

void ATMMachine::onSlotDown(rt::Event& e) {
    // The note is no tap on the machine.
    e.stopPropagation();
    // A second finger, or a press before the slot has opened.
    if (!slotPressable_ || !ani) return;
    fx("FX_CLICK");
    ani->gotoAndPlay(FRAME_TAKEN);
    showSlot(false, false);
    auto note = std::make_shared<Money>();
    note->setPosition(moneyView->x() + SLOT_W / 2, moneyView->y() + 38);
    addChild(note);
    // Lowered well before the clip, now at frame 24, reaches FRAME_DECIDE and reads it.
    --count;
    // Passes on the same press, so the finger that took the note goes on to drag it.
    note->prepare4Drag(e);
}

bool ATMMachine::canAcceptItem(const vo::TouchedPointItem& item) {
    rt::DisplayObject* view = item.view.get();
    if (!view || !ani || !hitView || payingIn_ || ani->currentFrame() != 1) return false;
    int32_t type = 0;
    if (!ui::base::dropsearch::itemType(item, type) || type != vo::Constant::TYPE_MONEY) return false;
    // Both on the stage (or the top of their branches).
    return view->getBounds(view->root()).intersects(hitView->getBounds(hitView->root()));
}

void ATMMachine::handleDrop(const vo::TouchedPointItem& item) {
    auto note = std::dynamic_pointer_cast<ui::base::InteractiveObj>(item.view.lock());
    if (!note) return;
    // The note is gone for good; the stock counts it once the slot has closed.
    note->cancelPendingPress();
    note->destroy();
    if (auto* p = note->parent()) p->removeChild(note.get());
    // Bars taps and further notes until the slide ends, even if the clip is still on frame 1.
    payingIn_ = true;
    showSlot(true, false);
    setWindow(SLOT_H);
    fx("FX_ATM");
    if (ani) ani->play();
    rt::Weak<ATMMachine> self(this);
    tweenWindow(0, CLOSE_SECONDS, [self] {
        auto* m = self.get();
        if (!m) return;
        ++count;
        m->payingIn_ = false;
        m->showSlot(false, false);
        if (m->ani) m->ani->gotoAndStop(1);
    });
}

}  // namespace ui::shiwai
