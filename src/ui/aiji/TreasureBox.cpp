/*
 * Opens the chest when the dragged key comes near its lock, and puts clothes inside. While it is
 * closed, a tap only replays the bubble, and each move of the key comes to onKeyMove to be
 * measured. open ends both kinds of input, uses up the key and plays the opening clip. A script on
 * that clip calls putClothes partway through, so the clothes appear during the opening.
 */
#include "ui/aiji/TreasureBox.h"

#include "LogApp.h"
#include "controller/sound/SoundCtrller.h"
#include "log.h"
#include "rt/registry/ClassRegistry.h"
#include "ui/aiji/KeyView.h"
#include "ui/base/Cloth.h"
#include "ui/base/InteractiveObj.h"
#include "vo/ItemAction.h"

namespace ui::aiji {

namespace {
struct ClothPlace {
    int clothId;
    rt::Point at;
    int index;  // in "items"
};
// Listed from back to front, and the order matters: the second index counts the first cloth as
// already added.
const ClothPlace CLOTHES[] = {{1, {34, 14}, 0}, {2, {-19, 5}, 3}};
}  // namespace

TreasureBox::TreasureBox() : rt::MovieClip("ui.aiji.TreasureBox") {
    setClassName("ui.aiji.TreasureBox");
    gotoAndStop(FRAME_CLOSED);
    bubble_ = getChild<rt::MovieClip>("bubble");
    if (bubble_) {
        rt::MovieClip* b = bubble_.get();
        b->addFrameScript(b->totalFrames(), [b] { b->stop(); });
        // The bubble starts on its last frame because bubbleResting takes that frame, stopped, as
        // rest.
        b->gotoAndStop(b->totalFrames());
    } else {
        log(this, "art missing: bubble");
    }
    click_ = std::make_shared<MouseClick>(this, &TreasureBox::onTap, this);
    KeyView::moveListener().addListener(vo::ItemMoveData::MOVE, &TreasureBox::onKeyMove, this);
}

TreasureBox::~TreasureBox() {
    // The channel is static and outlives the chest, so it must not keep a pointer to it.
    KeyView::moveListener().removeListener(vo::ItemMoveData::MOVE, &TreasureBox::onKeyMove, this);
}

bool TreasureBox::bubbleResting() const {
    // A missing bubble counts as not resting, which also keeps onTap from using a null pointer.
    return bubble_ && !bubble_->isPlaying() && bubble_->currentFrame() == bubble_->totalFrames();
}

void TreasureBox::onTap(const rt::Point&) {
    if (isOpen() || !bubbleResting()) return;
    bubble_->play();  // from its last frame round to it again
}

void TreasureBox::onKeyMove(vo::ItemMoveData& data) {
    if (isOpen() || !isOnStage()) return;  // the key dragged in another scene
    rt::DisplayObject* key = data.obj.get();
    rt::Container* home = key ? key->parent() : nullptr;
    if (!home) return;
    // The key lies in its parent's space, so it is brought into the chest's before it is measured
    // against the lock.
    rt::Point p = globalToLocal(home->localToGlobal({key->x(), key->y()}));
    if (rt::Point::distance(p, lockPoint()) < KEY_REACH) open(*key);
}

void TreasureBox::open(rt::DisplayObject& key) {
    // Holds the chest until the end of this method, while its handlers are taken away.
    auto keep = keepAlive();
    if (click_) click_->destroy();
    click_.reset();
    if (bubble_ && !bubbleResting()) bubble_->gotoAndPlay(CLOTHES_FRAME);
    LogApp::getInstance().logEvent("埃及打开宝箱");
    controller::sound::SoundCtrller::getInstance().showFx("FX_OPEN_BOX");
    KeyView::moveListener().removeListener(vo::ItemMoveData::MOVE, &TreasureBox::onKeyMove, this);
    // Used up, mid-drag: the game activity ends the drag without a drop.
    if (auto* item = dynamic_cast<ui::base::InteractiveObj*>(&key)) item->destroy();
    // Holds the key too, since its parent may be the last to own it.
    auto keyKeep = key.keepAlive();
    if (key.parent()) key.parent()->removeChild(&key);
    gotoAndStop(FRAME_OPEN);
    // Taken after the frame change, because the opening clip is the bottom child of the open
    // frame.
    openAni_ = numChildren() > 0 ? std::dynamic_pointer_cast<rt::MovieClip>(getChildAt(0)) : nullptr;
    if (!openAni_) {
        log(this, "art missing: the opening animation");
        return;
    }
    rt::MovieClip* ani = openAni_.get();
    // Both scripts are set before the clip plays, so neither frame can pass without its script.
    ani->addFrameScript(CLOTHES_FRAME, [this] { putClothes(); });
    ani->addFrameScript(OPENED_FRAME, [ani] { ani->stop(); });
    ani->gotoAndPlay(1);
}

void TreasureBox::putClothes() {
    if (!openAni_) return;
    if (auto lights = openAni_->getChildByName("lights")) {
        // The lights and their children take no presses, which could otherwise land on them
        // instead of on the clothes.
        lights->setMouseEnabled(false);
        if (auto* box = dynamic_cast<rt::Container*>(lights.get())) box->setMouseChildren(false);
    }
    auto items = openAni_->getChild<rt::Container>("items");
    if (!items) {
        log(this, "art missing: items");
        return;
    }
    for (const auto& c : CLOTHES) {
        auto cloth = rt::ClassRegistry::createAs<ui::base::Cloth>("ui.base.Cloth");
        if (!cloth) continue;
        cloth->selectFrame(c.clothId);
        cloth->setPosition(c.at.x, c.at.y);
        cloth->doAction(vo::ItemAction(vo::ItemAction::RELEASED));
        // The index is cut to the number of children present. If "items" has one child of its own,
        // cloth 1 goes in at 0 and makes two, so cloth 2 goes in at 2 instead of 3, on top.
        items->addChildAt(cloth, std::min(c.index, items->numChildren()));
    }
}

}  // namespace ui::aiji
