#pragma once
#include "MaskController.h"

// Fades through black: 1 s to black, then the entered view shows instead of
// the one left and 1 s back.
class MaskDark : public MaskController {
public:
    static constexpr double HALF_SECONDS = 1;

    MaskDark(std::shared_ptr<rt::DisplayObject> from, std::shared_ptr<rt::DisplayObject> to);
    void start() override;

private:
    void onDark();
};
