#pragma once
#include <memory>

#include "rt/core/Geometry.h"
#include "rt/timeline/MovieClip.h"
#include "ui/base/DropContainer.h"
#include "ui/base/IStaticObj.h"

class MouseClick;

namespace ui::shiwai {

// The cash machine: a tap reveals a note in the slot, a press on the note
// drags it out, a note dropped on the slot while the machine rests is paid
// back in. The stock is class-wide; notes that are reborn return to it.
class ATMMachine : public ui::base::DropContainer, public ui::base::IStaticObj {
public:
    static constexpr int STOCK = 20;
    static constexpr double SLOT_W = 180, SLOT_H = 77;
    static constexpr double OPEN_SECONDS = 0.3;
    static constexpr double CLOSE_SECONDS = 0.5;
    // Frames of ani.
    static constexpr int FRAME_NOTE_OUT = 23;
    static constexpr int FRAME_TAKEN = 24;
    static constexpr int FRAME_DECIDE = 35;
    static constexpr int FRAME_EMPTY = 36;

    // Notes in stock, shared by every machine.
    static int count;
    // The most recently built machine; notes coming back report to it.
    static rt::Weak<ATMMachine> instance;
    // One note back into the stock; an empty machine goes back to rest.
    static void increase();

    ATMMachine();
    ~ATMMachine() override;

    std::shared_ptr<rt::MovieClip> ani;
    std::shared_ptr<rt::Container> moneyView;
    rt::DisplayObjectPtr hitView;
    std::shared_ptr<MouseClick> mouseClick;

    rt::Rect getPlaceArea() override { return {-219, -322, 438, 644}; }
    void handleDrop(const vo::TouchedPointItem& item) override;

    // The slot's window height, 0 closed to SLOT_H open.
    double windowHeight() const { return windowH_; }
    bool slotPressable() const { return slotPressable_; }

protected:
    bool canAcceptItem(const vo::TouchedPointItem& item) override;

private:
    void onTap(const rt::Point& pt);
    void onSlotDown(rt::Event& e);
    void setWindow(double h);
    void showSlot(bool visible, bool pressable);
    void tweenWindow(double to, double seconds, std::function<void()> done);

    double windowH_ = 0;
    bool slotPressable_ = false;
    bool payingIn_ = false;
};

}  // namespace ui::shiwai
