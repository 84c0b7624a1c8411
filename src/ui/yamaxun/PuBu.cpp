#include "ui/yamaxun/PuBu.h"

#include "controller/sound/SoundCtrller.h"
#include "ui/yamaxun/PuBuC.h"
#include "vo/Constant.h"
#include "vo/GameData.h"
#include "vo/SceneItemInfo.h"

namespace ui::yamaxun {

namespace {
rt::Weak<PuBu> instance;
}

PuBu::PuBu() : DropContainer("ui.yamaxun.PuBu") {
    setClassName("ui.yamaxun.PuBu");
    instance = this;
    disacceptableList.push_back(vo::Constant::TYPE_PERSON);
    ani_ = getChild<rt::MovieClip>("ani");
    if (!ani_) {
        ani_ = std::make_shared<rt::MovieClip>();
        ani_->setName("ani");
        addChild(ani_);
    }
    // The falling water lets presses through to the cave's pegs behind it.
    ani_->setMouseEnabled(false);
    ani_->setMouseChildren(false);
    // Every return to the closed fall hides the cave behind it.
    ani_->addFrameScript(FRAME_CLOSED, [this] {
        if (auto* c = cave()) c->setVisible(false);
    });
    ani_->gotoAndStop(FRAME_CLOSED);
    if (auto* c = cave()) c->setVisible(false);
    addEventListener(UP_EVENT, this, &PuBu::onUp);
}

PuBu* PuBu::getInstance() {
    return instance.get();
}

PuBuC* PuBu::cave() const {
    return dynamic_cast<PuBuC*>(getChildByName("container").get());
}

void PuBu::takeCurAni() {
    curAni_ = ani_->numChildren() > 0 ? std::dynamic_pointer_cast<rt::MovieClip>(ani_->getChildAt(0)) : nullptr;
}

bool PuBu::isOpen() const {
    rt::MovieClip* clip = curAni_.get();
    return ani_->currentFrame() == FRAME_OPENING && (!clip || clip->currentFrame() == clip->totalFrames());
}

void PuBu::toggle() {
    int frame = ani_->currentFrame();
    if (frame == FRAME_CLOSED) {
        ani_->gotoAndStop(FRAME_OPENING);
        takeCurAni();
        if (auto* c = cave()) c->setVisible(true);
        vo::GameData::hasPuBu = false;
        playMusic(MUSIC_OPENING);
        return;
    }
    rt::MovieClip* clip = curAni_.get();
    if (clip && clip->currentFrame() < clip->totalFrames()) return;  // still moving
    if (frame != FRAME_OPENING) return;
    ani_->gotoAndStop(FRAME_CLOSING);
    takeCurAni();
    vo::GameData::hasPuBu = true;
    playMusic(MUSIC_CLOSED);
}

void PuBu::onUp(rt::Event& e) {
    e.stopPropagation();
    playMusic(MUSIC_OPEN);
}

void PuBu::playMusic(const char* id) {
    // The opening ends by itself; a child who has left the forest by then
    // keeps the music of the scene it is in.
    // The floor's item layer tells, also while the fall itself is scrolled out of view.
    vo::SceneItemInfo::Ptr info = getSceneInfo();
    rt::Container* layer = info ? info->container.get() : nullptr;
    if (!(layer ? layer->isOnStage() : isOnStage())) return;
    controller::sound::SoundCtrller::getInstance().showMusic(id);
}

}  // namespace ui::yamaxun
