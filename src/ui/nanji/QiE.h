#pragma once
#include <memory>

#include "core/MessageData.h"
#include "rt/anim/Tween.h"
#include "rt/timeline/MovieClip.h"
#include "ui/base/InteractiveContainer.h"

namespace ui::nanji {

// A penguin the child carries about. Food or drink brought to its beak is
// eaten or drunk, and it munches (`eatAni`) until 2 s after the last bite.
class QiE : public ui::base::InteractiveContainer {
public:
    static constexpr rt::Point BEAK{-2, -24};
    static constexpr double BEAK_REACH = 50;
    static constexpr double MUNCH_SECONDS = 2;

    QiE();
    ~QiE() override;

    std::shared_ptr<rt::MovieClip> eatAni;
    bool isEating() const { return eatAni && eatAni->visible(); }

private:
    void onFoodMove(core::MessageData& data);
    // Whether something was really eaten or drunk.
    bool feed(rt::DisplayObject& food);
    void munch();
    void stopMunching();

    rt::DelayedCall stopCall_;
};

}  // namespace ui::nanji
