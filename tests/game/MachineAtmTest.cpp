#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "GameContent.h"
#include "SoundItemFixture.h"
#include "rt/assets/Library.h"
#include "ui/base/RubbishBin.h"
#include "ui/shiwai/ATMMachine.h"
#include "ui/shiwai/Money.h"
#include "vo/Constant.h"
#include "vo/TouchedPointItem.h"

namespace {

using ui::shiwai::ATMMachine;
using ui::shiwai::Money;

constexpr double kX = 960, kY = 500;
// On the keypad: the machine, not the slot.
constexpr double kBodyX = kX, kBodyY = kY + 200;
// Inside the open slot window (the slot stands at (-90, 46), 180 x 77).
constexpr double kNoteX = kX, kNoteY = kY + 46 + 40;

class MachineAtmTest : public testbed::SoundItemFixture {
protected:
    static void SetUpTestSuite() { testbed::loadGameContent("ui.shiwai.ATMMachine"); }
    ~MachineAtmTest() override {
        stage.removeChildren();
        ATMMachine::count = ATMMachine::STOCK;
    }
    void SetUp() override {
        if (!rt::Library::instance().has("ui.shiwai.ATMMachine")) GTEST_SKIP() << "no machine art";
        atm = addItem<ATMMachine>(*scene, kX, kY);
        ASSERT_TRUE(atm->ani && atm->moneyView && atm->hitView);
    }
    void tap() {
        press(kMouse, kBodyX, kBodyY);
        frame(40);
        release(kMouse, kBodyX, kBodyY);
    }
    // Tap, wait until the note is out, take it; returns the note.
    std::shared_ptr<Money> takeNote() {
        tap();
        frames(25, 40);
        size_t before = probe.count(events::DragEvent::DRAG_START);
        press(kMouse, kNoteX, kNoteY);
        release(kMouse, kNoteX, kNoteY);
        if (probe.count(events::DragEvent::DRAG_START) != before + 1) return nullptr;
        auto note = std::dynamic_pointer_cast<Money>(probe.seen.back().record->view.lock());
        // Lifted away on "drag_start", as the game activity does.
        if (note) scene->addChildAt(note, 0);
        return note;
    }
    // A note lying over the slot, as if dropped there.
    std::shared_ptr<Money> noteOverSlot() {
        auto note = addItem<Money>(*scene, kNoteX, kNoteY);
        return note;
    }
    bool accepts(const std::shared_ptr<ui::base::InteractiveObj>& item) {
        vo::TouchedPointItem record(item.get());
        return atm->findHandler(record) == atm.get();
    }

    std::shared_ptr<ATMMachine> atm;
};

TEST_F(MachineAtmTest, TapDispensesAndThePressTakesTheNote) {
    EXPECT_EQ(ATMMachine::count, 20);
    EXPECT_FALSE(atm->moneyView->visible());
    tap();
    EXPECT_EQ(plays("FX_ATM"), 1);
    EXPECT_TRUE(atm->moneyView->visible());
    EXPECT_FALSE(atm->slotPressable());
    // The window opens in 0.3 s; before that the note cannot be taken.
    frames(5, 40);
    EXPECT_GT(atm->windowHeight(), 0);
    EXPECT_LT(atm->windowHeight(), ATMMachine::SLOT_H);
    press(kMouse, kNoteX, kNoteY);
    release(kMouse, kNoteX, kNoteY);
    EXPECT_EQ(probe.count(events::DragEvent::DRAG_START), 0u);
    EXPECT_EQ(ATMMachine::count, 20);
    // ani: one frame per display frame from 1, stopping at 23.
    frames(16, 40);  // 21 frames since the tap
    EXPECT_EQ(atm->ani->currentFrame(), 22);
    frames(1, 40);
    EXPECT_EQ(atm->ani->currentFrame(), 23);
    frames(5, 40);
    EXPECT_EQ(atm->ani->currentFrame(), 23);
    EXPECT_TRUE(atm->slotPressable());
    EXPECT_DOUBLE_EQ(atm->windowHeight(), ATMMachine::SLOT_H);

    press(kMouse, kNoteX, kNoteY);
    ASSERT_EQ(probe.count(events::DragEvent::DRAG_START), 1u);
    auto note = std::dynamic_pointer_cast<Money>(probe.seen.back().record->view.lock());
    ASSERT_TRUE(note);
    EXPECT_EQ(note->type, vo::Constant::TYPE_MONEY);
    EXPECT_EQ(note->parent(), atm.get());
    EXPECT_DOUBLE_EQ(note->x(), -90 + 90);
    EXPECT_DOUBLE_EQ(note->y(), 46 + 38);
    EXPECT_EQ(ATMMachine::count, 19);
    EXPECT_EQ(atm->ani->currentFrame(), ATMMachine::FRAME_TAKEN);
    EXPECT_FALSE(atm->moneyView->visible());
    release(kMouse, kNoteX, kNoteY);
    // The press on the note is no tap on the machine.
    EXPECT_EQ(plays("FX_ATM"), 1);
    frames(10, 40);
    EXPECT_EQ(atm->ani->currentFrame(), 34);
    frames(1, 40);
    EXPECT_EQ(atm->ani->currentFrame(), 1);
    frames(3, 40);
    EXPECT_EQ(atm->ani->currentFrame(), 1);
}

TEST_F(MachineAtmTest, TwentyNotesThenNoMoneyUntilOneIsBinned) {
    for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(takeNote()) << "note " << i + 1;
        frames(12, 40);
    }
    EXPECT_EQ(ATMMachine::count, 0);
    frames(10, 40);
    // The last note's decision played on into the empty animation, to its end.
    EXPECT_EQ(atm->ani->currentFrame(), atm->ani->totalFrames());
    EXPECT_GT(atm->ani->totalFrames(), ATMMachine::FRAME_EMPTY);

