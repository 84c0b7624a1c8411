#pragma once
#include "ui/base/DropContainer.h"

namespace ui::aiqinhai {

// The villa's upper floor with its table and two chairs (`chair1`, `chair2`;
// `chair2` seats the resident person 3). What is dropped here becomes the
// floor's own child, on the table or on the floor line.
class BieShuFloor2 : public ui::base::DropContainer {
public:
    static constexpr int RESIDENT = 3;
    static constexpr double PERSON_FOOT = 92;
    static constexpr double TABLE_FOOT = -39;
    static constexpr double FLOOR_FOOT = 79;

    BieShuFloor2();
    bool canAcceptItem(const vo::TouchedPointItem& item) override;
    void handleDrop(const vo::TouchedPointItem& item) override;
};

}  // namespace ui::aiqinhai
