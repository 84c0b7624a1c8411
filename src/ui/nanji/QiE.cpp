/*
 * Listens to every food movement announced through GameData and feeds the penguin when the food's
 * centre comes near its beak. onFoodMove filters by distance, feed consumes the food and reports
 * whether anything was taken, and only then does munch start the animation. A delayed call ends it
 * again.
 */
#include "ui/nanji/QiE.h"

#include "controller/sound/SoundCtrller.h"
#include "ui/base/FoodItem.h"
#include "ui/base/IDrinkable.h"
#include "ui/base/IEatable.h"
#include "ui/shiwai/TeaCup.h"
#include "vo/GameData.h"

namespace ui::nanji {

using ui::base::InteractiveObj;

QiE::QiE() : InteractiveContainer("ui.nanji.QiE") {
    setClassName("ui.nanji.QiE");
    _clickSoundId = "FX_QIE";
    eatAni = getChild<rt::MovieClip>("eatAni");
    if (eatAni) {
        eatAni->stop();
        eatAni->setVisible(false);
    }
    vo::GameData::foodListener.addListener(&QiE::onFoodMove, this);
}

QiE::~QiE() {
    // The pending call and the listener both refer to this object, so both must go before it does.
    stopCall_.cancel();
    vo::GameData::foodListener.removeListener(&QiE::onFoodMove, this);
}

void QiE::onFoodMove(core::MessageData& data) {
    auto* move = dynamic_cast<ui::base::FoodMoveData*>(&data);
    if (!move || !isOnStage()) return;
    rt::DisplayObjectPtr food = move->obj.lock();
    if (!food || food.get() == this) return;
    auto* item = dynamic_cast<InteractiveObj*>(food.get());
    // Food that is not an InteractiveObj is measured by its plain bounds. A centre at (28, 16) is
    // exactly 50 from the beak and so just out of reach.
    rt::Rect r = item ? item->getValidRect(this) : food->getBounds(this);
    if (rt::Point::distance({r.x + r.width / 2, r.y + r.height / 2}, BEAK) >= BEAK_REACH) return;
    // Keeps the penguin alive until munch returns, whatever the eating or drinking sets off.
    auto keep = keepAlive();
    if (feed(*food)) munch();
}

bool QiE::feed(rt::DisplayObject& food) {
    if (auto* drink = dynamic_cast<ui::base::IDrinkable*>(&food)) {
        auto* tea = dynamic_cast<ui::shiwai::TeaCup*>(&food);
        const int before = tea ? tea->content() : 0;
        drink->doDrink();
        // Cups announce themselves only while they hold a drink; a tea cup
        // tells whether there was one.
        return !tea || tea->content() != before;
    }
    auto* eatable = dynamic_cast<ui::base::IEatable*>(&food);
    if (!eatable || !eatable->canEat()) return false;
    eatable->doEat();
    controller::sound::SoundCtrller::getInstance().showFx("FX_EAT");
    return true;
}

void QiE::munch() {
    if (!eatAni) return;
    // Each bite restarts the wait: bites at 0 and 1.5 seconds end the munching at 3.5 seconds.
    stopCall_.cancel();
    eatAni->setVisible(true);
    eatAni->play();
    stopCall_ = rt::DelayedCall::call(
        MUNCH_SECONDS, [this] { stopMunching(); }, this);
}

void QiE::stopMunching() {
    if (!eatAni) return;
    eatAni->stop();
    eatAni->setVisible(false);
}

}  // namespace ui::nanji
