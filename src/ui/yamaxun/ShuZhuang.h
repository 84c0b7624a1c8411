#pragma once
#include <string>

#include "ui/base/DropContainer.h"

namespace ui::yamaxun {

// A tree stump (drawn in the forest's art; the clip holds only what lies on
// it): one seated doll, or items. The three stumps differ only in their
// numbers, and the second one seats person 4 from the start.
class ShuZhuang : public ui::base::DropContainer {
public:
    struct Numbers {
        double personHalfWidth;   // abs(x) below this
        double personTop;         // y above this (none for the second stump)
        double personBottom;      // y below this
        rt::Point seat;
        double itemHalfWidth;     // abs(centre x) below this
        double footTop, footBottom;  // the foot line strictly between
        double restLine;          // items resting higher come down to it (0: where dropped)
        rt::Rect placeArea;
        int resident;             // 0: none
    };
    static const Numbers& numbersOf(int n);

    ShuZhuang(const std::string& dottedName, int number);

    int number() const { return number_; }
    rt::Rect getPlaceArea() override { return numbers_.placeArea; }
    bool canAcceptItem(const vo::TouchedPointItem& item) override;
    void handleDrop(const vo::TouchedPointItem& item) override;

private:
    int number_;
    const Numbers& numbers_;
};

}  // namespace ui::yamaxun
