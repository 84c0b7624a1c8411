#pragma once
#include <memory>

#include "ui/base/DropContainer.h"

namespace ui::yamaxun {

// The hammock between two trees: it rocks for the whole run, holds any number
// of dolls (person 6 lives there) and has a monkey that plays when the stone
// elephant head is tapped.
class DiaoChuang : public ui::base::DropContainer {
public:
    static constexpr int RESIDENT = 6;
    static rt::Point residentPoint() { return {-32, 155}; }

    DiaoChuang();

    static DiaoChuang* getInstance();

    rt::Rect getPlaceArea() override { return {-812, 308, 1673, 163}; }
    bool canAcceptItem(const vo::TouchedPointItem& item) override;
    void handleDrop(const vo::TouchedPointItem& item) override;

    // The monkey plays once through, back to its resting frame 1.
    void showMonkey();

    rt::MovieClip* ani() const { return ani_.get(); }
    rt::Container* holder() const;
    rt::MovieClip* monkey() const { return monkey_.get(); }

private:
    void takeResident();

    std::shared_ptr<rt::MovieClip> ani_;
    std::shared_ptr<rt::MovieClip> monkey_;
};

}  // namespace ui::yamaxun
