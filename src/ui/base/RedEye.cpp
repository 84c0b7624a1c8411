/*
 * Once on stage, the overlay climbs its parent chain and registers with the nearest Person;
 * setSick then shows both halves and treat fades one of them.
 */
#include "ui/base/RedEye.h"

#include "rt/anim/Ease.h"
#include "rt/anim/Tween.h"
#include "ui/base/Person.h"

namespace ui::base {

RedEye::RedEye() : rt::MovieClip("ui.base.RedEye") {
    setClassName("ui.base.RedEye");
    addEventListener(rt::Event::ADDED_TO_STAGE, this, &RedEye::onEyeAddedToStage);
}

void RedEye::onEyeAddedToStage(rt::Event&) {
    for (rt::Container* p = parent(); p; p = p->parent()) {
        if (auto* owner = dynamic_cast<Person*>(p)) {
            owner->registerEye(this);
            return;
        }
    }
}

void RedEye::setSick() {
    // A treated half stays at alpha 0, so showing the overlay again needs its alpha put back as
    // well.
    for (const char* side : {"left", "right"})
        if (auto half = getChildByName(side)) half->setAlpha(1);
    setVisible(true);
}

void RedEye::treat(const std::string& side) {
    auto half = getChildByName(side);
    if (!half) return;
    rt::TweenOptions options;
    options.ease = rt::Ease::linear();
    rt::Tween::to(half, 0.5, {{"alpha", 0}}, options);
}

}  // namespace ui::base
