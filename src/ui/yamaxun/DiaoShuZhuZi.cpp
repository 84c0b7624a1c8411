/*
 * Fills a pillar's slot from coin moves rather than from drops. Each unfilled pillar listens on
 * the coins' shared channel, and onCoinMove takes a coin that comes close enough, stops listening
 * and calls fill(). The static count joins the pillars: the fill that brings it to PILLARS unlocks
 * the statue. Taps only touch the flames.
 */
#include "ui/yamaxun/DiaoShuZhuZi.h"

#include <cmath>
#include <string>

#include "LogApp.h"
#include "controller/sound/SoundCtrller.h"
#include "controller/sound/SoundIds.h"
#include "ui/base/InteractiveObj.h"
#include "ui/yamaxun/CoinView.h"
#include "ui/yamaxun/DiaoXiang.h"

namespace ui::yamaxun {

int DiaoShuZhuZi::count = 0;

DiaoShuZhuZi::DiaoShuZhuZi() : NormalSceneItem("ui.yamaxun.DiaoShuZhuZi") {
    setClassName("ui.yamaxun.DiaoShuZhuZi");
    if (auto coin = getChildByName("coinView")) coin->setVisible(false);
    // Presses on the flames or the coin then count as presses on the pillar itself.
    setMouseChildren(false);
    // The fill animation rests on its last frame until a coin is set.
    if (auto ani = getChild<rt::MovieClip>("ani")) ani->gotoAndStop(ani->totalFrames());
    click_ = std::make_unique<MouseClick>(this, &DiaoShuZhuZi::onTap, this);
    CoinView::moveListener().addListener(CoinView::MOVE, &DiaoShuZhuZi::onCoinMove, this);
}

DiaoShuZhuZi::~DiaoShuZhuZi() {
    // The channel is static and outlives the pillar, so it must not keep a pointer to it.
    CoinView::moveListener().removeListener(CoinView::MOVE, &DiaoShuZhuZi::onCoinMove, this);
}

void DiaoShuZhuZi::onCoinMove(vo::ItemMoveData& data) {
    auto coin = std::dynamic_pointer_cast<ui::base::InteractiveObj>(data.obj.lock());
    // A coin another pillar took a moment ago has no parent any more; a coin
    // dragged in another scene than the forest on screen is not near this one.
    if (filled_ || !coin || !coin->parent() || !stage() || coin->stage() != stage()) return;
    rt::Point p = globalToLocal(coin->parent()->localToGlobal({coin->x(), coin->y()}));
    // Distance in the pillar's own coordinates, limit excluded. A coin at (21, 65) is 30 and 40
    // away, exactly 50, and is refused; (20, 60) is about 45 away and is taken.
    if (std::hypot(p.x - slotPoint().x, p.y - slotPoint().y) >= SLOT_RADIUS) return;
    coin->destroy();
    coin->parent()->removeChild(coin.get());
    CoinView::moveListener().removeListener(CoinView::MOVE, &DiaoShuZhuZi::onCoinMove, this);
    fill();
}

void DiaoShuZhuZi::fill() {
    filled_ = true;
    if (auto coin = getChildByName("coinView")) coin->setVisible(true);
    ++count;
    if (auto ani = getChild<rt::MovieClip>("ani")) ani->gotoAndPlay(1);
    controller::sound::SoundCtrller::getInstance().showFx(controller::sound::SoundIds::FX_COIN_RIGHT);
    LogApp::getInstance().logEvent("亚马逊找到金币" + std::to_string(count));
    // Tested after the increment, so the second pillar, going from 1 to 2, is the one that
    // unlocks.
    if (count == PILLARS) {
        if (DiaoXiang* statue = DiaoXiang::getInstance()) statue->doUnlock();
    }
}

void DiaoShuZhuZi::onTap(const rt::Point&) {
    auto fire = getChildByName("fire");
    if (!fire) return;
    // The first flame decides and the second copies it, so they end up alike even if they differed
    // before.
    bool on = !fire->visible();
    fire->setVisible(on);
    if (auto fire2 = getChildByName("fire2")) fire2->setVisible(on);
}

}  // namespace ui::yamaxun
