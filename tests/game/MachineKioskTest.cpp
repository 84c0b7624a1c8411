#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "GameContent.h"
#include "SoundItemFixture.h"
#include "rt/assets/Library.h"
#include "ui/base/RubbishBin.h"
#include "ui/shiwai/DengJiPai.h"
#include "ui/shiwai/SelfZhiJiMachine.h"
#include "vo/TouchedPointItem.h"

namespace {

using ui::shiwai::DengJiPai;
using ui::shiwai::SelfZhiJiMachine;

constexpr double kX = 960, kY = 500;
constexpr double kBodyX = kX, kBodyY = kY + 180;  // the pedestal, part of ani
// Inside the slot window: the slot stands at (-71, -28), 142 x 72.
constexpr double kPassX = kX, kPassY = kY - 28 + 40;

class MachineKioskTest : public testbed::SoundItemFixture {
protected:
    static void SetUpTestSuite() { testbed::loadGameContent("ui.shiwai.SelfZhiJiMachine"); }
    MachineKioskTest() { SelfZhiJiMachine::count = SelfZhiJiMachine::STOCK; }
    ~MachineKioskTest() override {
        stage.removeChildren();
        SelfZhiJiMachine::count = SelfZhiJiMachine::STOCK;
    }
    void SetUp() override {
        if (!rt::Library::instance().has("ui.shiwai.SelfZhiJiMachine")) GTEST_SKIP() << "no kiosk art";
        useTouch();
        kiosk = addItem<SelfZhiJiMachine>(*scene, kX, kY);
        ASSERT_TRUE(kiosk->ani && kiosk->c);
        EXPECT_EQ(kiosk->c->numChildren(), 0);
    }
    int prints() const { return plays("FX_NO_MACHINE"); }
    void touch(int64_t downId, int64_t upId, uint32_t ms, double dx) {
        // Another finger comes over from the floor.
        if (upId != downId) press(upId, 100, 100);
        press(downId, kBodyX, kBodyY);
        if (upId != downId) move(upId, kBodyX + dx, kBodyY);
        clock->advance(ms);
        release(upId, kBodyX + dx, kBodyY);
    }
    void tap() { touch(1, 1, 50, 0); }
    // Takes the pass out of the slot as the game activity would: lifted on "drag_start".
    std::shared_ptr<DengJiPai> takePass() {
        size_t before = probe.count(events::DragEvent::DRAG_START);
        press(3, kPassX, kPassY);
        release(3, kPassX, kPassY);
        if (probe.count(events::DragEvent::DRAG_START) != before + 1) return nullptr;
        auto pass = std::dynamic_pointer_cast<DengJiPai>(probe.seen.back().record->view.lock());
        if (pass) scene->addChild(pass);
        return pass;
    }