    tap();
    EXPECT_EQ(plays("FX_NO_MONEY"), 1);
    EXPECT_EQ(atm->ani->currentFrame(), ATMMachine::FRAME_EMPTY);
    EXPECT_FALSE(atm->moneyView->visible());
    EXPECT_EQ(probe.count(events::DragEvent::DRAG_START), 20u);
    // An empty machine takes no note back by the slot.
    frames(20, 40);
    auto refused = noteOverSlot();
    EXPECT_FALSE(accepts(refused));
    scene->removeChild(refused.get());

    // A bin swallows one of the notes: back into the stock, the machine rests.
    auto note = std::dynamic_pointer_cast<Money>(probe.seen.front().record->view.lock());
    ASSERT_TRUE(note);
    auto bin = addItem<ui::base::RubbishBin>(*scene, 200, 900);
    bin->handleDrop(vo::TouchedPointItem(note.get()));
    frames(15, 40);
    EXPECT_EQ(note->parent(), nullptr);
    EXPECT_EQ(ATMMachine::count, 1);
    EXPECT_EQ(atm->ani->currentFrame(), 1);
    // And the next tap dispenses again.
    ASSERT_TRUE(takeNote());
    EXPECT_EQ(ATMMachine::count, 0);
}

TEST_F(MachineAtmTest, PayingInCountsOnceTheSlotHasClosed) {
    auto note = noteOverSlot();
    ASSERT_TRUE(accepts(note));
    atm->handleDrop(vo::TouchedPointItem(note.get()));
    EXPECT_EQ(note->parent(), nullptr);
    EXPECT_EQ(plays("FX_ATM"), 1);
    EXPECT_TRUE(atm->moneyView->visible());
    EXPECT_FALSE(atm->slotPressable());
    EXPECT_EQ(ATMMachine::count, 20);

    // While the slot closes: taps are ignored, another note is refused.
    auto second = noteOverSlot();
    EXPECT_FALSE(accepts(second));
    frames(5, 40);
    tap();
    EXPECT_EQ(plays("FX_ATM"), 1);
    EXPECT_FALSE(accepts(second));
    EXPECT_EQ(ATMMachine::count, 20);
    frames(8, 40);  // past 0.5 s
    EXPECT_EQ(ATMMachine::count, 21);
    EXPECT_FALSE(atm->moneyView->visible());
    EXPECT_EQ(atm->ani->currentFrame(), 1);
    EXPECT_TRUE(accepts(second));
}

TEST_F(MachineAtmTest, OnlyANoteOnTheSlotOfAMachineAtRestIsTaken) {
    struct Case {
        const char* what;
        int32_t type;
        double x, y;
        bool accepted;
    };
    const Case cases[] = {
        {"note on the slot", vo::Constant::TYPE_MONEY, kNoteX, kNoteY, true},
        {"note beside the machine", vo::Constant::TYPE_MONEY, kX + 400, kNoteY, false},
        {"note on the screen", vo::Constant::TYPE_MONEY, kX, kY - 150, false},
        {"cake on the slot", vo::Constant::TYPE_CAKE1, kNoteX, kNoteY, false},
    };
    for (const auto& c : cases) {
        auto item = addItem<testbed::ProbeItem>(*scene, c.x, c.y + 20, 60.0, 40.0, c.type);
        EXPECT_EQ(accepts(item), c.accepted) << c.what;
        scene->removeChild(item.get());
    }
    // Dispensing and with the note out, nothing is paid in.
    tap();
    frames(3, 40);
    EXPECT_FALSE(accepts(noteOverSlot())) << "dispensing";
    frames(25, 40);
    EXPECT_EQ(atm->ani->currentFrame(), ATMMachine::FRAME_NOTE_OUT);
    EXPECT_FALSE(accepts(noteOverSlot())) << "note out";
}

TEST_F(MachineAtmTest, TwoFingersOnTheNoteTakeOneNote) {
    scene->removeChild(atm.get());
    useTouch();
    atm = addItem<ATMMachine>(*scene, kX, kY);
    input.press(1, kBodyX, kBodyY);
    frame(40);
    input.release(1, kBodyX, kBodyY);
    input.deliver();
    frames(25, 40);
    ASSERT_TRUE(atm->slotPressable());
    input.press(1, kNoteX, kNoteY);
    input.press(2, kNoteX + 20, kNoteY);
    input.deliver();
    EXPECT_EQ(probe.count(events::DragEvent::DRAG_START), 1u);
    EXPECT_EQ(ATMMachine::count, 19);
    input.release(1, kNoteX, kNoteY);
    input.release(2, kNoteX + 20, kNoteY);
    input.deliver();
    frames(12, 40);
    EXPECT_EQ(atm->ani->currentFrame(), 1);
    EXPECT_EQ(ATMMachine::count, 19);
}

TEST_F(MachineAtmTest, ANewMachineResetsTheStockAndTakesTheReturns) {
    ASSERT_TRUE(takeNote());
    EXPECT_EQ(ATMMachine::count, 19);
    auto other = addItem<ATMMachine>(*scene, 200, 500);
    EXPECT_EQ(ATMMachine::count, 20);
    EXPECT_EQ(ATMMachine::instance.get(), other.get());
    // A note reborn with no machine left still counts.
    auto note = std::make_shared<Money>();
    scene->removeChild(other.get());
    scene->removeChild(atm.get());
    atm.reset();
    other.reset();
    note->reborn();
    EXPECT_EQ(ATMMachine::count, 21);
}

}  // namespace