    std::shared_ptr<SelfZhiJiMachine> kiosk;
};

TEST_F(MachineKioskTest, OwnTapTestAnyFinger) {
    struct Case {
        const char* what;
        int64_t down, up;
        uint32_t ms;
        double dx;
        bool prints;
    };
    const Case cases[] = {
        {"quick and still", 1, 1, 100, 0, true},
        {"199 ms, 49 units", 1, 1, 199, 49, true},
        {"200 ms", 1, 1, 200, 0, false},
        {"50 units away", 1, 1, 100, 50, false},
        {"released by another finger", 1, 2, 100, 10, true},
    };
    for (const auto& c : cases) {
        int before = prints();
        touch(c.down, c.up, c.ms, c.dx);
        EXPECT_EQ(prints() - before, c.prints ? 1 : 0) << c.what;
        // Clear the slot for the next case.
        frames(10, 40);
        if (kiosk->passInSlot()) {
            ASSERT_TRUE(takePass()) << c.what;
        }
        frames(10, 40);
    }
    // A release without a press does nothing.
    int before = prints();
    release(1, kBodyX, kBodyY);
    EXPECT_EQ(prints(), before);
}

TEST_F(MachineKioskTest, TheDesignUnitsFollowTheScreenScale) {
    controller::ScreenSolution::getInstance().update(960, 540);  // scale 0.5: 50 units are 25 pixels
    touch(1, 1, 100, 26);
    EXPECT_EQ(prints(), 0);
    touch(1, 1, 100, 24);
    EXPECT_EQ(prints(), 1);
}

TEST_F(MachineKioskTest, PrintsARisingPassAndTheFramesItStopsOn) {
    tap();
    EXPECT_EQ(prints(), 1);
    EXPECT_EQ(SelfZhiJiMachine::count, 9);
    DengJiPai* pass = kiosk->passInSlot();
    ASSERT_TRUE(pass);
    EXPECT_DOUBLE_EQ(pass->x(), 70);
    EXPECT_DOUBLE_EQ(pass->y(), 36);
    EXPECT_EQ(kiosk->ani->currentFrame(), SelfZhiJiMachine::FRAME_PRINT);
    EXPECT_DOUBLE_EQ(kiosk->riseHeight(), 0);
    // Back-out easing: past the top, then settled.
    double highest = 0;
    for (int i = 0; i < 8; ++i) {
        frame(40);
        highest = std::max(highest, kiosk->riseHeight());
    }
    EXPECT_GT(highest, SelfZhiJiMachine::SLOT_H);
    EXPECT_DOUBLE_EQ(kiosk->riseHeight(), SelfZhiJiMachine::SLOT_H);
    EXPECT_EQ(kiosk->ani->currentFrame(), SelfZhiJiMachine::FRAME_PASS_OUT);

    // With the pass still in the slot a tap does nothing.
    tap();
    EXPECT_EQ(prints(), 1);
    EXPECT_EQ(SelfZhiJiMachine::count, 9);

    ASSERT_TRUE(takePass());
    EXPECT_EQ(kiosk->passInSlot(), nullptr);
    EXPECT_EQ(kiosk->ani->currentFrame(), SelfZhiJiMachine::FRAME_TAKEN);
    EXPECT_EQ(SelfZhiJiMachine::count, 9);  // counted when printed, not when taken
    frames(5, 40);
    EXPECT_EQ(kiosk->ani->currentFrame(), SelfZhiJiMachine::FRAME_DECIDE);
    frames(5, 40);
    EXPECT_EQ(kiosk->ani->currentFrame(), SelfZhiJiMachine::FRAME_DECIDE);
    // Frame 15 is a rest pose too: the next tap prints.
    tap();
    EXPECT_EQ(prints(), 2);
}

TEST_F(MachineKioskTest, TenPassesAPassBinnedComesBack) {
    std::shared_ptr<DengJiPai> first;
    for (int i = 0; i < 10; ++i) {
        tap();
        frames(10, 40);
        auto pass = takePass();
        ASSERT_TRUE(pass) << "pass " << i + 1;
        if (!first) first = pass;
        frames(8, 40);
    }
    EXPECT_EQ(SelfZhiJiMachine::count, 0);
    EXPECT_EQ(prints(), 10);
    frames(10, 40);
    EXPECT_EQ(kiosk->ani->currentFrame(), kiosk->ani->totalFrames());
    // Out of passes: the animation from frame 16, without a sound.
    size_t sounds = audio->plays().size();
    tap();
    EXPECT_EQ(kiosk->ani->currentFrame(), SelfZhiJiMachine::FRAME_EMPTY);
    EXPECT_EQ(audio->plays().size(), sounds);
    EXPECT_EQ(kiosk->passInSlot(), nullptr);

    // A binned pass goes back into the stock and the kiosk rests.
    frames(10, 40);
    auto bin = addItem<ui::base::RubbishBin>(*scene, 200, 900);
    bin->handleDrop(vo::TouchedPointItem(first.get()));
    frames(15, 40);
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_EQ(SelfZhiJiMachine::count, 1);
    EXPECT_EQ(kiosk->ani->currentFrame(), 1);
    tap();
    EXPECT_EQ(prints(), 11);
    EXPECT_EQ(SelfZhiJiMachine::count, 0);
}

TEST_F(MachineKioskTest, AReturnWhileResting) {
    tap();
    frames(10, 40);
    auto pass = takePass();
    ASSERT_TRUE(pass);
    frames(10, 40);
    ASSERT_EQ(kiosk->ani->currentFrame(), SelfZhiJiMachine::FRAME_DECIDE);
    pass->reborn();
    EXPECT_EQ(SelfZhiJiMachine::count, 10);
    EXPECT_EQ(kiosk->ani->currentFrame(), SelfZhiJiMachine::FRAME_DECIDE);
    // A new kiosk keeps the run's stock.
    auto other = addItem<SelfZhiJiMachine>(*scene, 200, 500);
    EXPECT_EQ(SelfZhiJiMachine::count, 10);
    EXPECT_EQ(SelfZhiJiMachine::getInstance(), other.get());
}

TEST_F(MachineKioskTest, TwoFingersOnThePassHandItOutOnce) {
    tap();
    frames(10, 40);
    input.press(3, kPassX, kPassY);
    input.press(4, kPassX + 10, kPassY);
    input.deliver();
    // Nothing lifts the pass here: it stays in the slot under both fingers.
    EXPECT_EQ(probe.count(events::DragEvent::DRAG_START), 1u);
    input.release(3, kPassX, kPassY);
    input.release(4, kPassX + 10, kPassY);
    input.deliver();
    EXPECT_EQ(SelfZhiJiMachine::count, 9);
}

}  // namespace
